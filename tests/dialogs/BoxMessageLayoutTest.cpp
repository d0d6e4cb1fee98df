/*
 * Checks the box layout against numbers worked out by hand. The examples fit a line of n letters
 * "a" being 6n + n/2 wide, a box 24 wider than its widest line and kept within 192 to 512, and a
 * height of 31 + 14 per line + 44 kept within 96 to 480. The lines share one left edge, which
 * centres the widest of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialogs/BoxMessageLayout.h"

namespace {

struct SizeCase {
  std::string text;
  int width;
  int height;
  int lineX;
};

class BoxSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BoxSizeTest, SizeAndBlockPlace) {
  const SizeCase& c = GetParam();
  BoxMessageLayout layout = LayOutBoxMessage(c.text);
  EXPECT_EQ(layout.width, c.width);
  EXPECT_EQ(layout.height, c.height);
  // Ends the test here if there are no lines, since lines[0] is read below.
  ASSERT_FALSE(layout.lines.empty());
  for (const BoxLine& line : layout.lines) EXPECT_EQ(line.x, c.lineX);
  EXPECT_EQ(layout.lines[0].y, 31);
}

// The last line feed adds no line, so Lines(30) is laid out as 30 lines.
std::string Lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "ab\n";
  return text;
}

// Two lines need 31 + 28 + 44 = 103; a single one needs 89, raised to 96.
INSTANTIATE_TEST_SUITE_P(
    Examples, BoxSizeTest,
    ::testing::Values(
        // 6*10 + 5 + 24 = 89, raised to 192; the line at 96 - 32.
        SizeCase{std::string(10, 'a'), 192, 96, 64},
        SizeCase{std::string(16, 'a'), 192, 96, 44},  // a saved message
        SizeCase{std::string(24, 'a'), 192, 96, 18},  // the start-over question
        // 195 + 24 = 219 wide; 109 - 97.
        SizeCase{std::string(30, 'a'), 219, 96, 12},
        // 650 + 24 lowered to 512: the line starts left of the edge.
        SizeCase{std::string(100, 'a'), 512, 96, -69}, SizeCase{"ab\ncd", 192, 103, 90},
        // 31 + 420 + 44 = 495, lowered to 480.
        SizeCase{Lines(30), 192, 480, 90}));

TEST(BoxLinesTest, LineFeedsSplitTheText) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a", {"a"}},
      {"a\n", {"a"}},  // a trailing line feed starts no empty line
      {"a\n\nb", {"a", "", "b"}},
      {"\n", {""}},
      {"ab\ncd\n", {"ab", "cd"}},
  };
  for (const Case& c : cases) {
    BoxMessageLayout layout = LayOutBoxMessage(c.text);
    // The sizes must match before the loop uses one index for both lists.
    ASSERT_EQ(layout.lines.size(), c.lines.size()) << c.text;
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
      EXPECT_EQ(layout.lines[k].text, c.lines[k]);
      EXPECT_EQ(layout.lines[k].y, 31 + 14 * static_cast<int>(k));
    }
  }
}

TEST(BoxLinesTest, WidestLineSetsTheBlock) {
  BoxMessageLayout layout = LayOutBoxMessage(std::string(40, 'a') + "\nb");
  // 6*40 + 20 = 260; 284 wide; every line starts at 142 - 130.
  EXPECT_EQ(layout.width, 284);
  // The widest line sets x for the short one too, which is not centred by itself.
  EXPECT_EQ(layout.lines[0].x, 12);
  EXPECT_EQ(layout.lines[1].x, 12);
}

}  // namespace
