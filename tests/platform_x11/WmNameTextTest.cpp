// The old WM_NAME property's text for our Shift-JIS titles.
#include <gtest/gtest.h>

#include "platform/text/ShiftJis.h"
#include "platform/x11/WmNameText.h"

namespace platform {
namespace {

TEST(WmNameText, AsciiStaysStringAndEverythingElseBecomesCompoundText) {
  struct Case {
    std::string sjis;
    bool compound;
    std::string bytes;
  };
  const Case cases[] = {
      {"Pomuru 1.0", false, "Pomuru 1.0"},
      {"", false, ""},
      // リ (row 5, cell 74) カ (5, 11): one designation of JIS X 0208 into GR.
      {ToShiftJis("リカ"), true, "\x1B$)B\xA5\xEA\xA5\xAB"},
      // ASCII between kanji needs no new designation; GL stays ASCII.
      {ToShiftJis("リ 警告"), true, "\x1B$)B\xA5\xEA \xB7\xD9\xB9\xF0"},
      // Half-width katakana switch GR to JIS X 0201 and back.
      // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about
      // const char* + std::string.
      {std::string("\xB1").append(ToShiftJis("カ")).append("\xB2"), true,
       "\x1B)I\xB1\x1B$)B\xA5\xAB\x1B)I\xB2"},
      // A tab, a pair past row 94 and a lone lead byte at the end are not
      // characters of either set.
      {"a\tb", true, "a?b"},
      {"\xF0\x40x", true, "?x"},
      {"x\x82", true, "x?"},
  };
  for (const Case& c : cases) {
    WmNameText text = WmNameFor(c.sjis);
    EXPECT_EQ(text.compound, c.compound) << FromShiftJis(c.sjis);
    EXPECT_EQ(text.bytes, c.bytes) << FromShiftJis(c.sjis);
  }
}

}  // namespace
}  // namespace platform
