#pragma once
// One palette image of an image archive: 8 bits a pixel, 256-entry palette.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/ByteSource.h"
#include "data/DecodeStatus.h"
#include "data/Palette.h"
#include "data/PixelRows.h"

// Bytes in front of the pixels: skipped word, dataSize, width, height, palette.
constexpr std::size_t kArchiveImageHeaderSize = 1040;

struct ArchiveImage {
  std::uint32_t dataSize = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  Palette palette{};
  // Rows exactly as stored: bottom row first, width rounded up to 4 bytes.
  // Only the rows are kept: Stride() x height bytes, even when dataSize is larger.
  std::vector<std::uint8_t> pixels;

  std::size_t Stride() const { return RowStride(width, 1); }
  PixelRows Rows() const { return PixelRows{width, height, 8, pixels}; }
};

// Checks the image at `offset` of the file from its 16-byte header and the file
// size alone. `entry` only labels a fault.
DecodeStatus CheckArchiveImage(const ByteSource& file, std::uint32_t offset, int entry = -1);

// The width and height of a well-formed image at `offset`, from its header.
DecodeStatus ReadArchiveImageSize(const ByteSource& file, std::uint32_t offset,
                                  std::int32_t& width, std::int32_t& height, int entry = -1);

// Decodes the image at `offset`, reading its palette and rows only; on a fault
// `image` is left empty.
DecodeStatus DecodeArchiveImage(const ByteSource& file, std::uint32_t offset, ArchiveImage& image,
                                int entry = -1);
DecodeStatus DecodeArchiveImage(std::span<const std::uint8_t> file, std::uint32_t offset,
                                ArchiveImage& image, int entry = -1);
