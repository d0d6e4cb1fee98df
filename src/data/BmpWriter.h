#pragma once
// Builds uncompressed Windows BMP files, rows bottom first, as the loader reads them.
#include <cstdint>
#include <string>
#include <vector>

#include "data/ArchiveSources.h"

// Each returns 1 and fills `bytes`, or 0 with `error` set (a size out of range, or
// a pixel count that does not match width x height).
int BuildBmp8(const IndexedImage& image, std::vector<std::uint8_t>& bytes, std::string& error);
int BuildBmp24(const RgbImage& image, std::vector<std::uint8_t>& bytes, std::string& error);

// Build, then write to `path`. 1, or 0 with `error` set.
int WriteBmp8(const IndexedImage& image, const std::string& path, std::string& error);
int WriteBmp24(const RgbImage& image, const std::string& path, std::string& error);
