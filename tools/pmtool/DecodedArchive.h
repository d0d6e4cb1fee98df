#pragma once
// An archive file read and decoded by its kind, for info and extract.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/ButtonSkinArchive.h"
#include "data/CharacterArchive.h"
#include "data/FrameSkinArchive.h"
#include "data/ImageArchive.h"

struct DecodedArchive {
  std::vector<std::uint8_t> bytes;
  ImageArchive header;
  ArchiveKind kind = ArchiveKind::Character;
  CharacterArchive character;                            // filled for a character archive
  FrameSkinArchive frame;                                // filled for a frame skin
  std::array<TextLine, kLetterLineCount> letterLines{};  // character only
};

// 1, or 0 with `error` saying why (naming the entry at fault). The kind is
// `forced` when given, else told from the kind word and the table's shape: a
// character's id may be any four bytes, "PFRM" and "PBTN" included.
int ReadDecodedArchive(const std::string& path, DecodedArchive& archive, std::string& error,
                       std::optional<ArchiveKind> forced = std::nullopt);

// The text of a fixed Shift-JIS field as UTF-8.
template <std::size_t N>
std::string FieldText(const std::array<char, N>& field);

// A 4-byte id as printable text, for example RIKA.
std::string IdText(const FourBytes& id);
