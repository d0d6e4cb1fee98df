#pragma once
// The button skin archive: the offsets of the pictures of the twelve buttons.
#include <cstdint>
#include <span>
#include <vector>

#include "data/ByteSource.h"
#include "data/DecodeStatus.h"

constexpr int kButtonSkinEntryCount = 41;

struct ButtonSkinArchive {
  std::vector<std::uint32_t> imageOffsets;  // all N entries; 0 to 40 are used
};

// Checks magic, kind "PBTN" and the table. The pictures are not checked: one
// that cannot be read gives its button an empty picture.
DecodeStatus DecodeButtonSkinArchive(const ByteSource& file, ButtonSkinArchive& archive);
DecodeStatus DecodeButtonSkinArchive(std::span<const std::uint8_t> file,
                                     ButtonSkinArchive& archive);
