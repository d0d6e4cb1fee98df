#pragma once
// `pmtool extract`: every picture as an indexed PNG and the texts as UTF-8 files,
// with a manifest.txt that `pmtool pack` builds the same archive from.
#include <optional>
#include <string>

#include "data/ImageArchive.h"

// 1, or 0 with `error` set. The kind is told from the file unless forced.
int ExtractArchive(const std::string& path, const std::string& folder, std::string& error,
                   std::optional<ArchiveKind> kind = std::nullopt);
