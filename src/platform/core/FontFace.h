#pragma once
// One font file, opened with FreeType, that renders monochrome glyphs into
// fixed character cells. The file is read through its descriptor as glyphs
// are needed, never mapped whole. The FreeType and fontconfig types stay in
// the .cpp.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/MonoGlyph.h"

namespace platform {

class FontFace {
 public:
  // Null, with a reason in *error, when the file cannot be opened as a font.
  // Plain and gzip-compressed files are both read.
  static std::unique_ptr<FontFace> Open(const std::string& path, std::string* error);
  // The file of an installed family, "" when fontconfig knows no such family
  // (its nearest substitute does not count).
  static std::string FindFamily(const std::string& family);
  // For each file name (no folder), the installed font file of that name that
  // fontconfig lists, "" where it lists none; bitmap fonts are often left out
  // of its lists. One listing serves all the names.
  static std::vector<std::string> FindFiles(const std::vector<std::string>& fileNames);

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

 private:
  struct Native;
  explicit FontFace(std::unique_ptr<Native> native);
  std::unique_ptr<Native> native_;
};

}  // namespace platform
