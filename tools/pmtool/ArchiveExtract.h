#pragma once
// `pmtool extract`: every picture as an indexed PNG and the texts as UTF-8 files,
// with a manifest.txt that `pmtool pack` builds the same archive from.
#include <string>

// 1, or 0 with `error` set.
int ExtractArchive(const std::string& path, const std::string& folder, std::string& error);
