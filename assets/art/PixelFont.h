#pragma once
// A tiny 3 by 5 pixel font for labels (digits, capitals and a few signs), and
// the hand-drawn kana of the dialog buttons.
#include <string_view>

#include "Picture.h"

namespace art {

inline constexpr int kGlyphAdvance = 4;
inline constexpr int kGlyphHeight = 5;

// Lower-case letters are drawn as capitals; unknown characters as a blank.
void DrawLabel(Picture& p, int left, int top, std::string_view text, Rgb colour, int scale = 1);
int LabelWidth(std::string_view text, int scale = 1);

// "はい" and "いいえ" as 9 by 11 pixel glyphs, centred on (cx, cy).
enum class KanaWord { Hai, Iie };
void DrawKanaWord(Picture& p, int cx, int cy, KanaWord word, Rgb colour);

}  // namespace art
