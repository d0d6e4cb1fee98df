/*
 * Fills a temporary file and flushes it; the position is left behind the last byte, so reading
 * needs a seek first.
 */
#include "TemporaryFile.h"

#include <gtest/gtest.h>

TemporaryFile::TemporaryFile(const std::vector<std::uint8_t>& bytes) : file_(std::tmpfile()) {
  if (file_ == nullptr) {
    // ADD_FAILURE does not end the test, so get() can still hand out a null pointer after this.
    ADD_FAILURE() << "no temporary file";
    return;
  }
  std::fwrite(bytes.data(), 1, bytes.size(), file_);
  std::fflush(file_);
}

TemporaryFile::~TemporaryFile() {
  if (file_ != nullptr) std::fclose(file_);
}
