#include "platform/core/Fonts.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/FontFace.h"
#include "platform/core/GlyphCache.h"
#include "platform/core/ShiftJis.h"

namespace platform {
namespace {

constexpr int kMaxCellHeight = 256;
constexpr int kSmallFaceMaxHeight = 8;  // IPAGothic is unreadable at this size and below

// Where one of the two faces comes from and what to install when it is missing.
struct FaceSource {
  const char* environmentVariable;
  const char* defaultFamily;
  const char* debianPackage;
};
constexpr FaceSource kFaceSources[] = {
    {"POMURU_FONT", "IPAGothic", "fonts-ipafont-gothic"},
    {"POMURU_SMALL_FONT", "MisakiGothic", "fonts-misaki"},
};
constexpr int kLargeFace = 0;
constexpr int kSmallFace = 1;

std::unique_ptr<FontFace> LoadFace(const FaceSource& source, std::string* error) {
  const char* setting = std::getenv(source.environmentVariable);
  const std::string wanted = (setting && *setting) ? setting : source.defaultFamily;
  const bool isPath = wanted.find('/') != std::string::npos;
  const std::string path = isPath ? wanted : FontFace::FindFamily(wanted);
  std::string reason;
  std::unique_ptr<FontFace> face = path.empty() ? nullptr : FontFace::Open(path, &reason);
  if (face) return face;
  if (reason.empty()) reason = "the font \"" + wanted + "\" is not installed";
  *error = "Cannot load a font: " + reason +
           (setting && *setting ? std::string(" (set by ") + source.environmentVariable + ")"
                                : std::string()) +
           ". Install the Debian package " + source.debianPackage + ".";
  return nullptr;
}

struct FontRecord {
  int cellHeight;
  bool bold;
};

class FontSystem {
 public:
  bool Reload(std::string* message) {
    glyphs_.Clear();
    ForgetLastText();
    std::string errors;
    for (int i = 0; i < 2; ++i) {
      std::string error;
      faces_[i] = LoadFace(kFaceSources[i], &error);
      if (!faces_[i]) errors += (errors.empty() ? "" : "\n") + error;
    }
    loaded_ = true;
    if (message) *message = errors;
    return errors.empty();
  }

  FontFace* FaceFor(int cellHeight) {
    if (!loaded_) Reload(nullptr);
    return faces_[FaceIndex(cellHeight)].get();
  }
  static int FaceIndex(int cellHeight) {
    return cellHeight <= kSmallFaceMaxHeight ? kSmallFace : kLargeFace;
  }

  FontHandle Add(FontRecord record) {
    const FontHandle handle = nextHandle_++;
    fonts_.emplace(handle, record);
    return handle;
  }
  void Remove(FontHandle font) {
    fonts_.erase(font);
    ForgetLastText();
  }
  const FontRecord* Find(FontHandle font) const {
    auto it = fonts_.find(font);
    return it == fonts_.end() ? nullptr : &it->second;
  }
  std::size_t Count() const { return fonts_.size(); }
  GlyphCache& Glyphs() { return glyphs_; }

  // The last text laid out, with its glyphs.
  bool IsLastText(FontHandle font, std::string_view sjis) const {
    return font == lastFont_ && sjis == lastText_;
  }
  std::vector<PlacedGlyph>& StartText(FontHandle font, std::string_view sjis) {
    lastFont_ = font;
    lastText_.assign(sjis);
    lastGlyphs_.clear();
    return lastGlyphs_;
  }
  std::span<const PlacedGlyph> LastGlyphs() const { return lastGlyphs_; }

 private:
  bool loaded_ = false;
  std::unique_ptr<FontFace> faces_[2];
  std::unordered_map<FontHandle, FontRecord> fonts_;
  FontHandle nextHandle_ = 1;
  GlyphCache glyphs_;
  FontHandle lastFont_ = 0;
  std::string lastText_;
  std::vector<PlacedGlyph> lastGlyphs_;

