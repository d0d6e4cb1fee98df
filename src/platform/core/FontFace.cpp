#include "platform/core/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

struct FontFace::Native {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Native() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

namespace {

// Ink of a rendered FreeType bitmap at (x, y); gray strikes count from half.
bool InkAt(const FT_Bitmap& bitmap, int x, int y) {
  const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x / 8] >> (7 - x % 8)) & 1;
  if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) return row[x] >= 128;
  return false;
}

// The slot's bitmap as a glyph placed in the cell, not yet cropped.
MonoGlyph FromSlot(FT_GlyphSlot slot, int baseline) {
  const FT_Bitmap& bitmap = slot->bitmap;
  MonoGlyph glyph;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.offsetX = slot->bitmap_left;
  glyph.offsetY = baseline - slot->bitmap_top;
  glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] = InkAt(bitmap, x, y);
    }
  }
  return glyph;
}

// Ink ORed with itself one pixel to the right, one column wider.
MonoGlyph Overstrike(const MonoGlyph& in) {
  MonoGlyph out = in;
  out.width = in.width + 1;
  out.coverage.assign(static_cast<std::size_t>(out.width) * out.height, 0);
  for (int y = 0; y < in.height; ++y) {
    for (int x = 0; x < in.width; ++x) {
      if (!in.coverage[static_cast<std::size_t>(y) * in.width + x]) continue;
      out.coverage[static_cast<std::size_t>(y) * out.width + x] = 1;
      out.coverage[static_cast<std::size_t>(y) * out.width + x + 1] = 1;
    }
  }
  return out;
}

// The part of the glyph that lies in the cell (0, 0) to (cellWidth, cellHeight).
MonoGlyph CropToCell(const MonoGlyph& in, int cellWidth, int cellHeight) {
  const int left = std::max(0, -in.offsetX);
  const int top = std::max(0, -in.offsetY);
  const int right = std::min(in.width, cellWidth - in.offsetX);
  const int bottom = std::min(in.height, cellHeight - in.offsetY);
  MonoGlyph out;
  if (right <= left || bottom <= top) return out;
  out.width = right - left;
  out.height = bottom - top;
  out.offsetX = in.offsetX + left;
  out.offsetY = in.offsetY + top;
  out.coverage.reserve(static_cast<std::size_t>(out.width) * out.height);
  for (int y = top; y < bottom; ++y) {
    const auto row = in.coverage.begin() + static_cast<std::ptrdiff_t>(y) * in.width;
    out.coverage.insert(out.coverage.end(), row + left, row + right);
  }
  return out;
}

// Pixels from the cell's top to the baseline: the ascender's share of the
// face's ascender-to-descender height, rounded down so that low marks such as
// a full-width low line keep a row below the baseline.
int Baseline(FT_Face face, int cellHeight) {
  const long ascender = face->ascender;
  const long span = face->ascender - face->descender;
  if (span <= 0) return cellHeight;
  return static_cast<int>(ascender * cellHeight / span);
}

// A family name as fontconfig compares them: without blanks, ASCII case folded.
std::string FoldedName(const char* name) {
  std::string folded;
  for (; *name; ++name) {
    if (*name == ' ') continue;
    folded += (*name >= 'A' && *name <= 'Z') ? static_cast<char>(*name - 'A' + 'a') : *name;
  }
  return folded;
}

bool FamilyMatches(FcPattern* font, const std::string& family) {
  const std::string wanted = FoldedName(family.c_str());
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FoldedName(reinterpret_cast<const char*>(name)) == wanted) return true;
  }
  return false;
}

}  // namespace

FontFace::FontFace(std::unique_ptr<Native> native) : native_(std::move(native)) {}

FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, std::string* error) {
  auto native = std::make_unique<Native>();
  if (FT_Init_FreeType(&native->library) != 0) {
    native->library = nullptr;
    if (error) *error = "FreeType could not start";
    return nullptr;
  }
  if (path.empty() || FT_New_Face(native->library, path.c_str(), 0, &native->face) != 0) {
    native->face = nullptr;
    if (error) *error = "cannot open the font file \"" + path + "\"";
    return nullptr;
  }
  return std::unique_ptr<FontFace>(new FontFace(std::move(native)));
}

std::string FontFace::FindFamily(const std::string& family) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return std::string();
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  std::string path;
  if (pattern != nullptr) {
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* font = FcFontMatch(config, pattern, &result);
    FcChar8* file = nullptr;
    if (font && FamilyMatches(font, family) &&
        FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
      path = reinterpret_cast<const char*>(file);
    }
    if (font) FcPatternDestroy(font);
    FcPatternDestroy(pattern);
  }
  FcConfigDestroy(config);
  return path;
}

MonoGlyph FontFace::Render(char32_t codepoint, int cellWidth, int cellHeight, bool bold) {
  FT_Face face = native_->face;
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(cellHeight)) != 0) return MonoGlyph();
  const FT_UInt index = FT_Get_Char_Index(face, codepoint);
  if (index == 0) return MonoGlyph();  // not in the face: draw nothing rather than a box
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0) return MonoGlyph();
  if (face->glyph->format != FT_GLYPH_FORMAT_BITMAP &&
      FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) {
    return MonoGlyph();
  }
  MonoGlyph glyph = FromSlot(face->glyph, Baseline(face, cellHeight));
  if (bold) glyph = Overstrike(glyph);
  glyph = CropToCell(glyph, cellWidth, cellHeight);
  FindInkRuns(glyph);
  return glyph;
}

}  // namespace platform
