// The main window procedure in-process, on a window of its class in a fresh
// Game without data files: which hover notice shows which hint and for how
// many ticks, and which client points start a caption drag.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/Game.h"
#include "app/MainWindow.h"
#include "game/GameState.h"
#include "game/GameTimer.h"
#include "pet/CommandIds.h"
#include "platform/window/Input.h"
#include "platform/window/MessageLoop.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

namespace {

using platform::MessageKind;

// Away from the origin, so that client and screen coordinates differ and mixing them up would show
// in the drag test.
constexpr platform::Point kWindowPlace{48, 32};

class MainWindowProcTest : public ::testing::Test {
 protected:
  // The class must be registered before a window of it can be created. The window is stored in the
  // game record, where the tests find it.
  MainWindowProcTest() {
    platform::RegisterWindowClass(kMainWindowClass, 0, MainWindowProc);
    game->mainWindow = platform::CreateWindow(kMainWindowClass, appTitle, platform::style::kPopup,
                                              kWindowPlace.x, kWindowPlace.y, 200, 200, 0, nullptr);
  }

  // Sends a mouse move whose wParam carries a command id in place of held buttons. The point (60,
  // 26) lies on the caption strip, but the tests vary only the wParam.
  void HoverNotice(std::uintptr_t wParam) {
    platform::SendMessage(game->mainWindow, MessageKind::MouseMove, wParam,
                          platform::PackPoint(60, 26));
  }
  // Timer messages go straight to the window, so the count is exact and no time has to pass on the
  // desktop.
  void TimerTicks(int count) {
    for (int i = 0; i < count; ++i) {
      platform::SendMessage(game->mainWindow, MessageKind::Timer, kGameTimerId, 0);
    }
  }
  // The caption strip's hint in UTF-8; empty when none is set.
  std::string Hint() const {
    // A null hint reads as an empty string, so a cleared hint and one never set compare alike.
    const char* hint = ui->mainCaptionStrip.hintText.get();
    return hint != nullptr ? platform::FromShiftJis(hint) : "";
  }

  platform::HeadlessBackend desktop;
  Game game_;
};

TEST_F(MainWindowProcTest, EachHoverNoticeShowsItsHint) {
  struct Case {
    std::uintptr_t wParam;
    std::int32_t stayOnTop;
    const char* hint;  // empty: no hint
  };
  const Case cases[] = {
      {kCommandTrain, 0, "トレーニング"},
      {kCommandStudy, 0, "おべんきょう"},
      {kCommandCharm, 0, "ゆうわくする"},
      {kCommandPraise, 0, "ほめる"},
      {kCommandDrink, 0, "のむ"},
      {kCommandStatus, 0, "情報を見る"},
      {kCommandSave, 0, "セーブする"},
      {kCommandStartOver, 0, "始めからやり直す"},
      {kCommandCollection, 0, "コレクションを見る"},
      {kCommandExit, 0, "終了する"},
      {kCommandMinimise, 0, "最小化する"},
      {kCommandStayOnTop, 0, "画面に常駐する"},
      {kCommandStayOnTop, 1, "常駐を解除する"},
      {kCommandMainCaption, 0, "移動する"},
      // The window's own moves carry the held buttons: no hint.
      {0, 0, ""},
      {platform::mouse::kLeftHeld, 0, ""},
      {999, 0, ""},
  };
  for (const Case& c : cases) {
    game->stayOnTop = c.stayOnTop;
    // A known hint is set first. The second notice must then replace it or, in the rows with an
    // empty hint, remove it; without this step those rows would pass on a window that never had a
    // hint.
    HoverNotice(kCommandTrain);
    HoverNotice(c.wParam);
    EXPECT_EQ(Hint(), c.hint) << c.wParam << " pinned " << c.stayOnTop;
  }
}

TEST_F(MainWindowProcTest, HintStaysTenTicksAndAFreshHoverStartsTheCountAgain) {
  HoverNotice(kCommandTrain);
  TimerTicks(10);
  EXPECT_EQ(Hint(), "トレーニング");
  // The hint outlives ten ticks and goes on the eleventh.
  TimerTicks(1);
  EXPECT_EQ(Hint(), "");

  HoverNotice(kCommandSave);
  TimerTicks(6);
  // This hover comes after 6 ticks. Ten more make 16 since the first hover, yet the hint must
  // still stand, because the count began again here.
  HoverNotice(kCommandSave);
  TimerTicks(10);
  EXPECT_EQ(Hint(), "セーブする");
  TimerTicks(1);
  EXPECT_EQ(Hint(), "");
  // A cleared hint stays cleared while the ticks go on.
  TimerTicks(3);
  EXPECT_EQ(Hint(), "");
}

TEST_F(MainWindowProcTest, OnlyPressesOnTheCaptionStripStartADrag) {
  struct Case {
    int x, y;
    bool drags;
  };
  // The strip includes its edges: x from 5 to 195 and y from 16 to 36. The rows take two opposite
  // corners and then points one pixel outside each side.
  const Case cases[] = {
      {5, 16, true},    {195, 36, true},  {100, 26, true},   {4, 16, false}, {5, 15, false},
      {196, 36, false}, {195, 37, false}, {100, 100, false}, {0, 0, false},
  };
  for (const Case& c : cases) {
    platform::SendMessage(game->mainWindow, MessageKind::LeftButtonDown, platform::mouse::kLeftHeld,
                          platform::PackPoint(c.x, c.y));
    // Holding the mouse capture is the sign of a drag. The release below gives it up, so one row
    // cannot affect the next.
    EXPECT_EQ(platform::GetCapture() == game->mainWindow, c.drags) << c.x << "," << c.y;
    platform::SendMessage(game->mainWindow, MessageKind::LeftButtonUp, 0,
                          platform::PackPoint(c.x, c.y));
    EXPECT_EQ(platform::GetCapture(), 0u);
  }
}

TEST_F(MainWindowProcTest, DraggingKeepsThePressedPointUnderTheCursor) {
  platform::SendMessage(game->mainWindow, MessageKind::LeftButtonDown, platform::mouse::kLeftHeld,
                        platform::PackPoint(60, 26));
  // The press at client (60, 26) is screen (108, 58) and the cursor goes to (118, 52). The window
  // must follow by +10 and -6, from (48, 32) to (58, 26).
  desktop.MoveMouse({kWindowPlace.x + 70, kWindowPlace.y + 20});
  const platform::Rect moved = platform::GetWindowRect(game->mainWindow);
  EXPECT_EQ(moved.left, kWindowPlace.x + 10);
  EXPECT_EQ(moved.top, kWindowPlace.y - 6);
  platform::SendMessage(game->mainWindow, MessageKind::LeftButtonUp, 0,
                        platform::PackPoint(60, 26));

  // Without the capture a move leaves the window where it is.
  desktop.MoveMouse({moved.left + 90, moved.top + 90});
  EXPECT_EQ(platform::GetWindowRect(game->mainWindow).left, moved.left);
}

}  // namespace
