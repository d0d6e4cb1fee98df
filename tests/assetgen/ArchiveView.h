#pragma once
// Reads back what the generator wrote, independently of its writer, so the tests
// check the bytes against the archive layout itself.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct ArchiveImageView {
  std::uint32_t dataSize = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  const std::uint8_t* palette = nullptr;  // 256 x (blue, green, red, 0)
  const std::uint8_t* pixels = nullptr;   // bottom row first
  int RowLength() const { return (width + 3) / 4 * 4; }
  // Index at (x, y), y counted from the top.
  std::uint8_t At(int x, int y) const { return pixels[(height - 1 - y) * RowLength() + x]; }
};

class ArchiveView {
 public:
  explicit ArchiveView(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  bool Fits(std::size_t offset, std::size_t size) const {
    return offset <= bytes_.size() && size <= bytes_.size() - offset;
  }
  std::uint32_t U32(std::size_t offset) const {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes_.at(offset + i);
    return v;
  }
  std::int32_t I32(std::size_t offset) const { return static_cast<std::int32_t>(U32(offset)); }
  std::string Chars(std::size_t offset, std::size_t n) const {
    return std::string(reinterpret_cast<const char*>(bytes_.data() + offset), n);
  }
  std::string Field(std::size_t offset, std::size_t size) const {
    std::string s = Chars(offset, size);
    return s.substr(0, s.find('\0'));
  }
  const std::uint8_t* At(std::size_t offset) const { return bytes_.data() + offset; }

  std::string Magic() const { return Chars(0, 4); }
  std::string Kind() const { return Chars(4, 4); }
  int Count() const { return I32(8); }
  std::uint32_t Offset(int entry) const { return U32(12 + 4 * entry); }
  // Where the archive's own data starts, behind the table and the reserved bytes.
  std::size_t DataStart() const { return 20 + 4 * static_cast<std::size_t>(Count()); }

  ArchiveImageView Image(int entry) const {
    std::size_t at = Offset(entry);
    ArchiveImageView image;
    image.dataSize = U32(at + 4);
    image.width = I32(at + 8);
    image.height = I32(at + 12);
    image.palette = At(at + 16);
    image.pixels = At(at + 1040);
    return image;
  }

 private:
  const std::vector<std::uint8_t>& bytes_;
};
