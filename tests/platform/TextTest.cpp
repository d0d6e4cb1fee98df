#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/window/DrawingContext.h"
#include "platform/text/FontFace.h"
#include "platform/text/Fonts.h"
#include "platform/text/ShiftJis.h"

namespace {

using platform::FontHandle;
using platform::MakeColour;
using platform::Rect;
using platform::Region;
using platform::Sjis;
using platform::Surface;

// Ink and paper are compared as whole colours, so a blended edge pixel or a swapped channel
// matches neither of them and InkOf reports it.
constexpr platform::Colour kInk = MakeColour(0x12, 0xA0, 0xFE);
constexpr platform::Colour kPaper = MakeColour(1, 2, 3);

// A font for the test's lifetime.
class ScopedFont {
 public:
  // CreateFont gives 0 when its face cannot be used, so a test that depends on the font checks
  // get() first.
  ScopedFont(int height, int weight) : font_(platform::CreateFont(height, weight)) {}
  ~ScopedFont() { platform::DeleteFont(font_); }
  FontHandle get() const { return font_; }

 private:
  FontHandle font_;
};

struct Ink {
  int pixels = 0;
  // The box starts inside out so that the first ink pixel replaces all four edges through min and
  // max. With no ink it stays that way, so look at pixels before trusting bounds.
  Rect bounds{1 << 20, 1 << 20, -1, -1};
  bool otherColours = false;
};

Ink InkOf(const Surface& s) {
  Ink ink;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      const platform::Colour c = s.PixelAt(x, y);
      if (c == kPaper) continue;
      // A foreign colour still counts as ink and still widens the box; the flag is kept apart so a
      // test can report it separately.
      if (c != kInk) ink.otherColours = true;
      ++ink.pixels;
      // Right and bottom are exclusive: a single ink pixel at (3, 4) gives {3, 4, 4, 5}.
      ink.bounds = Rect{std::min(ink.bounds.left, x), std::min(ink.bounds.top, y),
                        std::max(ink.bounds.right, x + 1), std::max(ink.bounds.bottom, y + 1)};
    }
  }
  return ink;
}

// The text drawn at (x, y) on paper of w x h, clipped to clip.
Surface Draw(FontHandle font, const char* sjis, int x, int y, int w, int h, Rect clip) {
  Surface s(w, h);
  // The background covers the whole surface whatever the clip is, because InkOf takes everything
  // that is not paper for ink.
  s.FillSolid(s.Bounds(), kPaper, Region::FromRect(s.Bounds()));
  // The clip may be larger than the surface; several callers pass an oversized one so that it cuts
  // nothing.
  platform::DrawingContext dc(s, Region::FromRect(clip));
  dc.SelectFont(font);
  dc.SetTextColour(kInk);
  dc.TextOut(x, y, sjis);
  return s;
}

// The expected width is the number of Shift-JIS bytes times half the height. "リカ 12" is 2 + 2 + 1
// + 1 + 1 = 7 bytes, so at height 12 it is 7 x 6 = 42.
TEST(Text, WidthIsHalfTheHeightPerByte) {
  struct Case {
    int height;
    const char* utf8;
    int width;
  };
  const Case cases[] = {
      {12, "ab", 12},      {12, "リカ", 24}, {12, "ｱｲ", 12}, {12, "リカ 12", 42}, {8, "ab", 8},
      {8, "元気です", 32}, {16, "A元", 24},  {36, "元", 36}, {12, "", 0},         {10, "x", 5},
  };
  for (const Case& c : cases) {
    ScopedFont font(c.height, platform::kFontWeightNormal);
    ASSERT_NE(font.get(), 0u) << c.height;
    EXPECT_EQ(platform::TextWidth(font.get(), Sjis(c.utf8)), c.width) << c.utf8 << " " << c.height;
  }
  ScopedFont font(12, platform::kFontWeightNormal);
  // A lead byte with nothing after it is one half-width cell.
  EXPECT_EQ(platform::TextWidth(font.get(), "a\x83"), 12);
  // Measuring with handle 0 yields zero rather than failing.
  EXPECT_EQ(platform::TextWidth(0, "ab"), 0);
}

