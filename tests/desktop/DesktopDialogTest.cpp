// What the desktop knows of the pet's dialogs: title, icon, type, modal
// state, owner, focus and a task bar entry while the main window is hidden.
#include <signal.h>
#include <unistd.h>

#include "PetDesktopTest.h"
#include "Waiting.h"

namespace desktop_testing {
namespace {

using platform::Point;

constexpr const char* kXlogo = "/usr/bin/xlogo";
const std::string kGreetingTitle = std::string(POMURU_MAKER_NAME) + " からごあいさつ";

class DesktopDialogTest : public PetDesktopTest {
 protected:
  // The window manager handles activation in its own time, so the state is polled instead of read
  // once.
  bool WaitUntilActive(unsigned long window) {
    return WaitFor([&] { return View().ActiveWindow() == window; }, kTimeoutMs);
  }
  bool WaitUntilFocused(unsigned long window) {
    return WaitFor([&] { return View().FocusWindow() == window; }, kTimeoutMs);
  }

  // The caption strip's gradient turns grey while its window is inactive.
  bool CaptionLooksActive(const ClientFacts& dialog) {
    // This reads the screen, not the window, so the spot 6 pixels from the right edge and 17 from
    // the top must not be covered by another window.
    const std::uint32_t pixel = X().ScreenPixel({dialog.rect.right - 6, dialog.rect.top + 17});
    const std::uint32_t red = pixel >> 16 & 0xFF;
    const std::uint32_t green = pixel >> 8 & 0xFF;
    const std::uint32_t blue = pixel & 0xFF;
    // Equal channels mean grey: 0x808080 counts as inactive, 0x203080 as active.
    return !(red == green && green == blue);
  }
  bool WaitForCaptionActive(const ClientFacts& dialog, bool active) {
    return WaitFor([&] { return CaptionLooksActive(dialog) == active; }, kTimeoutMs);
  }

  // What every dialog carries: the title its caption shows, and the rest.
  void ExpectDialogIdentity(const ClientFacts& dialog, const std::string& title,
                            const char* which) {
    // These checks read the facts gathered when the dialog was found; the focus alone is polled
    // afresh, as it may arrive later.
    EXPECT_EQ(dialog.netWmName, title) << which;
    EXPECT_EQ(dialog.wmName, title) << which << ": WM_NAME reads as the same text";
    EXPECT_TRUE(dialog.hasIcon) << which;
    EXPECT_TRUE(dialog.HasState("_NET_WM_STATE_MODAL")) << which;
    EXPECT_TRUE(dialog.inputHint) << which;
    EXPECT_TRUE(WaitUntilFocused(dialog.window)) << which << " does not take the keyboard";
  }
};

TEST_F(DesktopDialogTest, TheGreetingStandsAloneWithATaskBarEntryAndTheFocus) {
  StartPet();
  std::optional<ClientFacts> greeting = WaitForDialog();
  ASSERT_TRUE(greeting);
  ExpectDialogIdentity(*greeting, kGreetingTitle, "the greeting");
  // Zero means that the dialog names no owner. With an owner that is not on screen, the dialog
  // itself has to be reachable from the task bar.
  EXPECT_EQ(greeting->transientFor, 0u) << "its owner is not shown";
  EXPECT_FALSE(greeting->HasState("_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_TRUE(WaitUntilActive(greeting->window));
  EXPECT_TRUE(WaitForCaptionActive(*greeting, true));
}

TEST_F(DesktopDialogTest, TheGreetingBehindAnotherWindowStaysFindableAndFollowsTheFocus) {
  if (access(kXlogo, X_OK) != 0) GTEST_SKIP() << "needs xlogo";
  StartPet();
  std::optional<ClientFacts> greeting = WaitForDialog();
  ASSERT_TRUE(greeting);
  ASSERT_TRUE(WaitUntilActive(greeting->window));

  // Another program's window opens and is activated over it.
  pid_t other = fork();
  // The child becomes xlogo. If the exec fails, no second window appears and the wait below runs
  // out.
  if (other == 0) {
    execl(kXlogo, "xlogo", "-geometry", "300x300+10+10", static_cast<char*>(nullptr));
    _exit(127);
  }
  unsigned long otherWindow = 0;
  ASSERT_TRUE(WaitFor(
      [&] {
        // The other window is recognised by what it is not: neither owned by the pet's process nor
        // the greeting itself.
        for (unsigned long window : View().ClientList()) {
          if (View().Facts(window).pid != static_cast<unsigned long>(pet_->Pid()) &&
              window != greeting->window) {
            otherWindow = window;
          }
        }
        return otherWindow != 0;
      },
      kTimeoutMs));
  // Asked for outright, so the test does not depend on whether a newly opened window gets the
  // focus by itself.
  View().RequestActivate(otherWindow);
  EXPECT_TRUE(WaitUntilActive(otherWindow));
  EXPECT_TRUE(WaitForCaptionActive(*greeting, false)) << "the caption still looks active";

  // Fresh facts are needed, since those in greeting date from before it lost the focus.
  const ClientFacts behind = *Current(*greeting);
  EXPECT_TRUE(behind.viewable);
  EXPECT_FALSE(behind.HasState("_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_EQ(behind.netWmName, kGreetingTitle);

  // The task bar brings it back.
  View().RequestActivate(greeting->window);
  EXPECT_TRUE(WaitUntilActive(greeting->window));
  EXPECT_TRUE(WaitForCaptionActive(*greeting, true));
  // xlogo stays open until here, so the greeting had to win activation back from a living window.
  kill(other, SIGTERM);
}

TEST_F(DesktopDialogTest, ABoxOverTheShownMainWindowBelongsToIt) {
  StartRestoredPet({48, 32});
  std::optional<ClientFacts> main = WaitForMainWindow();
  ASSERT_TRUE(main);
  EXPECT_TRUE(main->HasType("_NET_WM_WINDOW_TYPE_NORMAL"));
  EXPECT_EQ(main->netWmName, kTitle);
  ClickIn(*main, {26, 175});  // save: "セーブしました。"
  std::optional<ClientFacts> box = WaitForDialog();
  ASSERT_TRUE(box);
  ExpectDialogIdentity(*box, kTitle, "the save box");
  // In contrast to the greeting, the box names the main window as its owner, because that window
  // is shown.
  EXPECT_EQ(box->transientFor, main->window);
  EXPECT_TRUE(WaitUntilActive(box->window));
}

}  // namespace
}  // namespace desktop_testing
