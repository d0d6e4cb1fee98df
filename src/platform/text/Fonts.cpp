#include "platform/text/Fonts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/text/DotFaces.h"
#include "platform/text/FontFace.h"
#include "platform/text/GlyphCache.h"
#include "platform/text/InstalledFonts.h"
#include "platform/text/ShiftJis.h"

namespace platform {
namespace {

constexpr int kMaxCellHeight = 256;
constexpr int kSmallFaceDotSize = 8;  // Misaki's own size
// Misaki draws up to here: IPAGothic is unreadable at these sizes, and the
// 10-dot faces' kanji need ten rows.
constexpr int kSmallFaceMaxHeight = 9;

// Where an outline face comes from and what to install when it is missing.
struct FaceSource {
  const char* environmentVariable;
  const char* defaultFamily;
  const char* packagePath;  // the default family's file, tried before fontconfig
  const char* debianPackage;
};
constexpr FaceSource kLargeSource = {"POMURU_FONT", "IPAGothic",
                                     "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                                     "fonts-ipafont-gothic"};
constexpr FaceSource kSmallSource = {"POMURU_SMALL_FONT", "MisakiGothic",
                                     "/usr/share/fonts/truetype/misaki/misaki_gothic.ttf",
                                     "fonts-misaki"};

// A 10-pixel cell is a row shorter than the 10-dot faces' strike: the kanji
// keep their top row, the Latin letters their descenders.
constexpr DotFaceFiles kTenDotFiles = {10,
                                       11,
                                       {"mplus_j10r-jisx0201.pcf.gz", "mplus_j10b-jisx0201.pcf.gz",
                                        "mplus_j10r.pcf.gz", "mplus_j10b.pcf.gz"},
                                       StrikeCut::kTopRows,
                                       StrikeCut::kBottomRows};
constexpr DotFaceFiles kTwelveDotFiles = {
    12,
    12,
    {"shnm6x12r.pcf.gz", "shnm6x12rb.pcf.gz", "shnmk12.pcf.gz", "shnmk12b.pcf.gz"},
    StrikeCut::kBottomRows,
    StrikeCut::kBottomRows};

// The faces by the cell heights they serve; also the face part of a glyph key.
enum Tier { kLargeTier, kSmallTier, kTwelveDotTier, kTenDotTier };

const char* Setting(const FaceSource& source) {
  const char* setting = std::getenv(source.environmentVariable);
  return (setting && *setting) ? setting : nullptr;
}

std::unique_ptr<FontFace> LoadFace(const FaceSource& source, std::string* error) {
  const char* setting = Setting(source);
  const std::string wanted = setting ? setting : source.defaultFamily;
  std::string reason;
  std::unique_ptr<FontFace> face;
  if (wanted.find('/') != std::string::npos) {
    face = FontFace::Open(wanted, &reason);
  } else {
    if (!setting) face = FontFace::Open(source.packagePath, nullptr);
    const std::string path = face ? std::string() : FindFamilyFile(wanted);
    if (!path.empty()) face = FontFace::Open(path, &reason);
  }
  if (face) return face;
  if (reason.empty()) reason = "the font \"" + wanted + "\" is not installed";
  *error = "Cannot load a font: " + reason +
           (setting ? std::string(" (set by ") + source.environmentVariable + ")" : std::string()) +
           ". Install the Debian package " + source.debianPackage + ".";
  return nullptr;
}

// An outline face loaded on first use; a failure is remembered until the
// next reload.
class LazyFace {
 public:
  explicit LazyFace(const FaceSource& source) : source_(source) {}
  FontFace* Get(std::string* error) {
    if (!loaded_) face_ = LoadFace(source_, &error_);
    loaded_ = true;
    if (error) *error = error_;
    return face_.get();
  }
  void Forget() {
    face_.reset();
    error_.clear();
    loaded_ = false;
  }

 private:
  const FaceSource& source_;
  std::unique_ptr<FontFace> face_;
  std::string error_;
  bool loaded_ = false;
};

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

// The character's number in a JIS-coded face: a one-byte character keeps its
// byte (JIS X 0201), a two-byte one becomes its JIS X 0208 row and cell.
char32_t JisCodeOf(std::string_view bytes) {
  if (bytes.size() != 2) return static_cast<unsigned char>(bytes[0]);
  return ShiftJisToJis(static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1]));
}

char32_t UnicodeOf(std::string_view bytes) { return FirstCodepoint(FromShiftJis(bytes)); }

bool IsControl(std::string_view bytes) {
  return bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) < 0x20;
}

struct FontRecord {
  int cellHeight;
  bool bold;
};

