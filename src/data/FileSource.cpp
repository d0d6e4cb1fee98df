/*
 * Serves positioned reads from a stream's descriptor. The source does not close the stream, which
 * must stay open as long as the source is read.
 */
#include "data/FileSource.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

FileSource::FileSource(std::FILE* file) : descriptor_(fileno(file)) {
  struct stat info {};
  if (descriptor_ < 0 || fstat(descriptor_, &info) != 0 || info.st_size < 0) {
    failed_ = true;
    return;
  }
  size_ = static_cast<std::uint64_t>(info.st_size);
}

bool FileSource::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
  // A range outside the file returns false without setting failed_, which keeps a damaged file
  // apart from an unreadable one.
  if (!Holds(offset, out.size())) return false;
  std::size_t done = 0;
  while (done < out.size()) {
    ssize_t got =
        pread(descriptor_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // Inside the size yet unreadable: an I/O error, or the file shrank.
      failed_ = true;
      return false;
    }
    // pread may deliver less than asked, so the loop goes on behind the bytes already read.
    done += static_cast<std::size_t>(got);
  }
  return true;
}