TEST(Text, GlyphCellsFollowOneAnotherByteByByte) {
  ScopedFont font(12, platform::kFontWeightNormal);
  std::vector<int> cells;
  platform::ForEachGlyph(font.get(), Sjis("aリb　c"),
                         [&](const platform::MonoGlyph&, int cellX) { cells.push_back(cellX); });
  // One-byte characters advance 6 and two-byte ones 12: a at 0, リ at 6, b at 18, the wide blank at
  // 24 and c at 36. The blank is reported as a glyph too, although it shows no ink.
  EXPECT_EQ(cells, (std::vector<int>{0, 6, 18, 24, 36}));
}

// Every character's ink lies inside its own cell, in the exact text colour.
TEST(Text, InkStaysInsideTheCharacterCell) {
  const char* samples[] = {"A", "g", "W", "|", "_", "リ", "元", "気", "ｱ", "ﾟ", "。", "＿", "Ｗ"};
  for (int height : {8, 10, 12, 16, 36}) {
    for (int weight : {platform::kFontWeightNormal, platform::kFontWeightBold}) {
      ScopedFont font(height, weight);
      ASSERT_NE(font.get(), 0u);
      for (const char* utf8 : samples) {
        const char* sjis = Sjis(utf8);
        const int advance = platform::TextWidth(font.get(), sjis);
        // The surface leaves 10 pixels free at both sides and 7 above and below, and the clip is
        // far larger, so ink that leaves its cell is seen instead of cut off. For "A" at height 12
        // the advance is 6, the surface is 26 x 26 and ink has to stay within x 10 to 15 and y 7
        // to 18.
        const Surface s =
            Draw(font.get(), sjis, 10, 7, advance + 20, height + 14, Rect{0, 0, 999, 999});
        const Ink ink = InkOf(s);
        const std::string what =
            std::string(utf8) + " h" + std::to_string(height) + " w" + std::to_string(weight);
        EXPECT_GT(ink.pixels, 0) << what;
        EXPECT_FALSE(ink.otherColours) << what;
        // Without ink the box still holds its starting values, which would pass all four checks
        // below and prove nothing.
        if (ink.pixels == 0) continue;
        EXPECT_GE(ink.bounds.left, 10) << what;
        EXPECT_GE(ink.bounds.top, 7) << what;
        EXPECT_LE(ink.bounds.right, 10 + advance) << what;
        EXPECT_LE(ink.bounds.bottom, 7 + height) << what;
      }
    }
  }
}

TEST(Text, CapitalsSitOnACommonBaselineWithDescendersBelow) {
  ScopedFont font(12, platform::kFontWeightNormal);
  const Ink capital = InkOf(Draw(font.get(), "H", 0, 0, 6, 12, Rect{0, 0, 6, 12}));
  const Ink descender = InkOf(Draw(font.get(), "g", 0, 0, 6, 12, Rect{0, 0, 6, 12}));
  // Both letters are drawn at the same origin, so a larger bottom edge means that g reaches lower
  // than H.
  EXPECT_GT(descender.bounds.bottom, capital.bounds.bottom);
  EXPECT_LE(capital.bounds.top, 3);  // capitals fill most of the cell
}

TEST(Text, NothingIsDrawnOutsideTheClip) {
  ScopedFont font(12, platform::kFontWeightNormal);
  const char* text = Sjis("元気です");
  const Ink whole = InkOf(Draw(font.get(), text, 0, 0, 48, 12, Rect{0, 0, 48, 12}));
  // The clip cuts through characters instead of falling between them: cells are 12 wide, so it
  // starts one pixel into the second and ends six pixels into the third.
  const Ink clipped = InkOf(Draw(font.get(), text, 0, 0, 48, 12, Rect{13, 3, 30, 9}));
  EXPECT_GT(clipped.pixels, 0);
  EXPECT_LT(clipped.pixels, whole.pixels);
  EXPECT_GE(clipped.bounds.left, 13);
  EXPECT_GE(clipped.bounds.top, 3);
  EXPECT_LE(clipped.bounds.right, 30);
  EXPECT_LE(clipped.bounds.bottom, 9);
  // Text running off the surface on every side is cut, not wrapped.
  const Ink offEdges = InkOf(Draw(font.get(), text, -20, -6, 20, 8, Rect{0, 0, 99, 99}));
  EXPECT_GT(offEdges.pixels, 0);
}

