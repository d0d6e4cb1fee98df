#pragma once
// The window icon's PNG, built into every program from the generated data
// file (assets/generate.cmake), for a data folder without WindowIcon.png.
#include <cstddef>

extern const unsigned char kWindowIconPng[];
extern const std::size_t kWindowIconPngSize;
