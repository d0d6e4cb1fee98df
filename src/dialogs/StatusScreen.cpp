#include "dialogs/StatusScreen.h"

#include <algorithm>
#include <array>

#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "data/MakerSettings.h"
#include "dialogs/DialogSkin.h"
#include "dialogs/StatusTables.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/text/ShiftJis.h"
#include "ui/SharedRecords.h"

namespace {

using platform::FromShiftJis;
using platform::Sjis;

constexpr platform::Rect kStatusRect{0, 0, 256, 336};
constexpr int kCentreX = 120;
// Half the 6-pixel cell of a byte in the 12-pixel font: centred on x 120.
constexpr int kHalfCell = 3;
constexpr int kLabelX = 28;
constexpr int kWordX = 112;
constexpr int kMarkX = 88;
constexpr int kMarkGap = 2;  // clear pixels between a grade mark and its word
constexpr int kShadowOffset = 1;
constexpr int kFontHeight = 12;
constexpr int kNoticeFontHeight = 10;
constexpr platform::Colour kNavy = platform::MakeColour(0, 0, 128);

int GaugeClass(std::uint8_t value) {
  if (game->petState.form == kRanAwayForm) return 0;
  if (value <= 30) return 1;
  if (value < 50) return 2;
  if (value < 70) return 3;
  if (value < 90) return 4;
  return 5;
}

// The last column a 12-pixel text drawn at x may ink, its shadow included:
// glyphs stay inside their 6-pixel byte cells.
int LastInkX(const std::string& sjis, int x) {
  return x + 2 * kHalfCell * static_cast<int>(sjis.size()) - 1 + kShadowOffset;
}

const char* PetName() { return loaded->characterData.formNames[0].data(); }

// Each byte takes 6 pixels, so a full-width character counts twice: 16 bytes start at 120 - 48 =
// 72. Beyond 40 bytes the start turns negative.
int CentredX(const std::string& text) {
  return kCentreX - kHalfCell * static_cast<int>(text.size());
}

class StatusTexts {
 public:
  explicit StatusTexts(DialogWindow& dialog) : dialog_(dialog) {}

  void Add(const std::string& text, int x, int y, platform::Colour colour,
           platform::Colour shadow) {
    // A text past the dialog's slots is left out; the screen still shows.
    static_cast<void>(
        dialog_.AddText(text.c_str(), x, y, colour, shadow, kFontHeight, TextWeight::Bold));
  }

  void AddGauge(const char* labelUtf8, int y, const char* wordUtf8, platform::Colour colour) {
    Add(Sjis(labelUtf8), kLabelX, y, loaded->skinColours[6], loaded->skinColours[7]);
    Add(Sjis(wordUtf8), kWordX, y, colour, loaded->skinColours[7]);
  }

  // The word lines up with the gauge words unless the mark before it, its own
  // colour as shadow, reaches that far: then it keeps two pixels clear of it.
  void AddGrade(const char* labelUtf8, int y, const std::array<const char*, 9>& words,
                std::uint8_t value) {
    int grade = PetState::Grade(value);
    std::string mark = Sjis(GradeMarks[grade]);
    Add(Sjis(labelUtf8), kLabelX, y, loaded->skinColours[6], loaded->skinColours[7]);
    Add(mark, kMarkX, y, GradeColours[grade], GradeColours[grade]);
    Add(Sjis(words[grade]), std::max(kWordX, LastInkX(mark, kMarkX) + 1 + kMarkGap), y,
        loaded->skinColours[6], loaded->skinColours[7]);
  }

 private:
  DialogWindow& dialog_;
};

void AddStatusTexts(DialogWindow& dialog) {
  StatusTexts texts(dialog);
  std::string title = StatusTitle();
  texts.Add(title, CentredX(title), 39, loaded->skinColours[6], kNoShadow);
  std::string form = FormatText("－ %s －",
                 FromShiftJis(FormNameText(loaded->characterData, game->petState.form)).c_str());
  texts.Add(form, CentredX(form), 62, loaded->skinColours[6], loaded->skinColours[7]);

  texts.AddGauge("たいりょく", 86, StaminaWords[StaminaClass()], GaugeColours[StaminaClass()]);
  texts.AddGauge("おなか", 104, FullnessWords[FullnessClass()], GaugeColours[FullnessClass()]);
  texts.AddGauge("きぶん", 122, MoodWords[MoodClass()], MoodColours[MoodClass()]);

  texts.AddGrade("ちから", 146, StrengthWords, game->petState.strength);
  texts.AddGrade("あたま", 164, BrainsWords, game->petState.brains);
  texts.AddGrade("みりょく", 182, CharmWords, game->petState.charm);
  texts.AddGrade("しんあい", 200, AffectionWords, game->petState.affection);
}

void AddNotice(DialogWindow& dialog, const char* text, int x, int y, platform::Colour colour) {
  // A text past the dialog's slots is left out; the screen still shows.
  static_cast<void>(
      dialog.AddText(text, x, y, colour, kNoShadow, kNoticeFontHeight, TextWeight::Normal));
}

// Four by four, row by row, under the texts.
void AddStatusPanel(DialogWindow& dialog) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      // A picture past the dialog's slots is left out; the screen still shows.
      static_cast<void>(dialog.AddImage(
          DialogArchive::Frame, static_cast<int>(loaded->statusPanelImages[4 * row + column]),
          16 + 56 * column, 32 + 64 * row));
    }
  }
}

}  // namespace

void AddMakerNotice(DialogWindow& dialog, const char* webAddress) {
  AddNotice(dialog, Sjis(kRightsNoticeFirstLine), 20, 244, 0);
  AddNotice(dialog, Sjis(kRightsNoticeSecondLine), 20, 256, 0);
  // The test is for an empty string; the pointer itself must not be null.
  if (*webAddress) AddNotice(dialog, Sjis(webAddress), 72, 269, kNavy);
}

int StaminaClass() { return GaugeClass(game->petState.stamina); }

int FullnessClass() { return GaugeClass(game->petState.fullness); }

int MoodClass() {
  if (game->petState.form == kRanAwayForm) return 0;
  if (game->petState.addicted) return 5;
  std::uint8_t mood = game->petState.mood;
  if (mood <= 80) return 1;
  if (mood <= 110) return 2;
  if (mood <= 140) return 3;
  if (mood < 230) return 4;
  return 5;
}

std::string StatusTitle() {
  if (game->petState.clockRunning)
    return FormatText("%s の きろく %2d日目", FromShiftJis(PetName()).c_str(), game->petState.day + 1);
  return FormatText("%s の 思い出", FromShiftJis(PetName()).c_str());
}

int ShowStatusScreen() {
  std::unique_ptr<DialogWindow> dialog = NewLayoutScreen(kStatusRect, TextWeight::Bold);
  if (!dialog) return kDialogNotShown;
  SetSkinnedCaption(*dialog, Sjis("ぽむる情報"));
  AddStatusTexts(*dialog);
  AddMakerNotice(*dialog, kMakerWebAddress);
  if (!GiveFrameArchive(*dialog)) return kDialogNotShown;
  AddStatusPanel(*dialog);
  AddOkButton(*dialog);
  return RunAndDestroy(std::move(dialog));
}
