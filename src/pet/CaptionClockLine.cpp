/*
 * Turns the numbers and the half-day and period words into full-width pieces, then sets them into
 * one of two layouts, chosen by whether the pet's clock runs. Each kind of piece keeps the same
 * width whatever its value, so the text after the title stays in place as time passes.
 */
#include "pet/CaptionClockLine.h"

#include <cstdio>

#include "pet/PetState.h"
#include "platform/text/ShiftJis.h"

using platform::Sjis;

namespace {

constexpr std::size_t kLineBufferSize = 256;
constexpr int kLastNumberWord = 59;

// 0 to 59 as two full-width characters: a full-width space pads one digit.
std::string NumberWord(int value) {
  static const char* const kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  // Only a damaged save can bring a day past the table; keep the width.
  if (value < 0 || value > kLastNumberWord) return Sjis("？？");
  const char* tens = value < 10 ? "　" : kDigits[value / 10];
  return std::string(Sjis(tens)) + Sjis(kDigits[value % 10]);
}

const char* HalfDayWord(int wallHour) { return Sjis(wallHour < 12 ? "午前" : "午後"); }

const char* PeriodWord(int period) {
  // Each word fills two full-width characters, padded where needed. The index must be 0 to 3,
  // which is what Period() returns.
  static const char* const kWords[] = {"朝　", "昼　", "夕方", "夜　"};
  return Sjis(kWords[period]);
}

}  // namespace

std::string BuildCaptionClockLine(const PetState& pet, const char* title, int wallHour,
                                  int wallMinute) {
  // Noon and midnight both become hour 0, so 12:05 reads as 0:05 in the afternoon half.
  const std::string hourWord = NumberWord(wallHour % 12);
  const std::string minuteWord = NumberWord(wallMinute);
  char line[kLineBufferSize];
  if (pet.clockRunning == 1) {
    // The stored day counts from 0, so a new pet is shown on day 1.
    const std::string dayWord = NumberWord(pet.day + 1);
    std::snprintf(line, sizeof line,
                  Sjis("%s　　　　　　　　%s日目　%s　　　　　　　　%s%s時%s分　　　　"), title,
                  dayWord.c_str(), PeriodWord(pet.Period()), HalfDayWord(wallHour),
                  hourWord.c_str(), minuteWord.c_str());
  } else {
    std::snprintf(line, sizeof line,
                  Sjis("%s　　　　　　　　　　　　　　　　　　　　　　　%s%s時%s分　　　　"), title,
                  HalfDayWord(wallHour), hourWord.c_str(), minuteWord.c_str());
  }
  return line;
}
