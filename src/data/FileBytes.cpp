#include "data/FileBytes.h"

namespace {

// Reserving the rest of a seekable file first keeps the buffer from doubling
// as it grows: for the character archive that doubling, not the archive, set
// the program's peak memory.
void ReserveRestOf(std::FILE* file, std::vector<std::uint8_t>& bytes) {
  const long here = std::ftell(file);
  if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return;
  const long end = std::ftell(file);
  if (std::fseek(file, here, SEEK_SET) != 0 || end <= here) return;
  bytes.reserve(static_cast<std::size_t>(end - here));
}

}  // namespace

int ReadAllBytes(std::FILE* file, std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  ReserveRestOf(file, bytes);
  std::uint8_t buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return std::ferror(file) ? 0 : 1;
}

int ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = "cannot open " + path;
    return 0;
  }
  int ok = ReadAllBytes(file, bytes);
  std::fclose(file);
  if (!ok) error = "cannot read " + path;
  return ok;
}

int WriteBytesToFile(const std::string& path, std::span<const std::uint8_t> bytes,
                     std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot create " + path;
    return 0;
  }
  // An empty span may hold no pointer at all, and fwrite takes none.
  std::size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), file);
  int closed = std::fclose(file);
  if (written != bytes.size() || closed != 0) {
    error = "cannot write " + path;
    return 0;
  }
  return 1;
}
