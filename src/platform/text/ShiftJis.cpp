#include "platform/text/ShiftJis.h"

#include <iconv.h>

#include <cerrno>
#include <map>

namespace platform {
namespace {

// Converts with iconv; on a byte it cannot take it writes `replacement` and
// skips `skip(in, left)` input bytes.
template <typename Skip>
std::string Convert(const char* to, const char* from, std::string_view text,
                    std::string_view replacement, Skip skip) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string();
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  while (inLeft > 0) {
    char* dst = buffer;
    size_t dstLeft = sizeof buffer;
    size_t rc = iconv(cd, &in, &inLeft, &dst, &dstLeft);
    out.append(buffer, dst - buffer);
    if (rc != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    out.append(replacement);
    size_t n = skip(reinterpret_cast<unsigned char*>(in), inLeft);
    in += n;
    inLeft -= n;
  }
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  iconv_close(cd);
  return out;
}

size_t Utf8SequenceLength(const unsigned char* s, size_t left) {
  size_t n = 1;
  if (s[0] >= 0xF0)
    n = 4;
  else if (s[0] >= 0xE0)
    n = 3;
  else if (s[0] >= 0xC0)
    n = 2;
  return n < left ? n : left;
}

size_t ShiftJisSequenceLength(const unsigned char* s, size_t left) {
  return (IsShiftJisLeadByte(s[0]) && left >= 2) ? 2 : 1;
}

}  // namespace

std::string ToShiftJis(std::string_view utf8) {
  return Convert("CP932", "UTF-8", utf8, "?", Utf8SequenceLength);
}

std::string FromShiftJis(std::string_view sjis) {
  return Convert("UTF-8", "CP932", sjis, "\xEF\xBF\xBD", ShiftJisSequenceLength);
}

const char* Sjis(const char* utf8Literal) {
  // Keyed by the text, not its address: two copies of a literal are one entry,
  // and a text read from a table gets its own.
  static std::map<std::string, std::string, std::less<>> cache;
  auto found = cache.find(std::string_view(utf8Literal));
  if (found == cache.end()) found = cache.emplace(utf8Literal, ToShiftJis(utf8Literal)).first;
  return found->second.c_str();
}

}  // namespace platform
