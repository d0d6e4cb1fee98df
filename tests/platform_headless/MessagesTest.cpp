// Message order, destruction, painting and the quit code.
#include "HeadlessFixture.h"
#include "platform/window/Painting.h"

namespace platform::testing {
namespace {

// Tests set React() to choose how the window procedure answers, then act on windows and read Log()
// for what arrived. Posted messages and due paints show up there only after the loop has run.
class MessagesTest : public HeadlessTest {};

// Keeps the log's order and drops other kinds, so a Size or Paint in between can't upset a
// comparison of commands.
std::vector<std::uintptr_t> CommandsOf(const std::vector<Logged>& log) {
  std::vector<std::uintptr_t> ids;
  for (const Logged& entry : log) {
    if (entry.kind == MessageKind::Command) ids.push_back(entry.wParam);
  }
  return ids;
}

TEST_F(MessagesTest, SentMessagesAreHandledAtOncePostedOnesInOrder) {
  WindowHandle w = TopLevel({10, 10, 60, 60});
  // Answering with ten times the number tells a real reply from a mere success: sending 3 gives
  // 30, while posting 1 gives 1 and not 10.
  React() = [](WindowHandle, MessageKind kind, std::uintptr_t wParam, std::intptr_t) {
    return kind == MessageKind::Command ? static_cast<std::intptr_t>(wParam * 10) : kUnhandled;
  };
  EXPECT_EQ(PostMessage(w, MessageKind::Command, 1, 0), 1);
  EXPECT_EQ(PostMessage(w, MessageKind::Command, 2, 0), 1);
  EXPECT_EQ(SendMessage(w, MessageKind::Command, 3, 0), 30);
  // Commands 1 and 2 are still queued here, so the sent 3 has overtaken both.
  EXPECT_EQ(CommandsOf(Log()), (std::vector<std::uintptr_t>{3}));
  desktop.RunUntilIdle();
  EXPECT_EQ(CommandsOf(Log()), (std::vector<std::uintptr_t>{3, 1, 2}));
}

TEST_F(MessagesTest, CreateCarriesTheParameterThenSizeFollows) {
  WindowHandle parent = TopLevel({0, 0, 100, 100});
  void* seenParam = nullptr;
  WindowHandle seenParent = 0;
  React() = [&](WindowHandle, MessageKind kind, std::uintptr_t, std::intptr_t lParam) {
    if (kind == MessageKind::Create) {
      // For Create, lParam is the address of the creation data. The reaction copies out what the
      // test needs and doesn't keep the pointer.
      auto* data = reinterpret_cast<const CreateData*>(lParam);
      seenParam = data->createParam;
      seenParent = data->parent;
    }
    return kUnhandled;
  };
  // Drops the parent's own messages, so that the count of two below is the child's alone.
  Log().clear();
  int object = 7;
  WindowHandle w = CreateWindow(kClass, "", style::kChild, 5, 6, 30, 40, parent, &object);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(seenParam, &object);
  EXPECT_EQ(seenParent, parent);
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(Log()[0].kind, MessageKind::Create);
  EXPECT_EQ(Log()[1].kind, MessageKind::Size);
  // Size packs the client width into the low word of lParam and the height into the high word.
  EXPECT_EQ(LowWord(Log()[1].lParam), 30);
  EXPECT_EQ(HighWord(Log()[1].lParam), 40);
  // The parent sits at 0,0, so the child's place in it is also its place on the screen: 5 + 30 =
  // 35 and 6 + 40 = 46.
  EXPECT_EQ(GetWindowRect(w), (Rect{5, 6, 35, 46}));
  EXPECT_EQ(GetClientRect(w), (Rect{0, 0, 30, 40}));
}

TEST_F(MessagesTest, CreateRefusedWithMinusOneGivesNoWindow) {
  React() = [](WindowHandle, MessageKind kind, std::uintptr_t, std::intptr_t lParam) {
    if (kind != MessageKind::Create) return kUnhandled;
    auto* data = reinterpret_cast<const CreateData*>(lParam);
    // The reaction reads the int behind the parameter: 0 refuses with -1, 1 lets the window be
    // made.
    return *static_cast<int*>(data->createParam) == 0 ? std::intptr_t{-1} : std::intptr_t{0};
  };
  int refuse = 0, accept = 1;
  EXPECT_EQ(CreateWindow(kClass, "", style::kPopup, 0, 0, 10, 10, 0, &refuse), 0u);
  EXPECT_NE(CreateWindow(kClass, "", style::kPopup, 0, 0, 10, 10, 0, &accept), 0u);
  // This call and the next pass a null parameter that the reaction would dereference at Create.
  // They have to be turned down earlier, for an unknown class and for a child without a parent.
  EXPECT_EQ(CreateWindow("NoSuchClass", "", style::kPopup, 0, 0, 10, 10, 0, nullptr), 0u);
  EXPECT_EQ(CreateWindow(kClass, "", style::kChild, 0, 0, 10, 10, 0, nullptr), 0u);
}

TEST_F(MessagesTest, SecondRegistrationFailsAndTheFirstClassServes) {
  auto other = [](WindowHandle, MessageKind, std::uintptr_t, std::intptr_t) -> std::intptr_t {
    ADD_FAILURE() << "the second class's procedure ran";
    return 0;
  };
  EXPECT_EQ(RegisterWindowClass(kClass, 0, other), 0);
  WindowHandle w = TopLevel({0, 0, 10, 10});
  // The log is written by the first class's procedure, so a Create in it shows which of the two
  // served the window.
  EXPECT_GT(Count(w, MessageKind::Create), 0);
}

TEST_F(MessagesTest, DestroyGoesToTheParentFirstThenItsChildren) {
  WindowHandle parent = TopLevel({0, 0, 100, 100});
  WindowHandle first = Child(parent, {0, 0, 50, 50});
  WindowHandle grandchild = Child(first, {0, 0, 10, 10});
  WindowHandle second = Child(parent, {50, 0, 100, 50});
  // A child is still there while its parent handles Destroy.
  bool childAliveDuringParentDestroy = false;
  // The check must run inside the parent's Destroy, because by the time DestroyWindow returns the
  // children are gone too.
  React() = [&](WindowHandle w, MessageKind kind, std::uintptr_t, std::intptr_t) {
    if (kind == MessageKind::Destroy && w == parent)
      childAliveDuringParentDestroy = IsWindow(first);
    return kUnhandled;
  };
  Log().clear();
  EXPECT_EQ(DestroyWindow(parent), 1);

  std::vector<WindowHandle> order;
  for (const Logged& entry : OfKind(MessageKind::Destroy)) order.push_back(entry.window);
  // The order goes depth first: the grandchild under the first child comes before the second
  // child.
  EXPECT_EQ(order, (std::vector<WindowHandle>{parent, first, grandchild, second}));
  EXPECT_TRUE(childAliveDuringParentDestroy);
  for (WindowHandle w : {parent, first, grandchild, second}) EXPECT_FALSE(IsWindow(w));
}

TEST_F(MessagesTest, ADestroyedWindowIsNeverCalledAgainAndItsHandleNeverReturns) {
  WindowHandle w = TopLevel({0, 0, 10, 10});
  PostMessage(w, MessageKind::Command, 1, 0);
  DestroyWindow(w);
  // Cleared after the destruction, so its own messages don't count. Any entry from here on would
  // be a call to a dead window, including one for the command posted above.
  Log().clear();
  EXPECT_EQ(SendMessage(w, MessageKind::Command, 2, 0), 0);
  EXPECT_EQ(PostMessage(w, MessageKind::Command, 3, 0), 0);
  EXPECT_EQ(DestroyWindow(w), 0);
  desktop.RunUntilIdle();
  EXPECT_TRUE(Log().empty());
  WindowHandle next = TopLevel({0, 0, 10, 10});
  // Handles only grow, so a stale one can't come to mean a newer window.
  EXPECT_GT(next, w);
}

TEST_F(MessagesTest, CloseDestroysByDefault) {
  WindowHandle w = TopLevel({0, 0, 10, 10});
  // The posted system command turns into one Close, and since the test doesn't answer that, the
  // window is destroyed. Its log entries can still be counted by the old handle.
  PostMessage(w, MessageKind::SystemCommand, static_cast<std::uintptr_t>(SystemCommand::Close), 0);
  desktop.RunUntilIdle();
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(Count(w, MessageKind::Close), 1);
}

TEST_F(MessagesTest, AnInvalidatedWindowGetsOnePaint) {
  // Style 0 leaves out the visible flag, so the window starts hidden.
  WindowHandle w = TopLevel({0, 0, 10, 10}, 0);
  desktop.RunUntilIdle();
  EXPECT_EQ(Count(w, MessageKind::Paint), 0) << "a hidden window is not painted";

  ShowWindow(w, ShowCommand::Show);
  EXPECT_EQ(Count(w, MessageKind::NonClientPaint), 1);
  EXPECT_EQ(Count(w, MessageKind::Paint), 0) << "show alone paints at the next turn";
  UpdateWindow(w);
  EXPECT_EQ(Count(w, MessageKind::Paint), 1) << "update paints at once";
  desktop.RunUntilIdle();
  // UpdateWindow has used up the pending paint, so the idle run adds none.
  EXPECT_EQ(Count(w, MessageKind::Paint), 1);

  // Two invalidations before the loop runs merge into one paint: the count goes from 1 to 2, not
  // 3.
  InvalidateWindow(w);
  InvalidateWindow(w);
  desktop.RunUntilIdle();
  EXPECT_EQ(Count(w, MessageKind::Paint), 2);
}

TEST_F(MessagesTest, PaintComesAfterPostedMessages) {
  WindowHandle w = TopLevel({0, 0, 10, 10});
  Log().clear();
  // Invalidated before the command is posted, so order of request alone would put Paint first. A
  // paint still due from the window's creation merges into this one.
  InvalidateWindow(w);
  PostMessage(w, MessageKind::Command, 1, 0);
  desktop.RunUntilIdle();
  ASSERT_EQ(Log().size(), 2u);
  EXPECT_EQ(Log()[0].kind, MessageKind::Command);
  EXPECT_EQ(Log()[1].kind, MessageKind::Paint);
}

TEST_F(MessagesTest, TheQuitMessageEndsTheLoopWithItsCode) {
  WindowHandle w = TopLevel({0, 0, 10, 10});
  PostMessage(w, MessageKind::Command, 1, 0);
  React() = [](WindowHandle, MessageKind kind, std::uintptr_t, std::intptr_t) {
    if (kind == MessageKind::Command) PostQuitMessage(3);
    return kUnhandled;
  };
  Message message;
  int dispatched = 0;
  // GetMessage returns false at Quit but still fills in the message, which is why the code can be
  // read after the loop.
  while (GetMessage(message)) {
    DispatchMessage(message);
    ++dispatched;
  }
  EXPECT_EQ(message.kind, MessageKind::Quit);
  EXPECT_EQ(message.wParam, 3u);
  // Only a lower bound, since other messages such as a first paint may be dispatched besides the
  // command.
  EXPECT_GE(dispatched, 1);
}

TEST_F(MessagesTest, MinimiseAndRestoreSendSizeAndActivation) {
  WindowHandle w = TopLevel({0, 0, 30, 20});
  EXPECT_EQ(GetActiveWindow(), w);
  Log().clear();
  PostMessage(w, MessageKind::SystemCommand, static_cast<std::uintptr_t>(SystemCommand::Minimise),
              0);
  desktop.RunUntilIdle();
  EXPECT_TRUE(IsMinimised(w));
  // The window's own state and the desktop's record of it are kept apart, so both are checked.
  EXPECT_TRUE(desktop.DesktopState(w)->minimised);
  ASSERT_EQ(OfKind(MessageKind::Size).size(), 1u);
  EXPECT_EQ(OfKind(MessageKind::Size)[0].wParam, size::kMinimised);
  ASSERT_EQ(OfKind(MessageKind::Activate).size(), 1u);
  EXPECT_EQ(OfKind(MessageKind::Activate)[0].wParam, 0u);

  DeliverRestore(w);
  desktop.RunUntilIdle();
  EXPECT_FALSE(IsMinimised(w));
  EXPECT_EQ(GetActiveWindow(), w);
  // The log still holds the messages from minimising, so back() picks the newest.
  EXPECT_EQ(OfKind(MessageKind::Size).back().wParam, size::kRestored);
  EXPECT_EQ(OfKind(MessageKind::Activate).back().wParam, 1u);
  // Counted since the log was cleared: none while minimised, one after the restore.
  EXPECT_EQ(Count(w, MessageKind::Paint), 1);
}

// A move by the desktop itself: the rectangle follows with its size, the
// desktop hears its own news back, and a child's place is none of its business.
TEST_F(MessagesTest, WindowMovedByTheDesktopKeepsItsSizeAndChildrenIgnoreIt) {
  WindowHandle w = TopLevel({10, 20, 40, 40});
  WindowHandle child = Child(w, {5, 5, 15, 15});
  DeliverWindowMoved(w, Point{300, -4});
  // The size stays 30 by 20, so the corner at 300,-4 gives 330 and 16. The child keeps its offset
  // of 5,5 and lands at 305,1.
  EXPECT_EQ(GetWindowRect(w), (Rect{300, -4, 330, 16}));
  EXPECT_EQ(desktop.DesktopState(w)->rect, (Rect{300, -4, 330, 16}));
  EXPECT_EQ(GetWindowRect(child), (Rect{305, 1, 315, 11}));
  DeliverWindowMoved(child, Point{0, 0});
  EXPECT_EQ(GetWindowRect(child), (Rect{305, 1, 315, 11}));
}

}  // namespace
}  // namespace platform::testing
