#pragma once
// Data files are opened by bare name from the data folder (see DataFolders.h).
#include <cstdint>
#include <cstdio>
#include <new>
#include <span>
#include <vector>

#include "data/ArchiveFile.h"
#include "data/ByteSource.h"
#include "data/DataFolders.h"
#include "data/DecodeStatus.h"
#include "data/ErrorReport.h"
#include "data/FileSource.h"

// Whether a file that cannot be opened is reported to the user.
enum class WhenMissing { Silent, Warn };

// Opens `name` in `folders`' data folder with a C library `mode`; for reading, only a regular file
// opens (see RegularFile.h). When that fails and `missing` is Warn, warns
// which file is missing and where it belongs. Null on failure; the caller
// closes the stream.
std::FILE* OpenDataFile(const DataFolders& folders, const char* name, const char* mode,
                        WhenMissing missing);

// The warning for a decode through `source` that gave `status`, if any: the
// damaged-file one, or the missing-file one when the file could not be read.
// true when the status is good.
[[nodiscard]] bool ReportDecodeOutcome(const char* name, const FileSource& source,
                                       DecodeStatus status);

// Decodes an archive from the open file, a piece at a time, with `decode`. true,
// or false after the missing-file, the damaged-file or the out-of-memory warning. A
// file over maxBytes is not an archive of its kind: damaged.
template <typename Archive>
[[nodiscard]] bool DecodeDataFile(const DataFolders& folders, const char* name,
                                  std::uint64_t maxBytes, Archive& archive,
                                  DecodeStatus (*decode)(const ByteSource&, Archive&)) {
  const ArchiveFile file(OpenDataFile(folders, name, "rb", WhenMissing::Warn));
  if (!file) return false;
  bool decoded = false;
  try {
    FileSource source(file.Stream());
    if (source.Size() > maxBytes) {
      ShowDamagedFile(name);
    } else {
      decoded = ReportDecodeOutcome(name, source, decode(source, archive));
    }
  } catch (const std::bad_alloc&) {
    // The tables do not fit in memory: a failed start, not a crash.
    ShowNoMemoryFor(name);
  }
  return decoded;
}

// Reads an archive whole, when it holds at most maxBytes. true with the bytes,
// or false after the missing-file warning (also for what is not a regular file), the
// damaged-file one (over maxBytes) or the out-of-memory one.
[[nodiscard]] bool ReadDataFile(const DataFolders& folders, const char* name,
                                std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes);

// Reads an archive whole and decodes it with `decode`. true, or false after the
// missing-file, the damaged-file or the out-of-memory warning.
template <typename Archive>
[[nodiscard]] bool ReadArchive(const DataFolders& folders, const char* name, std::uint64_t maxBytes,
                               std::vector<std::uint8_t>& bytes, Archive& archive,
                               DecodeStatus (*decode)(std::span<const std::uint8_t>, Archive&)) {
  if (!ReadDataFile(folders, name, maxBytes, bytes)) return false;
  try {
    if (decode(bytes, archive).Ok()) return true;
  } catch (const std::bad_alloc&) {
    // The tables do not fit in memory: a failed start, not a crash.
    ShowNoMemoryFor(name);
    return false;
  }
  ShowDamagedFile(name);
  return false;
}
