/*
 * Builds the fixtures in two stages: plain picture and source structures first, then bytes from
 * the project's writers. The overloads of BuildOrFail pair each source type with its builder, and
 * WriteOrFail goes through them before writing the file. Failures are recorded with EXPECT, so the
 * calling test carries on with whatever bytes were produced.
 */
#include "support/ArchiveBuilder.h"

#include <gtest/gtest.h>

#include "data/ArchiveWriter.h"
#include "data/BmpWriter.h"
#include "data/ButtonSkinArchive.h"
#include "data/FileBytes.h"

IndexedImage SolidImage(int width, int height, platform::Colour colour) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  image.palette[1] = colour;
  // The cast makes the product a size_t one, so large sides do not overflow int.
  image.pixels.assign(static_cast<std::size_t>(width) * height, 1);
  return image;
}

// The first row sets the width, so there must be at least one row and all must be equally long.
// {"#.", ".#"} gives a 2 x 2 picture with pixels 1, 0, 0, 1.
IndexedImage PatternImage(const std::vector<std::string>& rows, platform::Colour colour) {
  IndexedImage image;
  image.height = static_cast<int>(rows.size());
  image.width = static_cast<int>(rows.front().size());
  image.palette[1] = colour;
  for (const std::string& row : rows) {
    for (char c : row) image.pixels.push_back(c == '#' ? 1 : 0);
  }
  return image;
}

CharacterSource SmallCharacter(int count) {
  CharacterSource c;
  c.characterId = {'R', 'I', 'K', 'A'};
  c.images.assign(count, SolidImage(2, 2));
  for (AnimationSource& a : c.animations) a = {0, 1, {0}};
  // Comes after the loop, which would otherwise put the one-step sequence back.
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
  s.images.assign(kButtonSkinEntryCount, SolidImage(3, 3));
  return s;
}

namespace {

template <typename Source, typename Build>
std::vector<std::uint8_t> BuildWith(const Source& source, Build build) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  // ASSERT_EQ would not compile here, as it needs a function returning void.
  EXPECT_EQ(build(source, bytes, error), 1) << error;
  return bytes;
}

template <typename Source>
std::vector<std::uint8_t> BuildAndWrite(const std::string& path, const Source& source) {
  std::vector<std::uint8_t> bytes = BuildOrFail(source);
  WriteBytesOrFail(path, bytes);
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

std::vector<std::uint8_t> WriteOrFail(const std::string& path, const CharacterSource& s) {
  return BuildAndWrite(path, s);
}
std::vector<std::uint8_t> WriteOrFail(const std::string& path, const FrameSkinSource& s) {
  return BuildAndWrite(path, s);
}
std::vector<std::uint8_t> WriteOrFail(const std::string& path, const ButtonSkinSource& s) {
  return BuildAndWrite(path, s);
}

void WriteBmpOrFail(const std::string& path, const IndexedImage& image) {
  std::string error;
  EXPECT_TRUE(WriteBmp8(image, path, error)) << error;
}

void WriteBytesOrFail(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::string error;
  EXPECT_TRUE(WriteBytesToFile(path, bytes, error)) << error;
}

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Only the top byte needs the cast: the others reach at most 0xFF0000 as int, but 0x80 shifted by
// 24 would not fit. The bytes CD AB 00 00 read back as 0xABCD.
std::uint32_t GetU32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
         (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}
