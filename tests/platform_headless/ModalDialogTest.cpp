// Modal dialogs: the nested loop keeps every window's timers running, owners
// are disabled, dialogs nest, also when one opens inside a timer message.
#include "HeadlessFixture.h"
#include "platform/window/Input.h"
#include "platform/window/ModalDialog.h"
#include "platform/window/SystemMessageBox.h"
#include "platform/window/Timers.h"

namespace platform::testing {
namespace {

// Registered by the fixture's constructor before each test; RunDialog finds the template by this
// number.
constexpr int kTemplate = 105;

// The test dialog's creation parameter: where it puts itself at InitDialog,
// whether it ends there, and what it saw.
struct TestDialogParam {
  // In screen coordinates, so tests can aim clicks at the dialog by plain numbers.
  Rect rect;
  std::intptr_t endAtInit = 0;  // non-zero: ends at once with this value
  // Set to the address that InitDialog received, to compare with the one handed to RunDialog.
  void* seenParam = nullptr;
  // Zero until InitDialog. Idle actions read it when they run, and it stays set after the dialog
  // is gone, so its log entries can still be counted.
  WindowHandle window = 0;
};

// Logs each message before handling it, so tests can count a dialog's input the way they count a
// window's. It answers 1 for what it handled and 0 for the rest.
std::intptr_t TestDialogProc(WindowHandle dialog, MessageKind kind, std::uintptr_t wParam,
                             std::intptr_t lParam) {
  Log().push_back(Logged{dialog, kind, wParam, lParam});
  if (kind == MessageKind::InitDialog) {
    auto* param = reinterpret_cast<TestDialogParam*>(lParam);
    param->seenParam = param;
    param->window = dialog;
    // Placed while hidden: the dialog is shown only later, and one that ends in InitDialog is
    // never shown at all.
    PlaceWindow(dialog, ZPlace::Keep, param->rect.left, param->rect.top, param->rect.Width(),
                param->rect.Height(), place::kHide);
    if (param->endAtInit != 0) EndDialog(dialog, param->endAtInit);
    return 1;
  }
  // These three numbers end the dialog and become RunDialog's result, so a test can tell which
  // command closed it. Other commands, cancel among them, leave it open.
  if (kind == MessageKind::Command && (wParam == 1 || wParam == 6 || wParam == 7)) {
    EndDialog(dialog, static_cast<std::intptr_t>(wParam));
    return 1;
  }
  return 0;
}

class ModalDialogTest : public HeadlessTest {
 protected:
  ModalDialogTest() {
    RegisterDialogTemplate(kTemplate, 280, 150, true);
    // The owner covers 100,100 to 300,300. Click positions in the tests depend on this, for
    // example 150,150 hits the owner.
    main = TopLevel({100, 100, 300, 300});
  }
  int TicksOf(WindowHandle w) { return Count(w, MessageKind::Timer); }

