#include "DecodedArchive.h"

#include <algorithm>

#include "data/FileBytes.h"
#include "platform/core/ShiftJis.h"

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

void ReadLetterLines(DecodedArchive& a) {
  const std::uint8_t* at = a.bytes.data() + a.character.letterLinesOffset;
  for (TextLine& line : a.letterLines) {
    std::copy_n(at, kLineSize, line.begin());
    line[kLineSize - 1] = '\0';
    at += kLineSize;
  }
}

}  // namespace

int ReadDecodedArchive(const std::string& path, DecodedArchive& a, std::string& error) {
  if (!ReadFileBytes(path, a.bytes, error)) return 0;
  DecodeStatus status = DecodeImageArchive(a.bytes, a.header);
  if (status.Ok()) {
    a.kind = KindOf(a.header);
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
