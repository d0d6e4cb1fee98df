#pragma once
// One font file, opened with FreeType, that renders monochrome glyphs into
// fixed character cells. A plain file is read through its descriptor as
// glyphs are needed, never mapped whole; a gzip-compressed one is inflated
// into memory once and kept there, because FreeType reading it as a stream
// inflates it again from the start for every glyph. The FreeType types stay
// in the .cpp.
#include <memory>
#include <optional>
#include <string>

#include "platform/graphics/MonoGlyph.h"

namespace platform {

// Which rows a bitmap strike taller than its cell leaves outside the cell:
// those its glyphs use least (a full-width face's descent, a half-width
// face's top row above the capitals).
enum class StrikeCut { kBottomRows, kTopRows };

class FontFace {
 public:
  // Null, with a reason in *error, when the file cannot be opened as a font.
  static std::unique_ptr<FontFace> Open(const std::string& path, std::string* error);

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Characters are numbered as the face's own character map numbers them:
  // Unicode for an outline face, the character set's codes (such as JIS row
  // and cell) for a bitmap face that has no Unicode map.
  bool HasGlyph(char32_t code) const;

  // The character rendered into a cell of cellWidth x cellHeight. An outline
  // face puts its baseline at the face's ascender scaled to the cell; a bitmap
  // face keeps its own size and centres its character box on the cell,
  // moving ink that would fall off a smaller cell back in where it fits. Ink
  // outside the cell is cut off; overstrike ORs the ink one pixel to the right.
  MonoGlyph Render(char32_t code, int cellWidth, int cellHeight, bool overstrike);

  // A bitmap face's character placed as Render places it, except that a
  // strike taller than the cell loses the rows cut names; nothing when the
  // character is missing or its ink does not fit the cell whole.
  std::optional<MonoGlyph> RenderWhole(char32_t code, int cellWidth, int cellHeight, StrikeCut cut);

 private:
  struct Native;
  explicit FontFace(std::unique_ptr<Native> native);
  bool LoadGlyph(char32_t code, int cellHeight);
  std::unique_ptr<Native> native_;
};

}  // namespace platform
