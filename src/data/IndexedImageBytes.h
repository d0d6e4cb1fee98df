#pragma once
// How a palette picture is laid out in archives and 8-bit BMP files alike: the
// palette as blue, green, red, 0 quads, and the index rows bottom first, each
// padded to a multiple of 4 bytes.
#include "data/ArchiveSources.h"
#include "data/ByteWriter.h"

void WritePaletteQuads(ByteWriter& out, const std::array<platform::Colour, 256>& palette);
void WriteIndexRowsBottomFirst(ByteWriter& out, const IndexedImage& image);
