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
#include "ui/SpeechLines.h"
#include "ui/SharedRecords.h"

namespace {

constexpr int kNewLifeAffection = 90;

// printf-style formatting into a Shift-JIS string; the formats come from Sjis.
template <typename... Args>
std::string Format(const char* format, Args... args) {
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
  game->petState.StartNewLife();
  StartAnimation(kAnimationPraise);
  SayLine(kNewLifeLine, 0);
}

void EnterMemoryMode() {
  Tell(
      platform::Sjis("これより\n思い出鑑賞モードに入ります。\n\nゲームを再開したいときは、\n"
                     "「始めからやり直す」ボタンを\n押してください。"));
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
  if (game->petState.form < kRanAwayForm)
    game->collection[game->petState.form] = collectionMarks[game->petState.form];
  game->petState.announcedForm = game->petState.form;
  Tell(Format(platform::Sjis("%s に\nなりました。"), FormNameText(loaded->characterData, game->petState.form)));
}

void RunAwayEvent() {
  SetCareButtons(CareButtons::AllDisabled);
  ClearBalloon();
  game->petState.RunAway();
  Tell(Format(platform::Sjis("%s は\n逃げていきました。"),
              FormNameText(loaded->characterData, game->petState.announcedForm)));
}

void FarewellSequence() {
  ClearBalloon();
  game->petState.announcedForm = game->petState.form;
  game->petState.form = kWentHomeForm;
  Tell(Format(platform::Sjis("そして…\n\n%d日という時間は\nあっという間に過ぎ、\n%sは\n"
                             "帰っていきました。"),
              kLifeDays, FormNameText(loaded->characterData, 0)));
  Tell(Format(platform::Sjis("おや？\n\nこんなところに\n%sからの手紙が…"), FormNameText(loaded->characterData, 0)));
  ShowLetter();
  ShowCredits();
  if (game->petState.affection >= kNewLifeAffection) {
    StartNewLifeAfterFarewell();
  } else {
    EnterMemoryMode();
  }
}

void StartOver() {
  if (AskYesNo(platform::Sjis("始めからやり直しますか？"), appTitle) != kDialogYes) return;
  game->petState.Reset();
  game->petState.tickCount = 0;
  game->petState.clockRunning = 1;
  game->animationCountdown = -1;
  game->nightDisturbed = 0;
  game->exhausted = 0;
  game->memoryMode = 0;
  game->nightSleep = 0;
  StartAnimation(kAnimationPraise);
  SayLine(kStartOverLine, 0);
  SetCareButtons(CareButtons::AllEnabled);
}
