#pragma once
// The window icon's PNG, built into the program from the generated data
// file (assets/generate.cmake).
#include <cstddef>

extern const unsigned char kWindowIconPng[];
extern const std::size_t kWindowIconPngSize;
