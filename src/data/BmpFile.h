#pragma once
// A Windows BMP file decoded into its headers and its pixel rows in storage
// order. Only uncompressed 8-bit (with colour table) and 24-bit files are usable.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/DecodeStatus.h"
#include "data/Palette.h"
#include "data/PixelRows.h"

constexpr std::size_t kBmpFileHeaderSize = 14;
constexpr std::size_t kBmpInfoHeaderSize = 40;

struct BmpFile {
  std::array<std::uint8_t, kBmpFileHeaderSize> fileHeader{};
  std::array<std::uint8_t, kBmpInfoHeaderSize> infoHeader{};  // as stored
  std::int32_t width = 0;
  std::int32_t height = 0;  // positive: bottom row first
  std::uint16_t bitsPerPixel = 0;
  std::uint32_t pixelOffset = 0;  // file header bytes 10 to 13
  // 8-bit files: the 256 entries behind the information header (entries the file
  // is too short to hold are zero). 24-bit files: empty.
  std::vector<PaletteEntry> colourTable;
  std::vector<std::uint8_t> pixels;  // Rows().Stride() x height bytes

  PixelRows Rows() const { return PixelRows{width, height, bitsPerPixel, pixels}; }
};

// On a fault (the file is unusable) `bmp` is left empty.
DecodeStatus DecodeBmpFile(std::span<const std::uint8_t> file, BmpFile& bmp);
