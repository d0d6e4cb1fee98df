#include <gtest/gtest.h>

#include "platform/text/ShiftJis.h"

namespace {

struct Case {
  const char* utf8;
  std::string sjis;
};

TEST(ShiftJis, ConvertsBothWays) {
  const Case cases[] = {
      {"", ""},
      {"abc 123", "abc 123"},
      {"リカ", "\x83\x8A\x83\x4A"},
      {"　", "\x81\x40"},  // full-width space
      {"～", "\x81\x60"},  // code page 932's wave dash
      {"①", "\x87\x40"},   // an NEC extension, only in code page 932
      {"ｱ", "\xB1"},       // half-width katakana is one byte
      {"エラー", "\x83\x47\x83\x89\x81\x5B"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ToShiftJis(c.utf8), c.sjis) << c.utf8;
    EXPECT_EQ(platform::FromShiftJis(c.sjis), c.utf8) << c.utf8;
  }
}

TEST(ShiftJis, UnmappableAndBrokenInputIsReplacedNotDropped) {
  EXPECT_EQ(platform::ToShiftJis("a\xF0\x9F\x98\x80"
                                 "b"),
            "a?b");                                             // an emoji
  EXPECT_EQ(platform::FromShiftJis("a\x83"), "a\xEF\xBF\xBD");  // a lone lead byte
}

TEST(ShiftJis, LiteralIsConvertedOnceAndStaysPut) {
  static const char kName[] = "リカ";
  const char* first = platform::Sjis(kName);
  EXPECT_STREQ(first, "\x83\x8A\x83\x4A");
  EXPECT_EQ(platform::Sjis(kName), first);
}

TEST(ShiftJis, LeadBytes) {
  EXPECT_FALSE(platform::IsShiftJisLeadByte(0x80));
  EXPECT_TRUE(platform::IsShiftJisLeadByte(0x81));
  EXPECT_TRUE(platform::IsShiftJisLeadByte(0x9F));
  EXPECT_FALSE(platform::IsShiftJisLeadByte(0xA0));
  EXPECT_FALSE(platform::IsShiftJisLeadByte(0xDF));
  EXPECT_TRUE(platform::IsShiftJisLeadByte(0xE0));
  EXPECT_TRUE(platform::IsShiftJisLeadByte(0xFC));
  EXPECT_FALSE(platform::IsShiftJisLeadByte(0xFD));
}

}  // namespace

// The row and cell boundaries of the two-byte ranges: the trail byte 0x7F is
// skipped, 0x9F starts an even row, and 0xE0 continues where 0x9F stopped.
TEST(ShiftJis, TwoByteCharactersBecomeTheirJisCodes) {
  struct Case {
    unsigned char lead, trail;
    char32_t jis;
  };
  const Case cases[] = {{0x81, 0x40, 0x2121}, {0x81, 0x7E, 0x215F}, {0x81, 0x80, 0x2160},
                        {0x81, 0x9E, 0x217E}, {0x81, 0x9F, 0x2221}, {0x82, 0xDB, 0x245D},
                        {0x9F, 0xFC, 0x5E7E}, {0xE0, 0x40, 0x5F21}, {0xEA, 0xA4, 0x7426}};
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ShiftJisToJis(c.lead, c.trail), c.jis)
        << std::hex << int(c.lead) << " " << int(c.trail);
  }
}
