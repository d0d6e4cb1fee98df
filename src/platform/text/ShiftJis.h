#pragma once
// Shift-JIS (code page 932) text. The game stores, measures and shows Shift-JIS
// bytes; literals are written in UTF-8 and converted once, here.
#include <string>
#include <string_view>

namespace platform {

// UTF-8 to Shift-JIS. A character with no Shift-JIS form becomes "?".
std::string ToShiftJis(std::string_view utf8);

// Shift-JIS to UTF-8, for tests, tools and logs. A broken byte becomes U+FFFD.
std::string FromShiftJis(std::string_view sjis);

// The Shift-JIS form of a UTF-8 literal, converted on first use and kept for the
// life of the process, so the pointer can be stored like a string constant.
const char* Sjis(const char* utf8Literal);

// True when byte b starts a two-byte Shift-JIS character.
constexpr bool IsShiftJisLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The JIS X 0208 code (row + 0x20) << 8 | (cell + 0x20) of a two-byte
// Shift-JIS character, as JIS-coded fonts number their glyphs. Code page 932's
// own rows beyond 94 come out above 0x7E7E, where such fonts have nothing.
constexpr char32_t ShiftJisToJis(unsigned char lead, unsigned char trail) {
  const int rowBase = lead <= 0x9F ? 0x70 : 0xB0;
  if (trail >= 0x9F) return char32_t(((lead - rowBase) * 2) << 8 | (trail - 0x7E));
  const int cell = trail - 0x1F - (trail >= 0x80 ? 1 : 0);
  return char32_t(((lead - rowBase) * 2 - 1) << 8 | cell);
}

}  // namespace platform
