// A whole program's message loop driven by idle actions, as the simulator
// drives the real program: the script runs whenever the loop would wait.
#include "HeadlessFixture.h"
#include "platform/window/Input.h"
#include "platform/window/Timers.h"

namespace platform::testing {
namespace {

class ScriptedLoopTest : public HeadlessTest {};

TEST_F(ScriptedLoopTest, TheLoopRunsTheScriptAndEndsWithTheQuitCode) {
  WindowHandle main = TopLevel({48, 32, 248, 232});
  SetTimer(main, 100, 200);
  React() = [](WindowHandle, MessageKind kind, std::uintptr_t, std::intptr_t) {
    if (kind == MessageKind::Destroy) PostQuitMessage(0);
    return kUnhandled;
  };
  int ticksAtClose = -1;
  desktop.WhenIdle([&] { desktop.LetTimePass(1000); });
  desktop.WhenIdle([&] { desktop.InjectClick({100, 100}); });
  desktop.WhenIdle([&] {
    ticksAtClose = Count(main, MessageKind::Timer);
    DeliverCloseRequest(main);
  });

  Message message;
  while (GetMessage(message)) DispatchMessage(message);

  EXPECT_EQ(static_cast<int>(message.wParam), 0);
  EXPECT_EQ(ticksAtClose, 5);
  EXPECT_EQ(Count(main, MessageKind::LeftButtonDown), 1);
  EXPECT_FALSE(IsWindow(main));
  EXPECT_EQ(desktop.PendingIdleActions(), 0u);
  EXPECT_EQ(desktop.NowMs(), 1000);
}

}  // namespace
}  // namespace platform::testing
