/*
 * Checks the parser that turns INDEX<TAB>TEXT lines in UTF-8 into Shift-JIS entries ordered by
 * index. One test reads a well-formed file, a parameterised one feeds broken files and looks for
 * the complaint, and the last sends the generator's placeholder texts through the same parser. The
 * cases share one small rule set unless they need limits of their own.
 */
#include <gtest/gtest.h>

#include <string>

#include "CharacterTexts.h"
#include "platform/text/ShiftJis.h"

namespace {

using assetgen::ParseTexts;
using assetgen::TextRules;

// A small file kind of four entries, so every case stays short.
constexpr TextRules kLines{"lines.txt", 4, 31, 14};

std::string FourLines(const std::string& third) {
  return "0\tあ\n1\tい\n2\t" + third + "\n3\tえ\n";
}

TEST(CharacterTexts, ReadsEntriesSkippingCommentsAndBlankLines) {
  // Indexes are out of order, line ends are mixed, and index 2 has nothing after its tab: that
  // counts as an empty entry, not a missing one. The \\n stays two characters, a backslash and an
  // n.
  std::string content = "# heading\r\n\r\n3\tえ\r\n0\tおはよう\\nリカだよ\n1\tA\n   \n2\t\n";
  std::vector<std::string> texts;
  std::string error;
  ASSERT_EQ(ParseTexts(content, kLines, "lines.txt", texts, error), 1) << error;
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], platform::ToShiftJis("おはよう\\nリカだよ"));
  EXPECT_EQ(texts[1], "A");
  EXPECT_EQ(texts[2], "");
  EXPECT_EQ(texts[3], platform::ToShiftJis("え"));
}

struct BadFile {
  const char* what;
  std::string content;
  TextRules rules;
  std::string expected;  // part of the message
};

class CharacterTextsRefuses : public ::testing::TestWithParam<BadFile> {};

TEST_P(CharacterTextsRefuses, NamingTheLine) {
  const BadFile& bad = GetParam();
  // A marker entry, so the last check can tell that a refused file leaves the caller's list
  // untouched.
  std::vector<std::string> texts = {"kept"};
  std::string error;
  EXPECT_EQ(ParseTexts(bad.content, bad.rules, "lines.txt", texts, error), 0);
  EXPECT_NE(error.find(bad.expected), std::string::npos) << error;
  EXPECT_EQ(texts, std::vector<std::string>{"kept"});
}

// Sixteen full-width characters make 32 bytes and break both the 31-byte line limit and the
// 14-byte row limit; the expected text shows that the line limit is reported first.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterTextsRefuses,
    ::testing::Values(
        // 13 full-width characters are 26 bytes.
        BadFile{"name over 24 bytes",
                "0\tあいうえおかきくけこさしす\n",
                {"n", 1, 24, 0},
                "lines.txt:1: index 0 is 26 Shift-JIS bytes, at most 24"},
        BadFile{"line over 31 bytes", FourLines("あいうえおかきくけこさしすせそた"), kLines,
                "lines.txt:3: index 2 is 32"},
        BadFile{"speech row over 14 bytes", FourLines("あいうえおかきく"), kLines,
                "lines.txt:3: index 2 has a row of 16 Shift-JIS bytes, at most 14"},
        BadFile{"second row over the limit", FourLines("あ\\nあいうえおかきく"), kLines,
                "row of 16"},
        BadFile{"letter row over 16 bytes",
                FourLines("あいうえおかきくけ"),
                {"letters.txt", 4, 31, 16},
                "row of 18 Shift-JIS bytes, at most 16"},
        BadFile{"two row breaks", FourLines("あ\\nい\\nう"), kLines, "more than one \\n"},
        BadFile{"missing index", "0\tあ\n1\tい\n3\tえ\n", kLines, "lines.txt: index 2 is missing"},
        BadFile{"repeated index", "0\tあ\n1\tい\n1\tう\n2\tえ\n3\tお\n", kLines,
                "lines.txt:3: index 1 repeats line 2"},
        BadFile{"index out of range", FourLines("う") + "4\tお\n", kLines,
                "lines.txt:5: index 4 is out of range"},
        BadFile{"no tab", "0 あ\n", kLines, "lines.txt:1: expected INDEX<TAB>TEXT"},
        BadFile{"not a number", "x\tあ\n", kLines, "lines.txt:1: expected"},
        BadFile{"outside code page 932", FourLines("\xF0\x9F\x98\x80"), kLines,
                "lines.txt:3: index 2 has a character outside code page 932"}),
    [](const ::testing::TestParamInfo<BadFile>& testCase) {
      // GoogleTest accepts only letters, digits and underscores here, and the names must stay
      // distinct after the replacement: "no tab" becomes "no_tab".
      std::string name = testCase.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(CharacterTexts, PlaceholdersFitTheLimits) {
  for (const TextRules& rules :
       {assetgen::kNameRules, assetgen::kSpeechRules, assetgen::kLetterRules}) {
    std::string content;
    std::vector<std::string> placeholders = assetgen::PlaceholderTexts(rules);
    ASSERT_EQ(static_cast<int>(placeholders.size()), rules.count);
    for (int i = 0; i < rules.count; ++i) {
      // Placeholders are already Shift-JIS while the parser reads UTF-8, so they are converted
      // back first.
      content += std::to_string(i) + "\t" + platform::FromShiftJis(placeholders[i]) + "\n";
    }
    std::vector<std::string> texts;
    std::string error;
    EXPECT_EQ(ParseTexts(content, rules, rules.fileName, texts, error), 1) << error;
  }
  EXPECT_EQ(assetgen::PlaceholderTexts(assetgen::kNameRules)[0], platform::ToShiftJis("リカ"));
}

}  // namespace
