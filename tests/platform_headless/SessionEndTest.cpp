// The end of the session: a signal or a lost display reaches every top-level
// window as EndSession, and the loop then quits with 0.
#include <signal.h>

#include "platform/system/DescriptorWatch.h"
#include "platform/system/SessionEnd.h"
#include "platform_headless/HeadlessFixture.h"

namespace platform::testing {
namespace {

class SessionEndTest : public HeadlessTest {
 protected:
  ~SessionEndTest() override { ResetSessionEnd(); }

  // Runs the loop to its end; the quit message's code.
  int RunToQuit() {
    Message message;
    while (PeekMessage(message)) {
      if (message.kind == MessageKind::Quit) return static_cast<int>(message.wParam);
      DispatchMessage(message);
    }
    return -1;
  }
};

TEST_F(SessionEndTest, EachSignalReachesEveryWindowThroughTheLoopAndQuitsWithZero) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    Log().clear();
    ResetSessionEnd();
    ASSERT_EQ(CatchSessionEndSignals(), 1);
    WindowHandle main = TopLevel({0, 0, 50, 50});
    WindowHandle dialog = TopLevel({10, 10, 30, 30}, style::kVisible, main);
    ASSERT_EQ(raise(signal), 0) << "the process lives on: " << signal;
    EXPECT_EQ(Count(main, MessageKind::EndSession), 0) << "nothing runs in the handler";
    PollWithWatchedDescriptors(-1, 0);
    EXPECT_EQ(RunToQuit(), 0) << signal;
    EXPECT_EQ(Count(main, MessageKind::EndSession), 1) << signal;
    EXPECT_EQ(Count(dialog, MessageKind::EndSession), 1) << signal;
    DestroyWindow(main);
  }
}

TEST_F(SessionEndTest, ALostDisplayAfterASignalEndsTheSessionOnce) {
  ASSERT_EQ(CatchSessionEndSignals(), 1);
  WindowHandle main = TopLevel({0, 0, 50, 50});
  raise(SIGTERM);
  raise(SIGHUP);
  PollWithWatchedDescriptors(-1, 0);
  DeliverSessionEnd();
  EXPECT_EQ(RunToQuit(), 0);
  EXPECT_EQ(Count(main, MessageKind::EndSession), 1);
  EXPECT_EQ(RunToQuit(), -1) << "a single quit";
}

}  // namespace
}  // namespace platform::testing
