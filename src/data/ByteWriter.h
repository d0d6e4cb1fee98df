#pragma once
// Appends little-endian values to a growing byte buffer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class ByteWriter {
 public:
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  void U16(std::uint16_t v);
  void U32(std::uint32_t v);
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  // Grown, then copied into: GCC 12 takes a range insert here for an overflow.
  void Bytes(std::span<const std::uint8_t> b) {
    const std::size_t at = bytes_.size();
    bytes_.resize(at + b.size());
    std::copy(b.begin(), b.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
  }
  void Zeros(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }
  // Text in a fixed field of `size` bytes, zero-padded; the caller checked it fits.
  void TextField(std::string_view text, std::size_t size);

  std::size_t Size() const { return bytes_.size(); }
  std::vector<std::uint8_t>& Result() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};
