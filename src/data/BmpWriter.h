#pragma once
// Builds uncompressed Windows BMP files, rows bottom first, as the loader reads them.
#include <cstdint>
#include <string>
#include <vector>

#include "data/ArchiveSources.h"

// Each returns true and fills `bytes`, or false with `error` set (a size out of
// range, or a pixel count that does not match width x height).
[[nodiscard]] bool BuildBmp8(const IndexedImage& image, std::vector<std::uint8_t>& bytes,
                             std::string& error);
[[nodiscard]] bool BuildBmp24(const RgbImage& image, std::vector<std::uint8_t>& bytes,
                              std::string& error);

// Build, then write to `path`. true, or false with `error` set.
[[nodiscard]] bool WriteBmp8(const IndexedImage& image, const std::string& path,
                             std::string& error);
[[nodiscard]] bool WriteBmp24(const RgbImage& image, const std::string& path, std::string& error);
