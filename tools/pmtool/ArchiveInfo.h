#pragma once
// `pmtool info`: what an archive holds, as UTF-8 text.
#include <optional>
#include <ostream>
#include <string>

#include "data/ImageArchive.h"

// 1, or 0 with `error` set (unreadable or damaged archive). The kind is told
// from the file unless forced.
int PrintArchiveInfo(const std::string& path, std::ostream& out, std::string& error,
                     std::optional<ArchiveKind> kind = std::nullopt);
