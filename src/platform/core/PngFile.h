#pragma once
// Surfaces to and from PNG files (8-bit RGB), for screenshots, tests and the
// window icon.
#include <string>

#include "platform/core/Surface.h"

namespace platform {

// 1 on success, 0 when the file cannot be written.
int WritePng(const std::string& path, const Surface& surface);

// Replaces *surface with the picture; alpha is dropped. 1 on success, 0 when
// the file cannot be read as a PNG (the surface is then left as it was).
int ReadPng(const std::string& path, Surface* surface);

// As ReadPng, with each pixel's opacity (alpha or the transparent palette
// entries) kept in its top byte: 0 clear, 255 opaque. For SetWindowIcon; the
// drawing operations ignore that byte.
int ReadPngWithAlpha(const std::string& path, Surface* surface);

}  // namespace platform