class FontSystem {
 public:
  // Forgets every face and looks for the dot faces' files; the faces load
  // when first drawn.
  void Reload() {
    glyphs_.Clear();
    ForgetLastText();
    large_.Forget();
    small_.Forget();
    tenDot_.Forget();
    twelveDot_.Forget();
    // A face chosen by POMURU_FONT serves the dot sizes as well. Without all
    // four files of a set (the X font packages are only recommended) the
    // large face draws its sizes too.
    if (Setting(kLargeSource) == nullptr) {
      tenDot_.Find();
      twelveDot_.Find();
    }
    loaded_ = true;
  }

  // Loads both outline faces; false, with what to install, when one is missing.
  bool CheckOutlineFaces(std::string* message) {
    std::string errors;
    for (LazyFace* face : {&large_, &small_}) {
      std::string error;
      face->Get(&error);
      if (!error.empty()) errors += (errors.empty() ? "" : "\n") + error;
    }
    if (message) *message = errors;
    return errors.empty();
  }

  Tier TierFor(int cellHeight) {
    if (!loaded_) Reload();
    if (cellHeight <= kSmallFaceMaxHeight) return kSmallTier;
    if (tenDot_.Serves(cellHeight)) return kTenDotTier;
    if (twelveDot_.Serves(cellHeight)) return kTwelveDotTier;
    return kLargeTier;
  }
  bool HasFaces(int cellHeight) {
    switch (TierFor(cellHeight)) {
      case kSmallTier:
        return small_.Get(nullptr) != nullptr;
      case kTenDotTier:
      case kTwelveDotTier:
        return true;
      case kLargeTier:
        break;
    }
    return large_.Get(nullptr) != nullptr;
  }

  // The dot faces lack a few characters (the symbols of code page 932's own
  // rows) and the 10-dot ones have brackets a row taller than a 10-pixel
  // cell; the large face draws those.
  MonoGlyph RenderCharacter(const FontRecord& record, std::string_view bytes, int advance) {
    const Tier tier = TierFor(record.cellHeight);
    if (tier == kSmallTier) return RenderSmall(record, bytes, advance);
    if (tier != kLargeTier) {
      DotFaces& dots = tier == kTenDotTier ? tenDot_ : twelveDot_;
      const bool wide = bytes.size() == 2;
      const char32_t jisCode = JisCodeOf(bytes);
      FontFace* face = dots.Face(wide, record.bold);
      if (face && face->HasGlyph(jisCode)) {
        std::optional<MonoGlyph> glyph =
            face->RenderWhole(jisCode, advance, record.cellHeight, dots.Cut(wide));
        if (glyph) return std::move(*glyph);
      }
    }
    FontFace* large = large_.Get(nullptr);
    if (large == nullptr) return MonoGlyph();
    return large->Render(UnicodeOf(bytes), advance, record.cellHeight, record.bold);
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
  LazyFace large_{kLargeSource};
  LazyFace small_{kSmallSource};
  DotFaces tenDot_{kTenDotFiles};
  DotFaces twelveDot_{kTwelveDotFiles};
  std::unordered_map<FontHandle, FontRecord> fonts_;
  FontHandle nextHandle_ = 1;
  GlyphCache glyphs_;
  FontHandle lastFont_ = 0;
  std::string lastText_;
  std::vector<PlacedGlyph> lastGlyphs_;

  // Misaki draws at most its own 8 dots: a 9-pixel cell gets its 8-dot
  // glyph, with a row and column to spare.
  MonoGlyph RenderSmall(const FontRecord& record, std::string_view bytes, int advance) {
    FontFace* small = small_.Get(nullptr);
    if (small == nullptr) return MonoGlyph();
    const int size = std::min(record.cellHeight, kSmallFaceDotSize);
    const int width = size == record.cellHeight ? advance : (bytes.size() == 2 ? size : size / 2);
    return small->Render(UnicodeOf(bytes), width, size, record.bold);
  }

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

}  // namespace

FontHandle CreateFont(int cellHeight, int weight) {
  if (cellHeight < 1 || cellHeight > kMaxCellHeight) return 0;
  if (!System().HasFaces(cellHeight)) return 0;
  return System().Add(FontRecord{cellHeight, weight >= kFontWeightBold});
}

void DeleteFont(FontHandle font) { System().Remove(font); }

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
  std::vector<PlacedGlyph>& placed = system.StartText(font, sjis);
  const GlyphKey base{system.TierFor(record.cellHeight), record.cellHeight, record.bold, 0};
  int cellX = 0;
  WalkCharacters(sjis, record.cellHeight, [&](const Character& c) {
    if (!IsControl(c.bytes)) {
      GlyphKey key = base;
      key.code = CodeOf(c.bytes);
      const MonoGlyph& glyph = system.Glyphs().Get(
          key, [&] { return system.RenderCharacter(record, c.bytes, c.advance); });
      placed.push_back(PlacedGlyph{&glyph, cellX});
    }
    cellX += c.advance;
  });
  return system.LastGlyphs();
}

bool CheckFonts(std::string* message) {
  System().Reload();
  return System().CheckOutlineFaces(message);
}

}  // namespace platform
