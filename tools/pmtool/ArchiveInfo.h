#pragma once
// `pmtool info`: what an archive holds, as UTF-8 text.
#include <ostream>
#include <string>

// 1, or 0 with `error` set (unreadable or damaged archive).
int PrintArchiveInfo(const std::string& path, std::ostream& out, std::string& error);
