/*
 * Routes a button's command to a dialog, a window operation or a care action. Dialog commands are
 * tried first, then exit, minimise and stay-on-top; any id left over counts as care. A care action
 * starts its animation, changes the pet, notes a risen grade for the director and disables the
 * care buttons, which the director enables again when the animation has run out.
 */
#include "director/CommandHandler.h"

#include "dialogs/CollectionScreen.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/StatusScreen.h"
#include "director/AnimationDirector.h"
#include "director/LifeEvents.h"
#include "game/GameState.h"
#include "game/GameTimer.h"
#include "pet/CommandIds.h"
#include "pet/GaugeArithmetic.h"
#include "pet/PetState.h"
#include "platform/window/Message.h"
#include "platform/window/MessageLoop.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"
#include "ui/MainControls.h"
#include "ui/Scene.h"
#include "ui/SharedRecords.h"
#include "director/GameSaving.h"

namespace {

constexpr int kWakeUpPenalty = 15;

void WakeFromNightSleep() {
  // nightDisturbed keeps UpdateAnimationState from putting the pet back to sleep; it is cleared
  // there once night is over.
  game->nightDisturbed = 1;
  game->nightSleep = 0;
  // Must come before the penalty: the woken line is chosen by the affection grade, here still the
  // one from before waking.
  StartAnimation(kAnimationWoken);
  SubtractFloored(game->petState.affection, kWakeUpPenalty);
  SetCareButtons(CareButtons::AllDisabled);
}

// An older notice not consumed yet is overwritten only by a new grade-up.
void NoteGradeUp(std::int32_t notice) {
  if (notice == kNoGradeUp) return;
  game->gradeUpCommand = notice;
  // CountdownStep reads this when the care animation ends and then plays joy.
  game->gradeUpPending = 1;
}

// Starts the care action's animation before its effect, so the line it says
// reflects the state before the action.
std::int32_t CareAndNotice(int id) {
  switch (id) {
    case kCommandCharm:
      StartAnimation(kAnimationCharm);
      return game->petState.CareCharm();
    case kCommandDrink:
      StartAnimation(kAnimationDrink);
      return game->petState.CareDrink();
    case kCommandPraise:
      StartAnimation(kAnimationPraise);
      return game->petState.CarePraise();
    case kCommandStudy:
      StartAnimation(kAnimationStudy);
      return game->petState.CareStudy();
    case kCommandTrain:
      StartAnimation(kAnimationTrain);
      return game->petState.CareTrain();
    default:
      return kNoGradeUp;
  }
}

void RunCareAction(int id) { NoteGradeUp(CareAndNotice(id)); }

void SaveWithConfirmation() {
  if (SaveRunningGame()) ShowMessage(platform::Sjis("セーブしました。"), appTitle);
}

void RunExitSequence() {
  // The timer stops first, so the pet's life does not go on behind the hidden window while the
  // question is open.
  platform::KillTimer(game->mainWindow, kGameTimerId);
  platform::ShowWindow(game->mainWindow, platform::ShowCommand::Hide);
  // A save that fails has warned; the program ends all the same.
  if (AskYesNo(platform::Sjis("終了する前にセーブしますか？"), appTitle) == kDialogYes)
    static_cast<void>(SaveRunningGame());
  // Posted, not sent: the close message waits in the queue until this command has returned.
  platform::PostMessage(game->mainWindow, platform::MessageKind::Close, 0, 0);
}

void SetStayOnTop(std::intptr_t pressed) {
  const platform::ZPlace z =
      pressed != 0 ? platform::ZPlace::TopMost : platform::ZPlace::NotTopMost;
  // The two flags make the zero position and size ignored, so only the stacking order changes.
  platform::PlaceWindow(game->mainWindow, z, 0, 0, 0, 0,
                        platform::place::kNoMove | platform::place::kNoSize);
  game->stayOnTop = pressed != 0 ? 1 : 0;
}

// The commands that open a dialog; afterwards no button keeps a look from before it.
bool RunDialogCommand(int id) {
  switch (id) {
    case kCommandStatus:
      ShowStatusScreen();
      break;
    case kCommandSave:
      SaveWithConfirmation();
      break;
    case kCommandStartOver:
      StartOver();
      break;
    case kCommandCollection:
      ShowCollectionScreen();
      break;
    default:
      return false;
  }
  // Reached only once the dialog has closed; ids that open no dialog have returned false before
  // this.
  ResetAllButtons();
  return true;
}

}  // namespace

void HandleCareCommand(int id) {
  // The press is used up by waking the pet: the chosen care action is not carried out.
  if (game->currentAnimation == kAnimationAsleep) {
    WakeFromNightSleep();
    return;
  }
  RunCareAction(id);
  SetCareButtons(CareButtons::AllDisabled);
}

void HandleCommand(std::uintptr_t wParam, std::intptr_t lParam) {
  const int id = static_cast<int>(wParam & 0xFFFF);
  if (RunDialogCommand(id)) return;
  switch (id) {
    case kCommandExit:
      RunExitSequence();
      return;
    case kCommandMinimise:
      platform::PostMessage(game->mainWindow, platform::MessageKind::SystemCommand,
                            static_cast<std::uintptr_t>(platform::SystemCommand::Minimise), 0);
      ResetAllButtons();
      return;
    case kCommandStayOnTop:
      SetStayOnTop(lParam);
      return;
    default:
      // A new command that is not care needs its own case above, or it would wake a sleeping pet.
      HandleCareCommand(id);
      RepaintPetAndGauges();
      return;
  }
}
