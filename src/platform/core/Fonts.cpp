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
constexpr int kDotFaceMaxHeight = 12;   // and still loses marks and strokes up to here

// Where an outline face comes from and what to install when it is missing.
struct FaceSource {
  const char* environmentVariable;
  const char* defaultFamily;
  const char* debianPackage;
};
constexpr FaceSource kLargeSource = {"POMURU_FONT", "IPAGothic", "fonts-ipafont-gothic"};
constexpr FaceSource kSmallSource = {"POMURU_SMALL_FONT", "MisakiGothic", "fonts-misaki"};

// The 12-dot bitmap faces, numbered by JIS codes: half-width (JIS X 0201)
// and full-width (JIS X 0208), each regular and bold.
constexpr const char* kDotFolder = "/usr/share/fonts/X11/misc/";
// In [wide][bold] order.
const std::vector<std::string> kDotFiles = {"shnm6x12r.pcf.gz", "shnm6x12rb.pcf.gz",
                                            "shnmk12.pcf.gz", "shnmk12b.pcf.gz"};

// The faces by the cell heights they serve; also the face part of a glyph key.
enum Tier { kLargeTier, kSmallTier, kDotTier };

const char* Setting(const FaceSource& source) {
  const char* setting = std::getenv(source.environmentVariable);
  return (setting && *setting) ? setting : nullptr;
}

std::unique_ptr<FontFace> LoadFace(const FaceSource& source, std::string* error) {
  const char* setting = Setting(source);
  const std::string wanted = setting ? setting : source.defaultFamily;
  const bool isPath = wanted.find('/') != std::string::npos;
  const std::string path = isPath ? wanted : FontFace::FindFamily(wanted);
  std::string reason;
  std::unique_ptr<FontFace> face = path.empty() ? nullptr : FontFace::Open(path, &reason);
  if (face) return face;
  if (reason.empty()) reason = "the font \"" + wanted + "\" is not installed";
  *error = "Cannot load a font: " + reason +
           (setting ? std::string(" (set by ") + source.environmentVariable + ")" : std::string()) +
           ". Install the Debian package " + source.debianPackage + ".";
  return nullptr;
}

// fontconfig usually leaves bitmap fonts out, so the package's folder backs it
// up; found is where fontconfig has the file, "" for nowhere.
std::unique_ptr<FontFace> LoadDotFace(const std::string& fileName, const std::string& found) {
  return FontFace::Open(found.empty() ? kDotFolder + fileName : found, nullptr);
}

struct FontRecord {
  int cellHeight;
  bool bold;
};

// The face that draws one character, and how.
struct FaceChoice {
  FontFace* face = nullptr;
  bool jisCodes = false;  // the face numbers characters by JIS code, not Unicode
  bool overstrike = false;
};

class FontSystem {
 public:
  bool Reload(std::string* message) {
    glyphs_.Clear();
    ForgetLastText();
    std::string errors;
    auto note = [&](const std::string& error) {
      if (!error.empty()) errors += (errors.empty() ? "" : "\n") + error;
    };
    std::string error;
    large_ = LoadFace(kLargeSource, &error);
    note(error);
    error.clear();
    small_ = LoadFace(kSmallSource, &error);
    note(error);
    // A face chosen by POMURU_FONT serves the 12-dot sizes as well.
    const bool useDotFaces = Setting(kLargeSource) == nullptr;
    // Without all four (xfonts-shinonome is only recommended) the large face
    // draws these sizes too.
    const std::vector<std::string> found =
        useDotFaces ? FontFace::FindFiles(kDotFiles) : std::vector<std::string>(kDotFiles.size());
    dotReady_ = useDotFaces;
    for (std::size_t i = 0; i < kDotFiles.size(); ++i) {
      std::unique_ptr<FontFace>& face = dot_[i / 2][i % 2];
      face = useDotFaces ? LoadDotFace(kDotFiles[i], found[i]) : nullptr;
      dotReady_ = dotReady_ && face != nullptr;
    }
    loaded_ = true;
    if (message) *message = errors;
    return errors.empty();
  }

  Tier TierFor(int cellHeight) {
    if (!loaded_) Reload(nullptr);
    if (cellHeight <= kSmallFaceMaxHeight) return kSmallTier;
    if (dotReady_ && cellHeight <= kDotFaceMaxHeight) return kDotTier;
    return kLargeTier;
  }
  bool HasFaces(int cellHeight) {
    switch (TierFor(cellHeight)) {
      case kSmallTier:
        return small_ != nullptr;
      case kDotTier:
        return dotReady_;
      case kLargeTier:
        break;
    }
    return large_ != nullptr;
  }

  // The 12-dot faces lack a few characters (the symbols of code page 932's
  // own rows); the large face draws those.
  FaceChoice FaceFor(const FontRecord& record, bool wide, char32_t jisCode) {
    const Tier tier = TierFor(record.cellHeight);
    if (tier == kSmallTier) return FaceChoice{small_.get(), false, record.bold};
    if (tier == kDotTier) {
      FontFace* dot = dot_[wide][record.bold].get();
      if (dot->HasGlyph(jisCode)) return FaceChoice{dot, true, false};
    }
    return FaceChoice{large_.get(), false, record.bold};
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
  std::unique_ptr<FontFace> large_;
  std::unique_ptr<FontFace> small_;
  std::unique_ptr<FontFace> dot_[2][2];  // [wide][bold]
  bool dotReady_ = false;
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

// The character's number in a JIS-coded face: a one-byte character keeps its
// byte (JIS X 0201), a two-byte one becomes its JIS X 0208 row and cell.
char32_t JisCodeOf(std::string_view bytes) {
  if (bytes.size() != 2) return static_cast<unsigned char>(bytes[0]);
  return ShiftJisToJis(static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1]));
}

bool IsControl(std::string_view bytes) {
  return bytes.size() == 1 && static_cast<unsigned char>(bytes[0]) < 0x20;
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
      const MonoGlyph& glyph = system.Glyphs().Get(key, [&] {
        const char32_t jisCode = JisCodeOf(c.bytes);
        const FaceChoice choice = system.FaceFor(record, c.bytes.size() == 2, jisCode);
        if (choice.face == nullptr) return MonoGlyph();
        const char32_t code = choice.jisCodes ? jisCode : FirstCodepoint(FromShiftJis(c.bytes));
        return choice.face->Render(code, c.advance, record.cellHeight, choice.overstrike);
      });
      placed.push_back(PlacedGlyph{&glyph, cellX});
    }
    cellX += c.advance;
  });
  return system.LastGlyphs();
}

bool CheckFonts(std::string* message) { return System().Reload(message); }

}  // namespace platform
