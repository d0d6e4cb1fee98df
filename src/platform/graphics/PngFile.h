#pragma once
// PNG files: surfaces for screenshots, tests, contact sheets and the window
// icon, and palette pictures index for index for the archive tools.
#include <cstdint>
#include <span>
#include <string>

#include "platform/graphics/IndexedImage.h"
#include "platform/graphics/Surface.h"

namespace platform {

// 8-bit RGB. 1 on success, 0 when the file cannot be written.
int WritePng(const std::string& path, const Surface& surface);

// 8-bit RGBA, each pixel's opacity taken from its top byte as ReadPngWithAlpha
// leaves it: 0 clear, 255 opaque.
int WritePngWithAlpha(const std::string& path, const Surface& surface);

// An 8-bit palette PNG with all 256 palette entries, entry 0 fully transparent.
// 0 also for a picture whose pixels do not match its size.
int WriteIndexedPng(const std::string& path, const IndexedImage& image);

// Replaces *surface with the picture; alpha is dropped. 1 on success, 0 when
// the file cannot be read as a PNG (the surface is then left as it was).
int ReadPng(const std::string& path, Surface* surface);

// As ReadPng, with each pixel's opacity (alpha or the transparent palette
// entries) kept in its top byte: 0 clear, 255 opaque. For SetWindowIcon; the
// drawing operations ignore that byte.
int ReadPngWithAlpha(const std::string& path, Surface* surface);
// The same from a PNG file's bytes in memory.
int ReadPngWithAlpha(std::span<const std::uint8_t> file, Surface* surface);

// Replaces *image with a palette PNG's indices and palette, entries the file
// lacks black; transparency chunks are ignored. 0 when the file cannot be read
// or holds no palette picture (the image is then left as it was).
int ReadIndexedPng(const std::string& path, IndexedImage* image);

}  // namespace platform
