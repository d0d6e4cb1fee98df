/*
 * Carries out the turning points of a pet's life by writing petState and the shared flags and
 * telling the player through message boxes. FarewellSequence is the longest: it sets the final
 * form aside in announcedForm, shows letter and credits, and then lets affection choose between a
 * new life and memory mode. The other events set the matching animation, line and buttons
 * themselves.
 */
#include "director/LifeEvents.h"

#include <cstdio>
#include <string>

#include "data/CharacterData.h"
#include "dialogs/CreditsScreen.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/LetterScreen.h"
#include "dialogs/MessageBoxes.h"
#include "director/AnimationDirector.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/core/ShiftJis.h"
#include "ui/MainControls.h"
#include "ui/SpeechBalloon.h"

namespace {

constexpr int kNewLifeAffection = 90;
constexpr unsigned kLifeDays = 20;

// printf-style formatting into a Shift-JIS string; the formats come from Sjis.
template <typename... Args>
std::string Format(const char* format, Args... args) {
  // The first call only measures. For "abc" it returns 3, the buffer gets 4 bytes for the
  // terminator, and the resize drops that byte again.
  const int length = std::snprintf(nullptr, 0, format, args...);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, args...);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void Tell(const std::string& text) { ShowMessage(text.c_str(), appTitle); }
void Tell(const char* text) { ShowMessage(text, appTitle); }

void StartNewLifeAfterFarewell() {
  Tell(platform::Sjis("これより\n思い出鑑賞モードに入り…"));
  Tell(platform::Sjis("あれっ？？"));
  petState.StartNewLife();
  StartAnimation(kAnimationPraise);
  SayLine(2, 0);
}

void EnterMemoryMode() {
  Tell(
      platform::Sjis("これより\n思い出鑑賞モードに入ります。\n\nゲームを再開したいときは、\n"
                     "「始めからやり直す」ボタンを\n押してください。"));
  // Brings back the final form that FarewellSequence replaced; memory-mode chatter numbers its
  // lines by it.
  petState.form = petState.announcedForm;
  StartAnimation(kAnimationIdle);
  memoryMode = 1;
  petState.clockRunning = 0;
  SetCareButtons(0, 1);
  petState.finished = 1;
}

}  // namespace

void AnnounceEvolution() {
  gradeUpCommand = -1;
  StartAnimation(kAnimationJoy);
  SayLine(12 + petState.form, 0);
  // Forms from kRanAwayForm upwards have no mark to collect.
  if (petState.form < kRanAwayForm) collection[petState.form] = collectionMarks[petState.form];
  petState.announcedForm = petState.form;
  Tell(Format(platform::Sjis("%s に\nなりました。"), FormNameText(petState.form)));
}

void RunAwayEvent() {
  SetCareButtons(0, 1);
  ClearBalloon();
  petState.RunAway();
  Tell(Format(platform::Sjis("%s は\n逃げていきました。"), FormNameText(petState.announcedForm)));
}

void FarewellSequence() {
  ClearBalloon();
  // Must precede the next line, which overwrites the form.
  petState.announcedForm = petState.form;
  petState.form = kWentHomeForm;
  Tell(Format(platform::Sjis("そして…\n\n%u日という時間は\nあっという間に過ぎ、\n%sは\n"
                             "帰っていきました。"),
              kLifeDays, FormNameText(0)));
  Tell(Format(platform::Sjis("おや？\n\nこんなところに\n%sからの手紙が…"), FormNameText(0)));
  ShowLetter();
  ShowCredits();
  // Affection 90 earns the new life, 89 leads to memory mode.
  if (petState.affection >= kNewLifeAffection) {
    StartNewLifeAfterFarewell();
  } else {
    EnterMemoryMode();
  }
}

void StartOver() {
  // Return or a box that cannot be shown counts as a refusal and leaves the pet as it is.
  if (AskYesNo(platform::Sjis("始めからやり直しますか？"), appTitle) != kDialogYes) return;
  petState.Reset();
  petState.tickCount = 0;
  petState.clockRunning = 1;
  animationCountdown = -1;
  // These flags live outside petState. A memoryMode left at 1 would keep the fresh pet on the
  // replay schedule.
  nightDisturbed = 0;
  exhausted = 0;
  memoryMode = 0;
  nightSleep = 0;
  StartAnimation(kAnimationPraise);
  SayLine(1, 0);
  SetCareButtons(1, 1);
}
