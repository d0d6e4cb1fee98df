/*
 * Compares the caption lines that BuildCaptionClockLine makes from a pet's day and hour and a
 * wall-clock time with expected Shift-JIS text. One table of cases feeds both formats, with the
 * day and without it, and DayLine and DaylessLine build the lines to expect. The tests also hold
 * the width of the line fixed, so that the clock at its end stays in place whichever format is
 * shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/GameState.h"
#include "pet/CaptionClockLine.h"
#include "pet/PetState.h"
#include "platform/text/ShiftJis.h"

namespace {

using platform::ToShiftJis;

// Counts characters, not bytes: a full-width space takes two bytes in Shift-JIS.
std::string FullWidthSpaces(int count) {
  std::string spaces;
  for (int i = 0; i < count; ++i) spaces += "　";
  return spaces;
}

// The expected lines are written in UTF-8 and compared as Shift-JIS bytes.
std::string DayLine(const char* dayWord, const char* periodWord, const char* clock) {
  return ToShiftJis("リカのぽむる" + FullWidthSpaces(8) + dayWord + "日目" + FullWidthSpaces(1) +
                    periodWord + FullWidthSpaces(8) + clock + FullWidthSpaces(4));
}

// The 23 spaces replace what DayLine has between title and clock: 8 spaces, 2 for the day, 2 for
// 日目, 1 space, 2 for the period and 8 spaces.
std::string DaylessLine(const char* clock) {
  return ToShiftJis("リカのぽむる" + FullWidthSpaces(23) + clock + FullWidthSpaces(4));
}

// The day counts from 0 and is shown from 1, so day 20 reads ２１. The game hour picks the period
// word and is independent of the wall clock.
struct ClockCase {
  int wallHour, wallMinute;
  int day, gameHour;
  const char* dayWord;
  const char* periodWord;
  const char* clock;
};

// Midnight and noon both read ０時, told apart by 午前 and 午後. One-digit numbers are padded with a
// full-width space.
const ClockCase kCases[] = {
    {0, 0, 0, 0, "　１", "朝　", "午前　０時　０分"},
    {12, 5, 4, 25, "　５", "夜　", "午後　０時　５分"},
    {23, 59, 20, 22, "２１", "夕方", "午後１１時５９分"},
    {9, 10, 9, 10, "１０", "昼　", "午前　９時１０分"},
};

TEST(CaptionClockLine, DayFormatWhileTheClockRuns) {
  for (const ClockCase& c : kCases) {
    PetState pet;
    pet.day = static_cast<std::uint8_t>(c.day);
    pet.hour = static_cast<std::uint8_t>(c.gameHour);
    EXPECT_EQ(BuildCaptionClockLine(pet, appTitle, c.wallHour, c.wallMinute),
              DayLine(c.dayWord, c.periodWord, c.clock))
        << c.clock;
  }
}

TEST(CaptionClockLine, DaylessFormatKeepsTheClockInPlace) {
  for (const ClockCase& c : kCases) {
    PetState pet;
    pet.day = static_cast<std::uint8_t>(c.day);
    pet.hour = static_cast<std::uint8_t>(c.gameHour);
    const std::string withDay = BuildCaptionClockLine(pet, appTitle, c.wallHour, c.wallMinute);
    // Only this flag changes between the two lines, so any difference comes from the format.
    pet.clockRunning = 0;
    const std::string dayless = BuildCaptionClockLine(pet, appTitle, c.wallHour, c.wallMinute);
    EXPECT_EQ(dayless, DaylessLine(c.clock)) << c.clock;
    EXPECT_EQ(dayless.size(), withDay.size()) << c.clock;
    // The clock is 8 characters and 4 spaces follow it: 12 characters of two bytes, 24 in all.
    EXPECT_EQ(dayless.substr(dayless.size() - 24), withDay.substr(withDay.size() - 24));
  }
}

// Spells the bytes out, so the expected line does not depend on ToShiftJis.
TEST(CaptionClockLine, ClockPartBytes) {
  PetState pet;
  pet.clockRunning = 0;
  const std::string line = BuildCaptionClockLine(pet, appTitle, 12, 5);
  const std::string title = "\x83\x8A\x83\x4A\x82\xCC\x82\xDB\x82\xDE\x82\xE9";
  std::string spaces;
  for (int i = 0; i < 23; ++i) spaces += "\x81\x40";
  // 午後 　０ 時 　５ 分, then four spaces.
  const std::string clock =
      "\x8C\xDF\x8C\xE3\x81\x40\x82\x4F\x8E\x9E\x81\x40\x82\x54\x95\xAA"
      "\x81\x40\x81\x40\x81\x40\x81\x40";
  EXPECT_EQ(line, title + spaces + clock);
}

// Day 200 would need three digits; two full-width question marks fill the two places instead.
TEST(CaptionClockLine, DayFromADamagedSaveKeepsTheWidth) {
  PetState pet;
  pet.day = 200;
  EXPECT_EQ(BuildCaptionClockLine(pet, appTitle, 0, 0),
            DayLine("？？", "朝　", "午前　０時　０分"));
}

}  // namespace
