#pragma once
// An unnamed file holding given bytes, removed when closed.
#include <cstdint>
#include <cstdio>
#include <vector>

class TemporaryFile {
 public:
  explicit TemporaryFile(const std::vector<std::uint8_t>& bytes);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_;
};
