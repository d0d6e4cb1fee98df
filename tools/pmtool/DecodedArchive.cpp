#include "DecodedArchive.h"

#include <algorithm>

#include "data/FileBytes.h"
#include "platform/text/ShiftJis.h"

namespace {

DecodeStatus DecodeByKind(DecodedArchive& a) {
  switch (a.kind) {
    case ArchiveKind::Character:
      return DecodeCharacterArchive(a.bytes, a.character);
    case ArchiveKind::FrameSkin:
      return DecodeFrameSkinArchive(a.bytes, a.frame);
    case ArchiveKind::ButtonSkin: {
      ButtonSkinArchive button;
      return DecodeButtonSkinArchive(a.bytes, button);
    }
  }
  return {};
}

// A skin's pictures start right behind its table (and the frame skin's 24
// bytes of colours); a character's lie behind its names, animations and
// lines. So an archive whose kind word names a skin is a character when it
// decodes as one and none of its pictures overlaps those texts.
ArchiveKind KindByShape(const DecodedArchive& a) {
  const ArchiveKind claimed = KindOf(a.header);
  if (claimed == ArchiveKind::Character) return claimed;
  CharacterArchive character;
  if (!DecodeCharacterArchive(a.bytes, character).Ok()) return claimed;
  const std::uint64_t textsEnd =
      std::uint64_t{character.letterLinesOffset} + kLetterLineCount * kLineSize;
  const bool picturesBehindTexts =
      std::all_of(a.header.table.begin(), a.header.table.end(),
                  [&](std::uint32_t offset) { return offset >= textsEnd; });
  return picturesBehindTexts ? ArchiveKind::Character : claimed;
}

void ReadLetterLines(DecodedArchive& a) {
  const std::uint8_t* at = a.bytes.data() + a.character.letterLinesOffset;
  for (TextLine& line : a.letterLines) {
    std::copy_n(at, kLineSize, line.begin());
    line[kLineSize - 1] = '\0';
    at += kLineSize;
  }
}

}  // namespace

int ReadDecodedArchive(const std::string& path, DecodedArchive& a, std::string& error,
                       std::optional<ArchiveKind> forced) {
  if (!ReadFileBytes(path, a.bytes, error)) return 0;
  DecodeStatus status = DecodeImageArchive(a.bytes, a.header);
  if (status.Ok()) {
    a.kind = forced ? *forced : KindByShape(a);
    status = DecodeByKind(a);
  }
  if (!status.Ok()) {
    error = path + " is damaged: " + DescribeStatus(status);
    return 0;
  }
  if (a.kind == ArchiveKind::Character) ReadLetterLines(a);
  return 1;
}

template <std::size_t N>
std::string FieldText(const std::array<char, N>& field) {
  return platform::FromShiftJis(field.data());
}
template std::string FieldText(const std::array<char, kFormNameSize>&);
template std::string FieldText(const std::array<char, kLineSize>&);

std::string IdText(const FourBytes& id) {
  std::string text;
  char hex[3];
  for (std::uint8_t b : id) text += (b >= 0x20 && b < 0x7F) ? static_cast<char>(b) : '.';
  text += " (";
  for (std::uint8_t b : id) {
    std::snprintf(hex, sizeof hex, "%02x", b);
    text += hex;
  }
  return text + ")";
}
