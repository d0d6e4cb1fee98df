#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BalloonText.h"
#include "CharacterTexts.h"
#include "FrameSkinArt.h"
#include "platform/text/Fonts.h"
#include "platform/text/ShiftJis.h"

namespace {

using assetgen::BalloonRows;
using assetgen::kBalloonX;
using assetgen::kBalloonY;

struct Placement {
  const char* line;
  std::vector<assetgen::BalloonTextRow> rows;
};

// The rows the game cuts and places, so the check below reads lines where they show.
TEST(BalloonText, RowsAreCutAndPlacedAsTheBalloonShowsThem) {
  const Placement cases[] = {
      {"AB\\nCD", {{"AB", 28, 6}, {"CD", 28, 16}}},
      {"ABCDEFGHIJKL", {{"ABCDEFGHIJKL", 8, 11}}},
      {"", {{"", 32, 11}}},
      {"A\\nB\\nC", {{"A", 24, 6}, {"B\\nC", 24, 16}}},
      {"ABCD\\nEF", {{"ABCD", 24, 6}, {"EF", 24, 16}}},
  };
  for (const Placement& c : cases) {
    std::vector<assetgen::BalloonTextRow> rows = BalloonRows(c.line);
    ASSERT_EQ(rows.size(), c.rows.size()) << c.line;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].sjis, c.rows[i].sjis) << c.line;
      EXPECT_EQ(rows[i].x, c.rows[i].x) << c.line;
      EXPECT_EQ(rows[i].y, c.rows[i].y) << c.line;
    }
  }
  // A 32-byte field without its zero byte ends at the field.
  EXPECT_EQ(BalloonRows(std::string(40, 'A'))[0].sjis, std::string(32, 'A'));
}

// Every pixel around a letter's ink lies on the balloon's white, off its outline,
// so no row runs into the border at real size.
TEST(BalloonText, EverySpeechLineKeepsAPixelClearOfTheBorder) {
  assetgen::CharacterTexts texts;
  std::string error;
  ASSERT_EQ(assetgen::LoadCharacterTexts(std::string(POMURU_SOURCE_DIR) + "/assets/rika", texts,
                                         error),
            1)
      << error;
  ASSERT_TRUE(texts.placeholders.empty());
  const art::Picture balloon = art::DrawFrameSkin().entries[6].picture;
  int middle = balloon.Height() / 2, left = 0;
  while (!balloon.IsSet(left, middle)) ++left;
  const art::Rgb outline = balloon.At(left, middle);
  auto inside = [&](int x, int y) {
    return balloon.IsSet(x, y) && !(balloon.At(x, y) == outline);
  };
  platform::FontHandle font = platform::CreateFont(8, platform::kFontWeightNormal);
  ASSERT_NE(font, 0u);
  for (std::size_t line = 0; line < texts.speech.size(); ++line) {
    int touching = 0;
    for (platform::Point p : assetgen::BalloonInk(texts.speech[line], font)) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          touching += !inside(p.x - kBalloonX + dx, p.y - kBalloonY + dy);
        }
      }
    }
    EXPECT_EQ(touching, 0) << "speech line " << line << " \""
                           << platform::FromShiftJis(texts.speech[line]) << "\" touches the border";
  }
  platform::DeleteFont(font);
}

}  // namespace
