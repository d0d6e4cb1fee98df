/*
 * Copies a range out of memory; when Holds refuses it, the output stays untouched.
 */
#include "data/SpanSource.h"

#include <algorithm>

bool SpanSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
  if (!Holds(offset, out.size())) return false;
  std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
  return true;
}
