#pragma once
// Turns a true-colour picture into a palette picture: pixels with alpha below 128
// become index 0 (transparent), the others share at most 255 colours, exactly
// when the picture has no more than that, by median cut otherwise.
#include <cstdint>
#include <vector>

#include "data/ArchiveSources.h"

// `rgba`: red, green, blue, alpha bytes a pixel, width x height, top row first.
IndexedImage QuantiseRgba(int width, int height, const std::vector<std::uint8_t>& rgba);
