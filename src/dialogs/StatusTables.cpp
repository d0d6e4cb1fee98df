/*
 * Holds the constant tables that the status screen indexes by grade or by gauge class. Tables of
 * nine share the grade index and tables of six share the class index, so a reordered row must move
 * in the words, marks and colours alike.
 */
#include "dialogs/StatusTables.h"

namespace {

using platform::MakeColour;

constexpr platform::Colour kGrey = MakeColour(128, 128, 128);
constexpr platform::Colour kDarkRed = MakeColour(128, 0, 0);
constexpr platform::Colour kGreen = MakeColour(0, 128, 0);
constexpr platform::Colour kBlue = MakeColour(0, 0, 255);
constexpr platform::Colour kRed = MakeColour(255, 0, 0);
constexpr platform::Colour kSkyBlue = MakeColour(0, 128, 255);
constexpr platform::Colour kOrange = MakeColour(255, 128, 0);

}  // namespace

// A mark has the 24 pixels between x 88 and the word at x 112, which is room for two full-width
// characters at most.
const std::array<const char*, 9> GradeMarks = {
    "なし", "Ｄ", "Ｃ", "Ｃ＋", "Ｂ", "Ｂ＋", "Ａ", "Ａ＋", "Ｓ★",
};
const std::array<const char*, 9> StrengthWords = {
    "まるでなし",     "よわよわです", "ふつうです",   "ふつう以上です", "なかなかです",
    "ややつよいです", "つよいです",   "つよつよです", "最強伝説です",
};
const std::array<const char*, 9> BrainsWords = {
    "まるでなし",       "よわよわです", "ふつうです",     "ふつう以上です", "なかなかです",
    "ちょっときれます", "きれます",     "きれまくりです", "天才なのです",
};
const std::array<const char*, 9> CharmWords = {
    "まるでなし",     "よわよわです", "ふつうです",   "ふつう以上です", "なかなかです",
    "ややいけてます", "いけてます",   "超いけてます", "カリスマです",
};
const std::array<const char*, 9> AffectionWords = {
    "まるでなし",   "けんあくです", "ふつうです",     "ふつう以上です", "なかなかです",
    "ややらぶです", "らぶらぶです", "超らぶらぶです", "世界一です",
};
// The plus grades keep the colour of their letter: 2 and 3 are green, 4 and 5 blue, 6 and 7 red.
const std::array<platform::Colour, 9> GradeColours = {
    kGrey, kDarkRed, kGreen, kGreen, kBlue, kBlue, kRed, kRed, kSkyBlue,
};

const std::array<const char*, 6> StaminaWords = {
    "--------", "ばてばてー", "ちょっとお疲れ", "まだまだいける", "ばっちり元気", "元気いっぱい",
};
const std::array<const char*, 6> FullnessWords = {
    "--------", "飢えてる", "ぺこぺこ", "減ってきた", "はら八分目", "まんぷく",
};
const std::array<platform::Colour, 6> GaugeColours = {
    kGrey, kRed, kOrange, kGreen, kBlue, kSkyBlue,
};
const std::array<const char*, 6> MoodWords = {
    "--------", "絶好調", "さわやか", "ちょっと飲みすぎ", "飲みすぎ 超危険", "中毒状態",
};
// Mood runs from good to bad, so entries 1 to 5 are those of GaugeColours in reverse.
const std::array<platform::Colour, 6> MoodColours = {
    kGrey, kSkyBlue, kBlue, kGreen, kOrange, kRed,
};
