#pragma once
// Small archives built with the project's own writer.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "data/ArchiveSources.h"

// A width x height picture of index 1 everywhere, palette entry 1 white.
IndexedImage SolidImage(int width, int height, std::uint8_t index = 1);

// A well-formed character with `count` images of 2 x 2 pixels; every animation
// shows frame 0 of one image, and animation 0 has the sequence 0, 0, 0.
CharacterSource SmallCharacter(int count);
FrameSkinSource SmallFrameSkin();
ButtonSkinSource SmallButtonSkin();

std::vector<std::uint8_t> BuildOrFail(const CharacterSource& source);
std::vector<std::uint8_t> BuildOrFail(const FrameSkinSource& source);
std::vector<std::uint8_t> BuildOrFail(const ButtonSkinSource& source);

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);
std::uint32_t GetU32(const std::vector<std::uint8_t>& bytes, std::size_t at);

// An unnamed file holding `bytes`, removed when closed.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::vector<std::uint8_t>& bytes);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_;
};
