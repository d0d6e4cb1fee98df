/*
 * Reads and writes whole files, turning each failure into a sentence in `error` that names the
 * path; on success `error` is left untouched.
 */
#include "data/FileBytes.h"

#include "data/RegularFile.h"

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  switch (ReadRegularFile(path.c_str(), kCharacterArchiveMaxBytes, bytes)) {
    case FileRead::Read:
      return true;
    case FileRead::Unopenable:
      error = "cannot open " + path + " as a regular file";
      return false;
    case FileRead::TooLarge:
      error = path + " is too large for an image archive";
      return false;
    case FileRead::NoMemory:
      error = "not enough memory to read " + path;
      return false;
    case FileRead::Failed:
      // Leaves the switch for the general message below, which also serves a result without a
      // case.
      break;
  }
  error = "cannot read " + path;
  return false;
}

bool WriteBytesToFile(const std::string& path, std::span<const std::uint8_t> bytes,
                      std::string& error) {
  // Opening with "w" empties an existing file at once, so a later failure does not bring its old
  // contents back.
  std::FILE* file = std::fopen(path.c_str(), "wbe");
  if (!file) {
    error = "cannot create " + path;
    return false;
  }
  // An empty span may hold no pointer at all, and fwrite takes none.
  std::size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
  // Buffered bytes may reach the disk only on closing, so a failed fclose counts as a failed
  // write.
  int closed = std::fclose(file);
  if (written != bytes.size() || closed != 0) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