TEST(Text, BoldHasMoreInkThanRegular) {
  for (int height : {8, 12, 16}) {
    ScopedFont regular(height, platform::kFontWeightNormal);
    ScopedFont bold(height, platform::kFontWeightBold);
    const char* text = Sjis("リカ元気 ab");
    // The regular font's width sizes both pictures, so the two weights are counted over the same
    // area.
    const int w = platform::TextWidth(regular.get(), text);
    const Ink thin = InkOf(Draw(regular.get(), text, 0, 0, w, height, Rect{0, 0, w, height}));
    const Ink thick = InkOf(Draw(bold.get(), text, 0, 0, w, height, Rect{0, 0, w, height}));
    EXPECT_GT(thick.pixels, thin.pixels) << height;
  }
}

// Where two characters drawn into the same cell differ.
std::vector<platform::Point> DifferingPixels(FontHandle font, const char* utf8a,
                                             const char* utf8b) {
  const int height = platform::FontCellHeight(font);
  // The first character sets the size of both pictures, so a pair should have equal widths. The
  // pairs used below are full-width, giving 12 x 12 at height 12.
  const int width = platform::TextWidth(font, Sjis(utf8a));
  const Rect cell{0, 0, width, height};
  const Surface a = Draw(font, Sjis(utf8a), 0, 0, width, height, cell);
  const Surface b = Draw(font, Sjis(utf8b), 0, 0, width, height, cell);
  std::vector<platform::Point> differing;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (a.PixelAt(x, y) != b.PixelAt(x, y)) differing.push_back(platform::Point{x, y});
    }
  }
  return differing;
}

// At 12 pixels the marks and strokes that tell these characters apart survive,
// in both weights: the semi-voiced mark, the inside of 間, and the hollows of
// 0 and 。 that a blurred face fills in.
TEST(Text, TwelvePixelCharactersKeepWhatTellsThemApart) {
  for (int weight : {platform::kFontWeightNormal, platform::kFontWeightBold}) {
    ScopedFont font(12, weight);
    ASSERT_NE(font.get(), 0u);
    const std::string what = "weight " + std::to_string(weight);
    struct Pair {
      const char* a;
      const char* b;
      bool onlyTopRight;  // they differ in the mark at the cell's top right only
    };
    // The first three pairs differ in a small mark, so the place of the difference is checked as
    // well; for the kanji pairs the number of differing pixels is enough.
    const Pair pairs[] = {{"ぽ", "ほ", true},  {"ぼ", "ほ", true},  {"ぽ", "ぼ", true},
                          {"間", "同", false}, {"過", "適", false}, {"帰", "掃", false}};
    for (const Pair& pair : pairs) {
      const auto differing = DifferingPixels(font.get(), pair.a, pair.b);
      EXPECT_GE(differing.size(), 3u) << pair.a << pair.b << " " << what;
      if (!pair.onlyTopRight) continue;
      for (const platform::Point& p : differing) {
        // This is the top right quarter of the 12 x 12 cell, x 6 to 11 and y 0 to 5. A difference
        // elsewhere means the shared body of the two characters was drawn differently.
        EXPECT_TRUE(p.x >= 6 && p.y < 6)
            << pair.a << pair.b << " at " << p.x << "," << p.y << " " << what;
      }
    }
    // A hollow character leaves the middle of its ink box unpainted; θ does not.
    struct Hollow {
      const char* utf8;
      bool hollow;
    };
    // θ is the counterexample: its bar crosses the middle, which shows that the probe can also
    // find ink.
    for (const Hollow& c : {Hollow{"0", true}, Hollow{"。", true}, Hollow{"θ", false}}) {
      const int width = platform::TextWidth(font.get(), Sjis(c.utf8));
      const Surface s = Draw(font.get(), Sjis(c.utf8), 0, 0, width, 12, Rect{0, 0, width, 12});
      const Ink ink = InkOf(s);
      // This has to stop the test, because the starting bounds would put the middle far outside
      // the surface.
      ASSERT_GT(ink.pixels, 0) << c.utf8 << " " << what;
      // The right edge is exclusive, hence the - 1. Ink in columns 1 to 5 has left 1 and right 6,
      // and (1 + 6 - 1) / 2 = 3 is its centre; an even width rounds towards the left.
      const int middleX = (ink.bounds.left + ink.bounds.right - 1) / 2;
      const int middleY = (ink.bounds.top + ink.bounds.bottom - 1) / 2;
      EXPECT_EQ(s.PixelAt(middleX, middleY) == kPaper, c.hollow) << c.utf8 << " " << what;
    }
  }
}

