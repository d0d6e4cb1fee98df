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

}  // namespace platform
