/*
 * Turns a Shift-JIS title into the bytes of WM_NAME. A plain ASCII title, the empty one included,
 * passes through unchanged as STRING; any other is walked byte by byte and handed to a writer that
 * switches the right half between character sets as needed. ASCII stays in the left half
 * throughout, so it never needs a switch.
 */
#include "platform/x11/WmNameText.h"

#include <algorithm>

#include "platform/text/ShiftJis.h"

namespace platform {
namespace {

// What the right half (GR) of the text holds at the moment.
enum class RightHalf { Latin1, Kanji, Katakana };

constexpr const char* kDesignateKanji = "\x1B$)B";    // JIS X 0208 into GR
constexpr const char* kDesignateKatakana = "\x1B)I";  // JIS X 0201 katakana into GR

bool IsTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }
bool IsHalfWidthKatakana(unsigned char c) { return c >= 0xA1 && c <= 0xDF; }

// The JIS X 0208 row and cell (each 1..94) of a Shift-JIS pair; false for
// pairs past row 94 (vendor and user areas).
bool JisOf(unsigned char lead, unsigned char trail, int* row, int* cell) {
  // The JIS code holds row and cell in its two bytes, each offset by 0x20. The pair 0x88 0x9F is
  // JIS 0x3021, so row 16 and cell 1, which Kanji() writes as 0xB0 0xA1.
  const char32_t jis = ShiftJisToJis(lead, trail);
  *row = static_cast<int>(jis >> 8) - 0x20;
  *cell = static_cast<int>(jis & 0xFF) - 0x20;
  return *row <= 94;
}

class CompoundTextWriter {
 public:
  void Ascii(char c) { out_.push_back(c); }
  void Kanji(int row, int cell) {
    Switch(RightHalf::Kanji, kDesignateKanji);
    out_.push_back(static_cast<char>(0xA0 + row));
    out_.push_back(static_cast<char>(0xA0 + cell));
  }
  void Katakana(unsigned char c) {
    Switch(RightHalf::Katakana, kDesignateKatakana);
    out_.push_back(static_cast<char>(c));
  }
  std::string Take() { return std::move(out_); }

 private:
  // The designation is written only on a change, so a run of kanji carries one escape sequence,
  // and ASCII in between does not end the run.
  void Switch(RightHalf wanted, const char* designation) {
    if (right_ == wanted) return;
    out_ += designation;
    right_ = wanted;
  }

  std::string out_;
  RightHalf right_ = RightHalf::Latin1;
};

bool IsPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x7F;
  });
}

}  // namespace

WmNameText WmNameFor(std::string_view titleSjis) {
  if (IsPlainAscii(titleSjis)) return WmNameText{false, std::string(titleSjis)};
  CompoundTextWriter writer;
  for (std::size_t i = 0; i < titleSjis.size(); ++i) {
    auto c = static_cast<unsigned char>(titleSjis[i]);
    if (c >= 0x20 && c < 0x7F) {
      writer.Ascii(static_cast<char>(c));
      continue;
    }
    if (IsHalfWidthKatakana(c)) {
      writer.Katakana(c);
      continue;
    }
    int row = 0;
    int cell = 0;
    // A lead byte without a valid trail becomes one '?' and the next byte is read on its own. A
    // valid pair is consumed whole even when it lies past row 94, so its trail is not mistaken for
    // a letter.
    if (IsShiftJisLeadByte(c) && i + 1 < titleSjis.size() &&
        IsTrailByte(static_cast<unsigned char>(titleSjis[i + 1]))) {
      bool known = JisOf(c, static_cast<unsigned char>(titleSjis[++i]), &row, &cell);
      if (known) {
        writer.Kanji(row, cell);
        continue;
      }
    }
    writer.Ascii('?');
  }
  return WmNameText{true, writer.Take()};
}

}  // namespace platform
