/*
 * Carries out the turning points of a life by changing the shared game state, starting an
 * animation and telling the user in message boxes. The boxes are modal, so each function continues
 * only after the user has closed the one before. Lines are said after StartAnimation because it
 * clears the balloon. The farewell ends in a new life or in memory mode, and starting over leads
 * out of the latter.
 */
#include "director/LifeEvents.h"

#include <cstdarg>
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
#include "platform/text/ShiftJis.h"
#include "ui/MainControls.h"
#include "ui/SpeechBalloon.h"
#include "ui/SpeechLines.h"
#include "ui/SharedRecords.h"

namespace {

constexpr int kNewLifeAffection = 90;

// printf with a UTF-8 format and UTF-8 text arguments, which the compiler
// checks; the Shift-JIS form of the result.
__attribute__((format(printf, 1, 2))) std::string Format(const char* utf8Format, ...) {
  std::va_list values;
  va_start(values, utf8Format);
  // The measuring call uses up `values`, so the writing call needs its own copy of the arguments.
  std::va_list again;
  va_copy(again, values);
  const int length = std::vsnprintf(nullptr, 0, utf8Format, values);
  va_end(values);
  // The extra byte is for the terminating zero, which the resize below drops: a 3-byte result
  // takes a buffer of 4 and ends as 3. A failed or empty format gives an empty string.
  std::string text(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size(), utf8Format, again);
  va_end(again);
  text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return platform::ToShiftJis(text);
}

// The form's name, in UTF-8 for a format.
std::string FormNameUtf8(int form) {
  return platform::FromShiftJis(FormNameText(loaded->characterData, form));
}

void Tell(const std::string& text) { ShowMessage(text.c_str(), appTitle); }
void Tell(const char* text) { ShowMessage(text, appTitle); }

void StartNewLifeAfterFarewell() {
  Tell(platform::Sjis("これより\n思い出鑑賞モードに入り…"));
  Tell(platform::Sjis("あれっ？？"));
  game->petState.StartNewLife();
  StartAnimation(kAnimationPraise);
  SayLine(kNewLifeLine, 0);
}

void EnterMemoryMode() {
  Tell(
      platform::Sjis("これより\n思い出鑑賞モードに入ります。\n\nゲームを再開したいときは、\n"
                     "「始めからやり直す」ボタンを\n押してください。"));
  // Undoes the went-home form set for the farewell. It must precede StartAnimation, which loads
  // the frames of the current form.
  game->petState.form = game->petState.announcedForm;
  StartAnimation(kAnimationIdle);
  game->memoryMode = 1;
  game->petState.clockRunning = 0;
  SetCareButtons(CareButtons::AllDisabled);
  game->petState.finished = 1;
}

}  // namespace

void AnnounceEvolution() {
  game->gradeUpCommand = -1;
  StartAnimation(kAnimationJoy);
  SayLine(kEvolutionLineBase + game->petState.form, 0);
  // Only forms below kRanAwayForm are used as an index into the collection.
  if (game->petState.form < kRanAwayForm)
    game->collection[game->petState.form] = collectionMarks[game->petState.form];
  game->petState.announcedForm = game->petState.form;
  Tell(Format("%s に\nなりました。", FormNameUtf8(game->petState.form).c_str()));
}

void RunAwayEvent() {
  SetCareButtons(CareButtons::AllDisabled);
  ClearBalloon();
  game->petState.RunAway();
  Tell(Format("%s は\n逃げていきました。", FormNameUtf8(game->petState.announcedForm).c_str()));
}

void FarewellSequence() {
  ClearBalloon();
  // Keeps the grown form before it is overwritten; EnterMemoryMode takes it back from here.
  game->petState.announcedForm = game->petState.form;
  game->petState.form = kWentHomeForm;
  Tell(Format("そして…\n\n%d日という時間は\nあっという間に過ぎ、\n%sは\n帰っていきました。",
              kLifeDays, FormNameUtf8(0).c_str()));
  Tell(Format("おや？\n\nこんなところに\n%sからの手紙が…", FormNameUtf8(0).c_str()));
  ShowLetter();
  ShowCredits();
  // Read after letter and credits have closed: 90 begins a new life, 89 leads to memory mode.
  if (game->petState.affection >= kNewLifeAffection) {
    StartNewLifeAfterFarewell();
  } else {
    EnterMemoryMode();
  }
}

void StartOver() {
  // Any result but Yes, including a box that could not be shown, leaves the life as it is.
  if (AskYesNo(platform::Sjis("始めからやり直しますか？"), appTitle) != kDialogYes) return;
  game->petState.Reset();
  game->petState.tickCount = 0;
  game->petState.clockRunning = 1;
  // Reset acts on petState, while these fields belong to GameState and are cleared one by one.
  // With memoryMode left at 1, a forced update would only replay idle and never enable the care
  // buttons.
  game->animationCountdown = -1;
  game->nightDisturbed = 0;
  game->exhausted = 0;
  game->memoryMode = 0;
  game->nightSleep = 0;
  StartAnimation(kAnimationPraise);
  SayLine(kStartOverLine, 0);
  SetCareButtons(CareButtons::AllEnabled);
}
