/*
 * Builds small valid archives for the data tests and edits their bytes. A test takes one of the
 * Small sources, changes what it needs and hands it to BuildOrFail, where the source type selects
 * the writer; PutU32 can then damage single fields of the result. TemporaryFile puts such bytes
 * behind a stdio stream for code that reads from a file.
 */
#include "ArchiveFixtures.h"

#include <gtest/gtest.h>

#include "data/ArchiveWriter.h"

IndexedImage SolidImage(int width, int height, std::uint8_t index) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  image.palette[1] = platform::MakeColour(255, 255, 255);
  image.pixels.assign(static_cast<std::size_t>(width) * height, index);
  return image;
}

CharacterSource SmallCharacter(int count) {
  CharacterSource c;
  c.characterId = {'R', 'I', 'K', 'A'};
  c.images.assign(count, SolidImage(2, 2));
  for (AnimationSource& a : c.animations) a = {0, 1, {0}};
  c.animations[0].sequence = {0, 0, 0};
  return c;
}

FrameSkinSource SmallFrameSkin() {
  FrameSkinSource s;
  s.images.assign(kFrameSkinEntryCount, SolidImage(3, 3));
  return s;
}

ButtonSkinSource SmallButtonSkin() {
  ButtonSkinSource s;
  s.images.assign(41, SolidImage(3, 3));
  return s;
}

namespace {

template <typename Source, typename Build>
std::vector<std::uint8_t> BuildWith(const Source& source, Build build) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
  // that returns one.
  EXPECT_EQ(build(source, bytes, error), 1) << error;
  return bytes;
}

}  // namespace

std::vector<std::uint8_t> BuildOrFail(const CharacterSource& s) {
  return BuildWith(s, BuildCharacterArchive);
}
std::vector<std::uint8_t> BuildOrFail(const FrameSkinSource& s) {
  return BuildWith(s, BuildFrameSkinArchive);
}
std::vector<std::uint8_t> BuildOrFail(const ButtonSkinSource& s) {
  return BuildWith(s, BuildButtonSkinArchive);
}

// Little-endian with no bounds check: at + 4 must not exceed the size. 4097 (0x1001) becomes 01 10
// 00 00.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
         (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

TemporaryFile::TemporaryFile(const std::vector<std::uint8_t>& bytes) : file_(std::tmpfile()) {
  if (file_ == nullptr) {
    ADD_FAILURE() << "no temporary file";
    return;
  }
  std::fwrite(bytes.data(), 1, bytes.size(), file_);
  // Pushes the bytes out of the stdio buffer, so that access through the file descriptor sees them
  // too. The stream position stays at the end.
  std::fflush(file_);
}

TemporaryFile::~TemporaryFile() {
  if (file_ != nullptr) std::fclose(file_);
}
