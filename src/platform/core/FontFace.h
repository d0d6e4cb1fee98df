#pragma once
// One font file, opened with FreeType, that renders monochrome glyphs into
// fixed character cells. The FreeType and fontconfig types stay in the .cpp.
#include <memory>
#include <string>

#include "platform/core/MonoGlyph.h"

namespace platform {

class FontFace {
 public:
  // Null, with a reason in *error, when the file cannot be opened as a font.
  static std::unique_ptr<FontFace> Open(const std::string& path, std::string* error);
  // The file of an installed family, "" when fontconfig knows no such family
  // (its nearest substitute does not count).
  static std::string FindFamily(const std::string& family);

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // The character rendered into a cell of cellWidth x cellHeight, its baseline
  // at the face's ascender scaled to the cell. Ink outside the cell is cut
  // off; bold overstrikes the ink one pixel to the right.
  MonoGlyph Render(char32_t codepoint, int cellWidth, int cellHeight, bool bold);

 private:
  struct Native;
  explicit FontFace(std::unique_ptr<Native> native);
  std::unique_ptr<Native> native_;
};

}  // namespace platform