// Code page 932's own symbols, which the 12-dot face lacks, come from the
// large face rather than leaving a gap.
TEST(Text, TwelvePixelCharactersMissingFromTheDotFaceStillShow) {
  for (int weight : {platform::kFontWeightNormal, platform::kFontWeightBold}) {
    ScopedFont font(12, weight);
    for (const char* utf8 : {"①", "㈱"}) {
      // Any ink passes; which face supplied it is not checked here.
      EXPECT_GT(InkOf(Draw(font.get(), Sjis(utf8), 0, 0, 12, 12, Rect{0, 0, 12, 12})).pixels, 0)
          << utf8 << " " << weight;
    }
  }
}

// The 12-dot face has a bold cut of its own: bold is not the regular ink
// smeared one pixel to the right, which is what closes small hollows.
TEST(Text, TwelvePixelBoldIsItsOwnCutNotAnOverstrike) {
  ScopedFont regular(12, platform::kFontWeightNormal);
  ScopedFont bold(12, platform::kFontWeightBold);
  for (const char* utf8 : {"ぽ", "間"}) {
    const char* sjis = Sjis(utf8);
    const int w = platform::TextWidth(regular.get(), sjis);
    const Surface thin = Draw(regular.get(), sjis, 0, 0, w, 12, Rect{0, 0, w, 12});
    const Surface thick = Draw(bold.get(), sjis, 0, 0, w, 12, Rect{0, 0, w, 12});
    bool differsFromOverstrike = false;
    for (int y = 0; y < 12; ++y) {
      for (int x = 0; x < w; ++x) {
        // Builds the overstrike from the regular picture: ink at x = 4 would darken columns 4 and
        // 5. Column 0 has no left neighbour to read.
        const bool smeared =
            thin.PixelAt(x, y) == kInk || (x > 0 && thin.PixelAt(x - 1, y) == kInk);
        // One mismatch in either direction, ink missing or ink added, is enough.
        if (smeared != (thick.PixelAt(x, y) == kInk)) differsFromOverstrike = true;
      }
    }
    EXPECT_TRUE(differsFromOverstrike) << utf8;
  }
}

// The characters of every kind a small text uses: all of ASCII and of the
// half-width katakana, the kana, common kanji and full-width forms.
std::vector<std::string> SmallTextSamples() {
  std::vector<std::string> samples;
  for (int b = 0x21; b <= 0x7E; ++b) samples.push_back(std::string(1, static_cast<char>(b)));
  for (int b = 0xA1; b <= 0xDF; ++b) samples.push_back(std::string(1, static_cast<char>(b)));
  const char* wide =
      "ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬねの"
      "はばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをん"
      "ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノ"
      "ハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴヵヶ"
      "日月間背元気情報体力減絶好調録目誕生成績難問補給勝負休講糖分練習飲食曜朝夜"
      "ＡＣＯＱＷｇｊｐｙ０９、。・ー～…「」『』＿（）【】｜";
  const std::string sjis = platform::ToShiftJis(wide);
  for (std::size_t i = 0; i + 1 < sjis.size(); i += 2) samples.push_back(sjis.substr(i, 2));
  return samples;
}

// Ink as rows of '#' and '.', cut to the ink's own box: the same picture
// wherever in its cell a glyph sits.
std::string InkPicture(const platform::MonoGlyph& glyph) {
  int left = glyph.width, top = glyph.height, right = 0, bottom = 0;
  auto inkAt = [&](int x, int y) {
    return glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] != 0;
  };
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      if (!inkAt(x, y)) continue;
      left = std::min(left, x), top = std::min(top, y);
      right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
    }
  }
  std::string picture;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) picture += inkAt(x, y) ? '#' : '.';
    picture += '\n';
  }
  return picture;
}

platform::MonoGlyph InkOfSurface(const Surface& s) {
  platform::MonoGlyph ink;
  ink.width = s.Width();
  ink.height = s.Height();
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) ink.coverage.push_back(s.PixelAt(x, y) == kInk);
  }
  return ink;
}

// The character drawn alone into its cell, with nothing drawn outside it.
std::string CellPicture(FontHandle font, const std::string& sjis) {
  const int height = platform::FontCellHeight(font);
  const int width = platform::TextWidth(font, sjis.c_str());
  const Rect cell{0, 0, width, height};
  return InkPicture(InkOfSurface(Draw(font, sjis.c_str(), 0, 0, width, height, cell)));
}

