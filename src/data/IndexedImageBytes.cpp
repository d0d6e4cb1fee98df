/*
 * Writes the palette and pixel rows of a 256-colour picture in the byte order that its file
 * formats need.
 */
#include "data/IndexedImageBytes.h"

#include "data/PixelRows.h"

void WritePaletteQuads(ByteWriter& out, const std::array<platform::Colour, 256>& palette) {
  for (platform::Colour c : palette) {
    out.U8(platform::BlueOf(c));
    out.U8(platform::GreenOf(c));
    out.U8(platform::RedOf(c));
    out.U8(0);
  }
}

void WriteIndexRowsBottomFirst(ByteWriter& out, const IndexedImage& image) {
  std::size_t stride = RowStride(image.width, 1);
  // Image rows are stored top first, so counting down writes the bottom row first.
  for (int row = image.height - 1; row >= 0; --row) {
    out.Bytes(
        std::span(image.pixels).subspan(static_cast<std::size_t>(row) * image.width, image.width));
    // A width of 5 has a stride of 8 and gets 3 zero bytes.
    out.Zeros(stride - image.width);
  }
}
