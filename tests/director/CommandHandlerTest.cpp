// What each of the main window's commands does.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/CharacterData.h"
#include "director/CommandHandler.h"
#include "director/DirectorFixture.h"
#include "game/GameState.h"
#include "game/GameTimer.h"
#include "pet/CommandIds.h"
#include "pet/PetState.h"
#include "platform/window/Message.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"
#include "ui/MainControls.h"
#include "ui/SpeechBalloon.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

namespace director_testing {
namespace {

// AnswerDialogs posts these as the command id a dialog receives. The numbers match IDOK, IDYES and
// IDNO in Win32.
constexpr int kOk = 1;
constexpr int kYes = 6;
constexpr int kNo = 7;
const std::vector<int> kAllDisabled = {0, 0, 0, 0, 0};

class CommandHandlerTest : public DirectorTest {
 protected:
  // Gives every main button a hover and pressed look, as a click leaves them.
  static void LeaveLooks() {
    for (SkinButton* button : MainButtons()) button->hover = button->pressed = 1;
  }
  // Hover and pressed both count, and one button is enough, so a handler has to reset the whole
  // set to pass.
  static bool AnyLookLeft() {
    for (SkinButton* button : MainButtons()) {
      if (button->hover || button->pressed) return true;
    }
    return false;
  }
  // The relative path works because the fixture moves each test into a new temporary folder, where
  // no earlier test's save can be found.
  static bool SaveExists() { return std::filesystem::exists("SaveData.dat"); }
};

TEST_F(CommandHandlerTest, CareCommandsStartTheirAnimationAndAct) {
  const struct {
    int command;
    int animation;
  } cases[] = {{kCommandCharm, kAnimationCharm},
               {kCommandDrink, kAnimationDrink},
               {kCommandPraise, kAnimationPraise},
               {kCommandStudy, kAnimationStudy},
               {kCommandTrain, kAnimationTrain}};
  for (const auto& c : cases) {
    // The previous row's command disabled the buttons, so they are enabled again to make the check
    // below meaningful.
    SetCareButtons(CareButtons::AllEnabled);
    // Compares all seven gauges at once, because each command changes different ones and the test
    // needs only some change.
    const auto gauges = [] {
      return std::vector<int>{game->petState.brains,   game->petState.strength,
                              game->petState.charm,    game->petState.fullness,
                              game->petState.stamina,  game->petState.mood,
                              game->petState.affection};
    };
    const std::vector<int> before = gauges();
    HandleCommand(static_cast<std::uintptr_t>(c.command), 1);
    EXPECT_EQ(game->currentAnimation, c.animation) << c.command;
    EXPECT_EQ(game->frameIndex, 0);
    EXPECT_EQ(CareButtonsEnabled(), kAllDisabled) << c.command;
    EXPECT_NE(gauges(), before) << c.command << " acted";
  }
  // The high word of wParam is the notification code, not part of the id.
  HandleCommand(0x10000u | kCommandTrain, 1);
  EXPECT_EQ(game->currentAnimation, kAnimationTrain);
}

// Training from 28 crosses a grade and records its command. Praise from 30 to 31 crosses none, so
// it must leave the waiting notice alone, while study from 39 crosses again and replaces it.
TEST_F(CommandHandlerTest, GradeUpNoticeIsOverwrittenOnlyByANewGradeUp) {
  game->petState.strength = 28;
  HandleCommand(kCommandTrain, 1);
  ASSERT_EQ(game->gradeUpCommand, kCommandTrain);
  ASSERT_EQ(game->gradeUpPending, 1);
  game->petState.affection = 30;
  HandleCommand(kCommandPraise, 1);  // 30 to 31: same grade
  EXPECT_EQ(game->gradeUpCommand, kCommandTrain);
  EXPECT_EQ(game->gradeUpPending, 1);
  game->petState.brains = 39;
  HandleCommand(kCommandStudy, 1);
  EXPECT_EQ(game->gradeUpCommand, kCommandStudy);
}

TEST_F(CommandHandlerTest, SaveConfirmsAndResetsTheLooks) {
  LeaveLooks();
  // Queued before the command, since the handler does not return until its dialog has been
  // answered.
  AnswerDialogs(1, kOk);
  HandleCommand(kCommandSave, 1);
  EXPECT_TRUE(SaveExists());
  EXPECT_EQ(SeenTexts(), std::vector<std::string>{"セーブしました。"});
  EXPECT_FALSE(AnyLookLeft());
}

TEST_F(CommandHandlerTest, FailedSaveWarnsWithoutConfirming) {
  // A folder that already bears the save's name makes opening the file fail. The warning arrives
  // as a message box, which the desktop records separately from the dialogs in seenDialogs.
  std::filesystem::create_directory("SaveData.dat");  // cannot be opened as a file
  HandleCommand(kCommandSave, 1);
  EXPECT_TRUE(SeenTexts().empty());
  EXPECT_EQ(desktop.MessageBoxes().size(), 1u);
}

TEST_F(CommandHandlerTest, ScreensOpenAndLeaveNoLooks) {
  for (int command : {kCommandStatus, kCommandCollection}) {
    // The list grows with each answer, so without clearing it the second screen would count two
    // dialogs.
    seenDialogs.clear();
    LeaveLooks();
    AnswerDialogs(1, kOk);
    HandleCommand(static_cast<std::uintptr_t>(command), 1);
    EXPECT_EQ(seenDialogs.size(), 1u) << command;
    EXPECT_FALSE(AnyLookLeft()) << command;
  }
}

TEST_F(CommandHandlerTest, StartOverAsksFirst) {
  game->petState.day = 5;
  LeaveLooks();
  AnswerDialogs(1, kNo);
  HandleCommand(kCommandStartOver, 1);
  EXPECT_EQ(game->petState.day, 5);
  EXPECT_FALSE(AnyLookLeft());
  AnswerDialogs(1, kYes);
  HandleCommand(kCommandStartOver, 1);
  EXPECT_EQ(game->petState.day, 0);
  EXPECT_EQ(ui->balloonLine, 1);
}

TEST_F(CommandHandlerTest, MinimiseAndStayOnTop) {
  LeaveLooks();
  HandleCommand(kCommandMinimise, 1);
  EXPECT_FALSE(AnyLookLeft());
  // Minimising takes effect through the message queue, so the queue has to run before the state is
  // read.
  desktop.RunUntilIdle();
  EXPECT_TRUE(platform::IsMinimised(game->mainWindow));
  // Restored first, so that the rectangle taken below is that of the normal window.
  platform::ShowWindow(game->mainWindow, platform::ShowCommand::Restore);

  const platform::Rect place = platform::GetWindowRect(game->mainWindow);
  // Here lParam carries the wanted state, 1 for on and 0 for off. The window must keep its place
  // and size through both changes.
  HandleCommand(kCommandStayOnTop, 1);
  EXPECT_TRUE(platform::IsTopMost(game->mainWindow));
  EXPECT_EQ(game->stayOnTop, 1);
  HandleCommand(kCommandStayOnTop, 0);
  EXPECT_FALSE(platform::IsTopMost(game->mainWindow));
  EXPECT_EQ(game->stayOnTop, 0);
  EXPECT_EQ(platform::GetWindowRect(game->mainWindow), place);
}

TEST_F(CommandHandlerTest, ExitAsksAboutSavingAndAlwaysCloses) {
  // No comes first because a save written by the Yes pass would still exist and spoil the check
  // that No writes none.
  for (int answer : {kNo, kYes}) {
    SCOPED_TRACE(answer);
    // The first pass destroys the main window, so the second needs a new one. The window class
    // registered by the fixture is still available.
    if (!platform::IsWindow(game->mainWindow)) {
      game->mainWindow = platform::CreateWindow("DirectorTestMainWnd", "main",
                                                platform::style::kPopup | platform::style::kVisible,
                                                48, 32, 200, 200, 0, nullptr);
    }
    seenDialogs.clear();
    platform::SetTimer(game->mainWindow, kGameTimerId, kGameTickPeriodMs);
    AnswerDialogs(1, answer);
    HandleCommand(kCommandExit, 1);
    EXPECT_EQ(SeenTexts(), std::vector<std::string>{"終了する前にセーブしますか？"});
    EXPECT_FALSE(platform::IsWindowVisible(game->mainWindow));
    // KillTimer returns 0 when there is no such timer, which shows that the command had already
    // removed it.
    EXPECT_EQ(platform::KillTimer(game->mainWindow, kGameTimerId), 0) << "the tick was stopped";
    EXPECT_EQ(SaveExists(), answer == kYes);
    // The window is hidden at once but destroyed only when the queued messages run.
    desktop.RunUntilIdle();
    EXPECT_FALSE(platform::IsWindow(game->mainWindow));
  }
}

}  // namespace
}  // namespace director_testing