  void ForgetLastText() {
    lastFont_ = 0;
    lastText_.clear();
    lastGlyphs_.clear();
  }
};

FontSystem& System() {
  static FontSystem system;
  return system;
}

// One character of Shift-JIS text: its bytes and its cell width.
struct Character {
  std::string_view bytes;
  int advance;
};

// Calls step for each character; a lead byte at the very end is one byte wide.
template <typename Step>
void WalkCharacters(std::string_view sjis, int cellHeight, Step step) {
  std::size_t i = 0;
  while (i < sjis.size()) {
    const bool wide =
        IsShiftJisLeadByte(static_cast<unsigned char>(sjis[i])) && i + 1 < sjis.size();
    const std::size_t length = wide ? 2 : 1;
    step(Character{sjis.substr(i, length), wide ? cellHeight : cellHeight / 2});
    i += length;
  }
}

char32_t FirstCodepoint(const std::string& utf8) {
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  if (n == 0) return 0;
  if (s[0] < 0x80) return s[0];
  if (s[0] >= 0xF0 && n >= 4)
    return (char32_t(s[0] & 0x07) << 18) | (char32_t(s[1] & 0x3F) << 12) |
           (char32_t(s[2] & 0x3F) << 6) | char32_t(s[3] & 0x3F);
  if (s[0] >= 0xE0 && n >= 3)
    return (char32_t(s[0] & 0x0F) << 12) | (char32_t(s[1] & 0x3F) << 6) | char32_t(s[2] & 0x3F);
  if (s[0] >= 0xC0 && n >= 2) return (char32_t(s[0] & 0x1F) << 6) | char32_t(s[1] & 0x3F);
  return 0;
}

std::uint16_t CodeOf(std::string_view bytes) {
  std::uint16_t code = 0;
  for (char b : bytes) code = static_cast<std::uint16_t>(code << 8 | static_cast<unsigned char>(b));
  return code;
}

bool IsControl(std::string_view bytes) {
  return bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) < 0x20;
}

}  // namespace

FontHandle CreateFont(int cellHeight, int weight) {
  if (cellHeight < 1 || cellHeight > kMaxCellHeight) return 0;
  if (System().FaceFor(cellHeight) == nullptr) return 0;
  return System().Add(FontRecord{cellHeight, weight >= kFontWeightBold});
}

void DeleteFont(FontHandle font) { System().Remove(font); }

std::size_t LiveFontCount() { return System().Count(); }

int FontCellHeight(FontHandle font) {
  const FontRecord* record = System().Find(font);
  return record ? record->cellHeight : 0;
}

int TextWidth(FontHandle font, std::string_view sjis) {
  const FontRecord* record = System().Find(font);
  if (record == nullptr) return 0;
  int width = 0;
  WalkCharacters(sjis, record->cellHeight, [&](const Character& c) { width += c.advance; });
  return width;
}

std::span<const PlacedGlyph> GlyphsOf(FontHandle font, std::string_view sjis) {
  FontSystem& system = System();
  if (system.IsLastText(font, sjis)) return system.LastGlyphs();
  const FontRecord* found = system.Find(font);
  if (found == nullptr) return {};
  const FontRecord record = *found;
  FontFace* face = system.FaceFor(record.cellHeight);
  std::vector<PlacedGlyph>& placed = system.StartText(font, sjis);
  const GlyphKey base{FontSystem::FaceIndex(record.cellHeight), record.cellHeight, record.bold, 0};
  int cellX = 0;
  WalkCharacters(sjis, record.cellHeight, [&](const Character& c) {
    if (face && !IsControl(c.bytes)) {
      GlyphKey key = base;
      key.code = CodeOf(c.bytes);
      const MonoGlyph& glyph = system.Glyphs().Get(key, [&] {
        return face->Render(FirstCodepoint(FromShiftJis(c.bytes)), c.advance, record.cellHeight,
                            record.bold);
      });
      placed.push_back(PlacedGlyph{&glyph, cellX});
    }
    cellX += c.advance;
  });
  return system.LastGlyphs();
}

bool CheckFonts(std::string* message) { return System().Reload(message); }

}  // namespace platform
