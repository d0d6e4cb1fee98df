#pragma once
// Bytes read a piece at a time from wherever they are kept: a span in memory or
// an open file. The archive decoders read through this so that a large archive
// can be checked without holding it whole.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  virtual std::uint64_t Size() const = 0;
  // Fills `out` from `offset`. False when the range runs past Size() or the read
  // fails.
  virtual bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;

  // The n bytes at `offset` into `out`. False, without allocating, when they are
  // not all there.
  bool ReadBlock(std::uint64_t offset, std::size_t n, std::vector<std::uint8_t>& out) const;
  // Whether n bytes start at `offset` inside the source.
  bool Holds(std::uint64_t offset, std::uint64_t n) const;
};
