#pragma once
// An archive stream opened for reading, closed when its owner lets go. A
// screen opens one and moves it into the dialog that draws from it.
#include <cstdio>
#include <memory>

class ArchiveFile {
 public:
  ArchiveFile() = default;
  // Takes over `stream`; null makes an archive that is not open.
  explicit ArchiveFile(std::FILE* stream) : stream_(stream) {}

  // The open stream, or null; still owned here.
  std::FILE* Stream() const { return stream_.get(); }
  explicit operator bool() const { return stream_ != nullptr; }

 private:
  struct Closer {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
  };
  std::unique_ptr<std::FILE, Closer> stream_;
};
