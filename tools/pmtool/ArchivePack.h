#pragma once
// `pmtool pack`: builds an archive from a manifest (see Manifest.h).
#include <string>

// 1, or 0 with `error` naming the entry at fault.
int PackArchive(const std::string& manifestPath, const std::string& outPath, std::string& error);