// At 10 and 11 pixels every character is the 10-dot face's own glyph with all
// of its ink: a 12-dot glyph cropped to the cell loses marks and top strokes.
// The few glyphs taller than a 10-pixel cell (brackets) come from the large
// face instead, and only need to show.
TEST(Text, TenAndElevenPixelCharactersAreTheTenDotGlyphsWhole) {
  const std::string folder = "/usr/share/fonts/X11/misc/";
  struct Face {
    int weight;
    const char* halfWidth;
    const char* fullWidth;
  };
  const Face faces[] = {
      {platform::kFontWeightNormal, "mplus_j10r-jisx0201.pcf.gz", "mplus_j10r.pcf.gz"},
      {platform::kFontWeightBold, "mplus_j10b-jisx0201.pcf.gz", "mplus_j10b.pcf.gz"}};
  const std::vector<std::string> samples = SmallTextSamples();
  for (const Face& face : faces) {
    const auto half = platform::FontFace::Open(folder + face.halfWidth, nullptr);
    const auto full = platform::FontFace::Open(folder + face.fullWidth, nullptr);
    if (!half || !full) GTEST_SKIP() << "xfonts-mplus is not installed";
    for (int height : {10, 11}) {
      ScopedFont font(height, face.weight);
      for (const std::string& sjis : samples) {
        const bool wide = sjis.size() == 2;
        const char32_t code = wide ? platform::ShiftJisToJis(static_cast<unsigned char>(sjis[0]),
                                                             static_cast<unsigned char>(sjis[1]))
                                   : static_cast<unsigned char>(sjis[0]);
        const std::string what = platform::FromShiftJis(sjis) + " h" + std::to_string(height) +
                                 " w" + std::to_string(face.weight);
        const platform::MonoGlyph whole = (wide ? full : half)->Render(code, 16, 16, false);
        const std::string drawn = CellPicture(font.get(), sjis);
        const int advance = wide ? height : height / 2;
        if (whole.height > height || whole.width > advance) {
          EXPECT_NE(drawn, "") << what;
          continue;
        }
        EXPECT_EQ(drawn, InkPicture(whole)) << what;
      }
    }
  }
}

// Misaki draws a 9-pixel cell with its own 8-dot glyphs.
TEST(Text, NinePixelCharactersAreTheEightDotGlyphsWhole) {
  for (int weight : {platform::kFontWeightNormal, platform::kFontWeightBold}) {
    ScopedFont nine(9, weight);
    ScopedFont eight(8, weight);
    for (const std::string& sjis : SmallTextSamples()) {
      EXPECT_EQ(CellPicture(nine.get(), sjis), CellPicture(eight.get(), sjis))
          << platform::FromShiftJis(sjis) << " w" << weight;
    }
  }
}

// The look-alikes of a cropped 10-pixel text stay apart; ぽ and ほ differ in
// the mark at the top right only.
TEST(Text, TenPixelCharactersKeepWhatTellsThemApart) {
  for (int weight : {platform::kFontWeightNormal, platform::kFontWeightBold}) {
    ScopedFont font(10, weight);
    ASSERT_NE(font.get(), 0u);
    struct Pair {
      const char* a;
      const char* b;
      bool onlyTopRight;
    };
    const Pair pairs[] = {{"C", "O", false},
                          {"g", "9", false},
                          {"ぽ", "ほ", true},
                          {"日", "月", false},
                          {"間", "背", false}};
    for (const Pair& pair : pairs) {
      const auto differing = DifferingPixels(font.get(), pair.a, pair.b);
      EXPECT_GE(differing.size(), 3u) << pair.a << pair.b << " weight " << weight;
      if (!pair.onlyTopRight) continue;
      for (const platform::Point& p : differing) {
        EXPECT_TRUE(p.x >= 5 && p.y < 5) << pair.a << pair.b << " at " << p.x << "," << p.y;
      }
    }
  }
}

TEST(Text, NoFontSelectedDrawsNothing) {
  // Handle 0 goes through the same SelectFont and TextOut calls as a real font and has to leave
  // the paper untouched.
  const Ink ink = InkOf(Draw(0, "abc", 0, 0, 20, 12, Rect{0, 0, 20, 12}));
  EXPECT_EQ(ink.pixels, 0);
}

// Runs CheckFonts with one variable set, then restores the installed faces.
class FontOverride : public ::testing::Test {
 protected:
  void TearDown() override {
    // Both variables go before CheckFonts runs, because that call is what picks the faces up
    // again. Otherwise later tests in this process would go on with the overridden ones.
    unsetenv("POMURU_FONT");
    unsetenv("POMURU_SMALL_FONT");
    std::string message;
    EXPECT_TRUE(platform::CheckFonts(&message)) << message;
  }
};

