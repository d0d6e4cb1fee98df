#pragma once
// Data files are read only when they are regular files: under a data file's
// name a FIFO would block the open for ever, a device would never end a read,
// and a folder reads as nothing at all. Every read is bounded by what its kind
// of file can sensibly hold, and no allocation failure escapes.
#include <cstdint>
#include <cstdio>
#include <vector>

// The largest file of each kind that is read, generously above the real ones.
inline constexpr std::uint64_t kCharacterArchiveMaxBytes = 64ull << 20;
inline constexpr std::uint64_t kSkinArchiveMaxBytes = 16ull << 20;
inline constexpr std::uint64_t kBitmapMaxBytes = 16ull << 20;

enum class FileRead {
  Read,        // the bytes are there
  Unopenable,  // missing, unreadable, or not a regular file
  TooLarge,    // over the cap: not a file of its kind
  Failed,      // a read error part-way
  NoMemory,    // the bytes do not fit in memory
};

// A descriptor open on the regular file at `path` (read-only, or read-write
// when `writable`), or -1 with errno set (EINVAL for what is not a regular
// file). Never blocks: a FIFO is opened without waiting and refused.
int OpenRegularFile(const char* path, bool writable = false);

// The same as a stream in binary mode, or null.
std::FILE* OpenRegularStream(const char* path, bool writable = false);

// Reads `descriptor` from its current position to its end, when that is at
// most maxBytes.
FileRead ReadBounded(int descriptor, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes);

// Opens the regular file at `path` and reads it whole, when it holds at most
// maxBytes.
FileRead ReadRegularFile(const char* path, std::uint64_t maxBytes,
                         std::vector<std::uint8_t>& bytes);
