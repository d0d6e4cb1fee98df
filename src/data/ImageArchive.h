#pragma once
// The header common to every ".pm" archive: magic, kind, count and the table of
// image offsets.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/ByteSource.h"
#include "data/DecodeStatus.h"

using FourBytes = std::array<std::uint8_t, 4>;

inline constexpr std::string_view kArchiveMagic = "PMBM";
inline constexpr std::string_view kFrameSkinKind = "PFRM";
inline constexpr std::string_view kButtonSkinKind = "PBTN";

struct ImageArchive {
  FourBytes kind{};
  std::int32_t count = 0;
  std::vector<std::uint32_t> table;
  // Where the archive-specific data starts: behind the table and 8 reserved bytes.
  std::size_t specificDataOffset = 0;
};

bool EqualsTag(const FourBytes& bytes, std::string_view tag);

// Checks the magic and that the table fits in the file; the kind is the caller's.
DecodeStatus DecodeImageArchive(const ByteSource& file, ImageArchive& archive);
DecodeStatus DecodeImageArchive(std::span<const std::uint8_t> file, ImageArchive& archive);

// Checks table entries 0 to used - 1 as images (the caller made sure used <= count),
// each from its header alone.
DecodeStatus CheckArchiveImages(const ByteSource& file, const ImageArchive& archive, int used);

// Which of the three archives a file claims to be, by its kind word alone.
enum class ArchiveKind { Character, FrameSkin, ButtonSkin };
ArchiveKind KindOf(const ImageArchive& archive);
// "character", "frame" or "button", as tools name the kinds.
const char* ArchiveKindName(ArchiveKind kind);
