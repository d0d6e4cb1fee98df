#pragma once
// Surfaces to and from PNG files (8-bit RGB), for screenshots and tests.
#include <string>

#include "platform/core/Surface.h"

namespace platform {

// 1 on success, 0 when the file cannot be written.
int WritePng(const std::string& path, const Surface& surface);

// Replaces *surface with the picture; alpha is dropped. 1 on success, 0 when
// the file cannot be read as a PNG (the surface is then left as it was).
int ReadPng(const std::string& path, Surface* surface);

}  // namespace platform