TEST_F(FontOverride, InstalledFacesPass) {
  // The starting text shows that a passing check overwrites the message instead of leaving it
  // alone.
  std::string message = "untouched";
  EXPECT_TRUE(platform::CheckFonts(&message));
  EXPECT_EQ(message, "");
}

TEST_F(FontOverride, AMissingFileNamesThePackageToInstall) {
  setenv("POMURU_FONT", "/nonexistent/bogus.ttf", 1);
  std::string message;
  EXPECT_FALSE(platform::CheckFonts(&message));
  EXPECT_NE(message.find("fonts-ipafont-gothic"), std::string::npos) << message;
  EXPECT_NE(message.find("/nonexistent/bogus.ttf"), std::string::npos) << message;
  EXPECT_NE(message.find("POMURU_FONT"), std::string::npos) << message;
  // The small face is still in order, so its package must not be named.
  EXPECT_EQ(message.find("fonts-misaki"), std::string::npos) << message;
  // The failed check leaves size 12 without a font, while size 8 draws on the small face and keeps
  // working.
  EXPECT_EQ(platform::CreateFont(12, platform::kFontWeightNormal), 0u);
  ScopedFont small(8, platform::kFontWeightNormal);  // the other face still works
  EXPECT_NE(small.get(), 0u);
}

TEST_F(FontOverride, AnUnknownFamilyIsNotReplacedByALookAlike) {
  // Fontconfig normally answers an unknown family with its nearest match, so the check has to
  // notice the substitution and fail.
  setenv("POMURU_SMALL_FONT", "No Such Family Anywhere", 1);
  std::string message;
  EXPECT_FALSE(platform::CheckFonts(&message));
  EXPECT_NE(message.find("fonts-misaki"), std::string::npos) << message;
  EXPECT_NE(message.find("No Such Family Anywhere"), std::string::npos) << message;
}

TEST_F(FontOverride, AFamilyOrAFileCanReplaceTheFace) {
  setenv("POMURU_FONT", "IPA Gothic", 1);  // blanks and case as fontconfig ignores them
  // Here the value is a path instead of a family name, and the test needs the font installed at
  // exactly this place.
  setenv("POMURU_SMALL_FONT", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", 1);
  std::string message;
  EXPECT_TRUE(platform::CheckFonts(&message)) << message;
  ScopedFont small(8, platform::kFontWeightNormal);
  EXPECT_NE(small.get(), 0u);
}

// A compressed face is inflated whole when opened: one cut short, or whose
// inflated bytes are not a font, is refused with its path, and the faces
// before it keep working.
TEST_F(FontOverride, ADamagedCompressedFaceIsRefused) {
  const std::string prefix = ::testing::TempDir() + "pomuru-fonts-" + std::to_string(getpid());
  std::ifstream original("/usr/share/fonts/X11/misc/shnm6x12r.pcf.gz", std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(original)), {});
  if (whole.empty()) GTEST_SKIP() << "xfonts-shinonome is not installed";
  const std::string textPath = prefix + "-text.gz";
  gzFile text = gzopen(textPath.c_str(), "wb");
  gzputs(text, "not a font");
  gzclose(text);
  std::ifstream textFile(textPath, std::ios::binary);
  const std::string compressedText((std::istreambuf_iterator<char>(textFile)), {});
  std::remove(textPath.c_str());
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {{"-cut-short.pcf.gz", whole.substr(0, whole.size() / 2)},
                        {"-no-trailer.pcf.gz", whole.substr(0, whole.size() - 8)},
                        {"-not-a-font.pcf.gz", compressedText}};
  for (const Case& c : cases) {
    const std::string path = prefix + c.name;
    std::ofstream(path, std::ios::binary) << c.bytes;
    std::string error;
    EXPECT_EQ(platform::FontFace::Open(path, &error), nullptr) << c.name;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    setenv("POMURU_FONT", path.c_str(), 1);
    std::string message;
    EXPECT_FALSE(platform::CheckFonts(&message)) << c.name;
    EXPECT_NE(message.find(path), std::string::npos) << message;
    ScopedFont small(8, platform::kFontWeightNormal);
    EXPECT_NE(small.get(), 0u) << c.name;
    std::remove(path.c_str());
  }
  EXPECT_NE(platform::FontFace::Open("/usr/share/fonts/X11/misc/shnm6x12r.pcf.gz", nullptr),
            nullptr);
}

}  // namespace
