#pragma once
// Small pictures and archives for test fixtures, built with the project's own
// writers. Every build or write that fails fails the test that asked for it.
#include <cstdint>
#include <string>
#include <vector>

#include "data/ArchiveSources.h"

inline constexpr platform::Colour kFixtureWhite = platform::MakeColour(255, 255, 255);

// Index 1 everywhere, palette entry 1 `colour`.
IndexedImage SolidImage(int width, int height, platform::Colour colour = kFixtureWhite);
// From rows of '#' (index 1, `colour`) and '.' (index 0, transparent), top row first.
IndexedImage PatternImage(const std::vector<std::string>& rows, platform::Colour colour);

// A well-formed character with `count` images of 2 x 2 pixels; every animation
// shows frame 0 of one image, and animation 0 has the sequence 0, 0, 0.
CharacterSource SmallCharacter(int count);
// Every entry a 3 x 3 white picture.
FrameSkinSource SmallFrameSkin();
ButtonSkinSource SmallButtonSkin();

std::vector<std::uint8_t> BuildOrFail(const CharacterSource& source);
std::vector<std::uint8_t> BuildOrFail(const FrameSkinSource& source);
std::vector<std::uint8_t> BuildOrFail(const ButtonSkinSource& source);

// Builds the archive and writes it as `path`; returns its bytes.
std::vector<std::uint8_t> WriteOrFail(const std::string& path, const CharacterSource& source);
std::vector<std::uint8_t> WriteOrFail(const std::string& path, const FrameSkinSource& source);
std::vector<std::uint8_t> WriteOrFail(const std::string& path, const ButtonSkinSource& source);
// An 8-bit BMP file of the picture.
void WriteBmpOrFail(const std::string& path, const IndexedImage& image);
// The bytes as `path`, created or replaced: an archive patched after building.
void WriteBytesOrFail(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Little-endian fields of built files, for patching and reading back.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);
std::uint32_t GetU32(const std::vector<std::uint8_t>& bytes, std::size_t at);
