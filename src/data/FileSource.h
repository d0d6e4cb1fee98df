#pragma once
// A byte source over an open file: each read is a positioned read, so the
// stream's own position and buffer are left alone. The size is taken once, when
// the source is made.
#include <cstdio>

#include "data/ByteSource.h"

class FileSource : public ByteSource {
 public:
  explicit FileSource(std::FILE* file);

  std::uint64_t Size() const override { return size_; }
  bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;

  // Whether the size could not be found or a read inside it failed: the file is
  // then unreadable rather than damaged.
  bool ReadFailed() const { return failed_; }

 private:
  int descriptor_;
  std::uint64_t size_ = 0;
  mutable bool failed_ = false;
};
