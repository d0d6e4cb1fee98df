/*
 * Opens a path, accepts it only if the opened descriptor proves to be a regular file, and reads it
 * in chunks under a byte cap. The stream and whole-file functions both go through OpenRegularFile,
 * and ReadRegularFile hands its descriptor to ReadBounded. Whatever outcome other than Read is
 * returned, the caller's vector comes back empty.
 */
#include "data/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

// The flag is needed only for the open; the other status flags are kept.
bool ClearNonBlocking(int descriptor) {
  const int flags = fcntl(descriptor, F_GETFL);
  return flags >= 0 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

// The bytes left behind the position, or -1 when the size cannot be told.
std::int64_t BytesLeft(int descriptor) {
  struct stat info {};
  if (fstat(descriptor, &info) != 0) return -1;
  const off_t here = lseek(descriptor, 0, SEEK_CUR);
  if (here < 0) return -1;
  // A position past the end counts as nothing left, since a negative result would mean failure.
  return info.st_size > here ? info.st_size - here : 0;
}

// One read, retried when a signal interrupts it.
ssize_t ReadSome(int descriptor, std::uint8_t* into, std::size_t count) {
  ssize_t got;
  do {
    got = read(descriptor, into, count);
  } while (got < 0 && errno == EINTR);
  return got;
}

FileRead ReadInto(int descriptor, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes) {
  const std::int64_t expected = BytesLeft(descriptor);
  if (expected < 0) return FileRead::Failed;
  if (static_cast<std::uint64_t>(expected) > maxBytes) return FileRead::TooLarge;
  // The size is a hint only: the file may change while it is read, so the cap
  // bounds the loop itself. One byte past the cap tells a file that grew.
  bytes.reserve(static_cast<std::size_t>(expected));
  // With a cap of 10 the limit is 11: a file of 10 bytes ends on an empty read, while an eleventh
  // byte brings done to the limit.
  const std::uint64_t limit = maxBytes + 1;
  std::size_t done = 0;
  for (;;) {
    if (done >= limit) return FileRead::TooLarge;
    const auto room = static_cast<std::size_t>(std::min<std::uint64_t>(kChunkBytes, limit - done));
    // The vector grows to make room for the read and is cut back afterwards, so a short read
    // leaves no padding behind.
    bytes.resize(done + room);
    const ssize_t got = ReadSome(descriptor, bytes.data() + done, room);
    if (got < 0) return FileRead::Failed;
    done += static_cast<std::size_t>(got);
    bytes.resize(done);
    if (got == 0) return FileRead::Read;
  }
}

}  // namespace

int OpenRegularFile(const char* path, bool writable) {
  const int access = writable ? O_RDWR : O_RDONLY;
  // The type is checked on the descriptor, not the path, so the file tested is the one later read.
  const int descriptor = open(path, access | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat info {};
  const bool regular = fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
  if (!regular || !ClearNonBlocking(descriptor)) {
    // Saved first because close may change errno; a failed fstat also reports EINVAL.
    const int cause = regular ? errno : EINVAL;
    close(descriptor);
    errno = cause;
    return -1;
  }
  return descriptor;
}

std::FILE* OpenRegularStream(const char* path, bool writable) {
  const int descriptor = OpenRegularFile(path, writable);
  if (descriptor < 0) return nullptr;
  std::FILE* stream = fdopen(descriptor, writable ? "r+b" : "rb");
  // Until fdopen succeeds the descriptor still belongs to this function; afterwards closing the
  // stream closes it.
  if (stream == nullptr) close(descriptor);
  return stream;
}

// The descriptor stays open in every outcome, for its owner to close.
FileRead ReadBounded(int descriptor, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  try {
    const FileRead outcome = ReadInto(descriptor, maxBytes, bytes);
    if (outcome != FileRead::Read) bytes.clear();
    return outcome;
  } catch (const std::bad_alloc&) {
    bytes.clear();
    bytes.shrink_to_fit();
    return FileRead::NoMemory;
  }
}

FileRead ReadRegularFile(const char* path, std::uint64_t maxBytes,
                         std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  const int descriptor = OpenRegularFile(path);
  if (descriptor < 0) return FileRead::Unopenable;
  const FileRead outcome = ReadBounded(descriptor, maxBytes, bytes);
  close(descriptor);
  return outcome;
}
