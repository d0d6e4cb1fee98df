#pragma once
// What the frame skin archive holds behind its header: the offsets of its 38
// pictures and its 8 colours.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/ByteSource.h"
#include "data/DecodeStatus.h"
#include "platform/graphics/Geometry.h"

constexpr int kFrameSkinEntryCount = 38;
constexpr int kSkinColourCount = 8;

struct FrameSkinArchive {
  std::vector<std::uint32_t> imageOffsets;  // all N entries; 0 to 37 are used
  std::array<platform::Colour, kSkinColourCount> skinColours{};
};

// Checks magic, kind "PFRM", the table and the colours. The pictures are not
// checked: one that cannot be read loads as an empty sprite, and the skin
// still starts.
DecodeStatus DecodeFrameSkinArchive(const ByteSource& file, FrameSkinArchive& archive);
DecodeStatus DecodeFrameSkinArchive(std::span<const std::uint8_t> file, FrameSkinArchive& archive);
