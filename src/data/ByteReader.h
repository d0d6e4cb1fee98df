#pragma once
// Little-endian reads over a byte span. A read past the end yields zeros and marks
// the reader failed, so a decoder can read a whole table and check once.
#include <cstddef>
#include <cstdint>
#include <span>

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t position = 0);

  std::uint8_t U8();
  std::uint32_t U32();
  std::int32_t I32();
  // The next n bytes, or an empty span (and failure) when fewer are left.
  std::span<const std::uint8_t> Bytes(std::size_t n);
  void Skip(std::size_t n);

  bool Has(std::size_t n) const { return !failed_ && bytes_.size() - position_ >= n; }
  std::size_t Position() const { return position_; }
  bool Failed() const { return failed_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_;
  bool failed_ = false;
};
