/*
 * Reads little-endian values from a span; each read goes through Bytes, which alone checks the
 * bounds and moves the position.
 */
#include "data/ByteReader.h"

ByteReader::ByteReader(std::span<const std::uint8_t> bytes, std::size_t position)
    : bytes_(bytes), position_(position) {
  // Clamped so that the subtraction in Has cannot wrap around.
  if (position_ > bytes_.size()) {
    position_ = bytes_.size();
    failed_ = true;
  }
}

std::span<const std::uint8_t> ByteReader::Bytes(std::size_t n) {
  if (!Has(n)) {
    // Failure sticks: Has is false from now on, even for a read that would have fitted.
    failed_ = true;
    position_ = bytes_.size();
    return {};
  }
  std::span<const std::uint8_t> out = bytes_.subspan(position_, n);
  position_ += n;
  return out;
}

void ByteReader::Skip(std::size_t n) { Bytes(n); }

std::uint8_t ByteReader::U8() {
  std::span<const std::uint8_t> b = Bytes(1);
  return b.empty() ? 0 : b[0];
}

std::uint32_t ByteReader::U32() {
  std::span<const std::uint8_t> b = Bytes(4);
  if (b.empty()) return 0;
  // Widened before shifting, since a top byte of 128 or more would not fit a signed int.
  return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
         (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::int32_t ByteReader::I32() { return static_cast<std::int32_t>(U32()); }
