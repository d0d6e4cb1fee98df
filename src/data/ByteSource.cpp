#include "data/ByteSource.h"

bool ByteSource::Holds(std::uint64_t offset, std::uint64_t n) const {
  const std::uint64_t size = Size();
  return offset <= size && size - offset >= n;
}

bool ByteSource::ReadBlock(std::uint64_t offset, std::size_t n,
                           std::vector<std::uint8_t>& out) const {
  out.clear();
  // Checked first: a damaged length must not become a huge allocation.
  if (!Holds(offset, n)) return false;
  out.resize(n);
  if (ReadAt(offset, out)) return true;
  out.clear();
  return false;
}