  WindowHandle main = 0;
};

TEST_F(ModalDialogTest, TheOwnersTimerKeepsTickingWhileTheDialogRuns) {
  SetTimer(main, 100, 200);
  TestDialogParam param{{400, 300, 592, 396}};
  bool ownerEnabledDuringDialog = true;
  bool dialogShown = false;
  // RunDialog doesn't return until the dialog ends, so the script is queued beforehand. Each
  // action runs in turn when the nested loop would otherwise wait.
  desktop.WhenIdle([&] {
    dialogShown = IsWindowVisible(param.window) && GetActiveWindow() == param.window;
    ownerEnabledDuringDialog = IsWindowEnabled(main);
    desktop.LetTimePass(1000);
  });
  // Return becomes command 1, which ends the dialog with 1. Without this last action nothing would
  // close it.
  desktop.WhenIdle([&] { desktop.InjectKey(key::kReturn); });

  std::intptr_t result = RunDialog(kTemplate, main, TestDialogProc, &param);

  EXPECT_EQ(result, 1);
  EXPECT_EQ(param.seenParam, &param);
  EXPECT_TRUE(dialogShown);
  EXPECT_FALSE(ownerEnabledDuringDialog);
  // 1000 ms at one tick per 200 ms gives five, all of them delivered by the dialog's own loop.
  EXPECT_EQ(TicksOf(main), 5);
  EXPECT_EQ(desktop.NowMs(), 1000);
  EXPECT_FALSE(IsWindow(param.window));
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_EQ(GetActiveWindow(), main);
}

TEST_F(ModalDialogTest, TheOwnerGetsNoInputWhileTheDialogGetsIt) {
  TestDialogParam param{{400, 300, 592, 396}};
  desktop.WhenIdle([&] {
    Log().clear();
    desktop.InjectClick({150, 150});  // on the owner
    desktop.InjectClick({450, 350});  // on the dialog
    desktop.InjectMouseMove({160, 160});
  });
  // Starting at -1 makes the test fail if the counting action never ran, where 0 would pass for
  // the owner.
  int ownerInput = -1, dialogPresses = -1;
  // A separate action, because the clicks injected above must first go through the loop before
  // they can be counted.
  desktop.WhenIdle([&] {
    ownerInput = Count(main, MessageKind::LeftButtonDown) + Count(main, MessageKind::MouseMove);
    dialogPresses = Count(param.window, MessageKind::LeftButtonDown);
    PostMessage(param.window, MessageKind::Command, 7, 0);
  });
  EXPECT_EQ(RunDialog(kTemplate, main, TestDialogProc, &param), 7);
  EXPECT_EQ(ownerInput, 0);
  EXPECT_EQ(dialogPresses, 1);
}

TEST_F(ModalDialogTest, ADialogOpenedInsideATimerMessageNestsOnTopOfAnOpenOne) {
  SetTimer(main, 100, 200);
  TestDialogParam outer{{300, 200, 500, 300}};
  TestDialogParam inner{{350, 250, 450, 350}};
  std::vector<std::string> events;
  bool ownerEnabledAfterInner = true;
  int ticks = 0;
  // Tick 1 stays inside its RunDialog call until the outer dialog ends, and tick 2 arrives in the
  // middle of it. Each event is recorded only after its RunDialog returns, so the inner one comes
  // first.
  React() = [&](WindowHandle w, MessageKind kind, std::uintptr_t, std::intptr_t) {
    if (w != main || kind != MessageKind::Timer) return kUnhandled;
    ++ticks;
    if (ticks == 1) {
      events.push_back("outer " +
                       std::to_string(RunDialog(kTemplate, main, TestDialogProc, &outer)));
    } else if (ticks == 2) {
      events.push_back("inner " +
                       std::to_string(RunDialog(kTemplate, main, TestDialogProc, &inner)));
      ownerEnabledAfterInner = IsWindowEnabled(main);
    }
    return std::intptr_t{0};
  };
  // The outer dialog waits at 200 ms; letting time pass fires tick 2 inside it,
  // which opens the inner one. Time goes on inside the inner dialog too.
  desktop.WhenIdle([&] { desktop.LetTimePass(200); });
  desktop.WhenIdle([&] {
    EXPECT_TRUE(IsWindowVisible(inner.window));
    EXPECT_EQ(GetActiveWindow(), inner.window);
    // The point 310,210 lies in the outer dialog but left of and above the inner one, which starts
    // at 350,250. The next click, at 360,260, lies in both and goes to the one on top.
    desktop.InjectClick({310, 210});  // on the outer dialog only
    desktop.InjectClick({360, 260});  // on the inner one
    desktop.InjectKey('A');
    desktop.LetTimePass(400);
  });
  desktop.WhenIdle([&] { desktop.InjectKey(key::kReturn); });  // ends the inner one
  // Runs once the inner dialog has closed: activation is back with the outer one, which command 6
  // then ends.
  desktop.WhenIdle([&] {
    EXPECT_EQ(GetActiveWindow(), outer.window);
    PostMessage(outer.window, MessageKind::Command, 6, 0);
  });
  // Starts it all by firing tick 1 at 200 ms, and returns only after both dialogs have closed.
  desktop.AdvanceTime(200);

  EXPECT_EQ(events, (std::vector<std::string>{"inner 1", "outer 6"}));
  EXPECT_EQ(Count(outer.window, MessageKind::LeftButtonDown), 0)
      << "the outer dialog is blocked while the inner one runs";
  EXPECT_EQ(Count(inner.window, MessageKind::LeftButtonDown), 1);
  EXPECT_EQ(Count(inner.window, MessageKind::KeyDown), 2);  // 'A', then Return
  EXPECT_FALSE(ownerEnabledAfterInner) << "the outer dialog still holds the owner";
  EXPECT_TRUE(IsWindowEnabled(main));
  // 200 opens the outer dialog, 400 the inner one; 600 and 800 tick inside it.
  EXPECT_EQ(ticks, 4);
  EXPECT_EQ(desktop.NowMs(), 800);
}

TEST_F(ModalDialogTest, ADialogOfAPinnedOwnerIsPinnedAboveIt) {
  // The zeros are ignored, since the flags keep place and size; only the pinning changes.
  PlaceWindow(main, ZPlace::TopMost, 0, 0, 0, 0, place::kNoMove | place::kNoSize);
  // Created after the owner and covering the same points, so it would be hit there if the owner
  // weren't pinned.
  WindowHandle other = TopLevel({0, 0, 400, 400});
  TestDialogParam param{{150, 150, 250, 250}};
  desktop.WhenIdle([&] {
    EXPECT_EQ(WindowFromPoint({160, 160}), param.window);
    EXPECT_TRUE(desktop.DesktopState(param.window)->topMost);
    EXPECT_EQ(desktop.DesktopState(param.window)->owner, main);
    // The owner is disabled while the dialog runs, so the point yields no window instead of
    // falling through to the one below. Once the dialog ends, the same point gives the owner
    // again.
    EXPECT_EQ(WindowFromPoint({120, 120}), 0u) << "the pinned owner still covers the other window";
    desktop.InjectKey(key::kReturn);
  });
  EXPECT_EQ(RunDialog(kTemplate, main, TestDialogProc, &param), 1);
  EXPECT_EQ(WindowFromPoint({120, 120}), main);
  EXPECT_TRUE(IsWindow(other));
}

TEST_F(ModalDialogTest, ResultsWithoutARunningLoop) {
  // Ends with 1 during InitDialog, so no script is needed to close it.
  TestDialogParam endsAtOnce{{0, 0, 100, 100}, 1};
  EXPECT_EQ(RunDialog(kTemplate, main, TestDialogProc, &endsAtOnce), 1);
  EXPECT_EQ(Count(endsAtOnce.window, MessageKind::Paint), 0) << "never shown";
  TestDialogParam unused{};
  // An unregistered template and an owner that is no window both give -1, and neither attempt may
  // leave the real owner disabled.
  EXPECT_EQ(RunDialog(999, main, TestDialogProc, &unused), -1);
  EXPECT_EQ(RunDialog(kTemplate, 0xFFFFFF, TestDialogProc, &unused), -1);
  EXPECT_TRUE(IsWindowEnabled(main));
  // An ordinary window isn't a dialog, so there is nothing to end and the answer is 0.
  EXPECT_EQ(EndDialog(main, 1), 0);
}

TEST_F(ModalDialogTest, QuitEndsTheDialogAndReachesTheOuterLoop) {
  TestDialogParam param{{0, 0, 100, 100}};
  // The dialog's nested loop is the first to meet this quit. It has to close the dialog and pass
  // the code on, or the outer loop would never see the 4.
  desktop.WhenIdle([] { PostQuitMessage(4); });
  RunDialog(kTemplate, main, TestDialogProc, &param);
  EXPECT_FALSE(IsWindow(param.window));
  desktop.RunUntilIdle();
  EXPECT_EQ(desktop.QuitCode(), 4);
}

TEST_F(ModalDialogTest, EscapeAndCloseSendCancelWhichThisDialogIgnores) {
  TestDialogParam param{{0, 0, 100, 100}};
  desktop.WhenIdle([&] {
    desktop.InjectKey(key::kEscape);
    PostMessage(param.window, MessageKind::Close, 0, 0);
  });
  desktop.WhenIdle([&] {
    EXPECT_TRUE(IsWindow(param.window));
    std::vector<std::uintptr_t> commands;
    for (const Logged& e : OfKind(MessageKind::Command)) commands.push_back(e.wParam);
    // One cancel comes from the Escape key and one from Close. The dialog procedure answers 0 to
    // both, so the dialog is still open here and takes a Return to end.
    EXPECT_EQ(commands, (std::vector<std::uintptr_t>{kCommandCancel, kCommandCancel}));
    desktop.InjectKey(key::kReturn);
  });
  EXPECT_EQ(RunDialog(kTemplate, main, TestDialogProc, &param), 1);
}

TEST_F(ModalDialogTest, SystemMessageBoxesAreRecordedAndAnsweredWithOk) {
  // No idle action is queued, so the call has to answer by itself; it returns 1 and leaves a
  // record of what it would have shown.
  EXPECT_EQ(ShowSystemMessageBox(MessageBoxKind::Warning, "Title", "line 1\nline 2"), 1);
  ASSERT_EQ(desktop.MessageBoxes().size(), 1u);
  EXPECT_EQ(desktop.MessageBoxes()[0].kind, MessageBoxKind::Warning);
  EXPECT_EQ(desktop.MessageBoxes()[0].title, "Title");
  EXPECT_EQ(desktop.MessageBoxes()[0].text, "line 1\nline 2");
  EXPECT_TRUE(IsWindowEnabled(main)) << "the box has no owner";
}

}  // namespace
}  // namespace platform::testing
