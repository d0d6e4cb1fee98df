#pragma once
// Fonts that draw Shift-JIS text in monochrome at a given cell height.
//
// Layout is fixed by the cell height h, whatever the face: a one-byte
// character (ASCII, half-width katakana) is h/2 pixels wide, a two-byte one h
// pixels, so text width follows from its byte count (6 a byte at height 12).
// Faces: Misaki Gothic up to 9 pixels (at 9 its own 8-dot glyphs); at 10 and
// 11 the M+ 10-dot and at 12 the Shinonome 12-dot bitmap faces (half- and
// full-width, with real bold cuts), whose marks and strokes survive where an
// outline face at that size loses them, and which are never cropped to the
// cell; IPAGothic above 12, for what the dot faces lack or cannot fit whole,
// and for every size above 9 whose dot faces are not installed. Each face is
// looked for at its Debian package's path before fontconfig is asked, and
// opened when first drawn. The environment variable POMURU_FONT
// replaces IPAGothic and the dot faces, POMURU_SMALL_FONT Misaki Gothic, each
// with a family name or a font file path.
// Used on the user-interface thread only.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/graphics/Geometry.h"
#include "platform/graphics/MonoGlyph.h"

namespace platform {

constexpr int kFontWeightNormal = 400;
constexpr int kFontWeightBold = 700;  // this weight and above are emboldened

// 0 when the height is outside 1..256 or the face for it cannot be loaded.
FontHandle CreateFont(int cellHeight, int weight);
void DeleteFont(FontHandle font);  // 0 and stale handles are ignored

// The font's cell height, 0 for a stale handle.
int FontCellHeight(FontHandle font);

// Width in pixels of the text, 0 for a stale handle.
int TextWidth(FontHandle font, std::string_view sjis);

// A character's glyph and the x of its cell relative to the start of the text.
struct PlacedGlyph {
  const MonoGlyph* glyph;
  int cellX;
};

// The glyphs of the text's characters (control characters have none), valid
// until the next call or font change. Glyphs lie inside their cells. Asking
// again for the same text in the same font costs a comparison: the strips draw
// every character twice, shadow then text.
std::span<const PlacedGlyph> GlyphsOf(FontHandle font, std::string_view sjis);

// Calls visit(glyph, cellX) for every character of the text that has a glyph.
template <typename Visit>
void ForEachGlyph(FontHandle font, std::string_view sjis, Visit&& visit) {
  for (const PlacedGlyph& placed : GlyphsOf(font, sjis)) visit(*placed.glyph, placed.cellX);
}

// Forgets every face and reloads the two outline faces from the environment
// and the installed fonts. On a missing face returns false and, when message
// is given, says what to install.
bool CheckFonts(std::string* message);

}  // namespace platform
