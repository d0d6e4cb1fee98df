// Finding windows by class the way a user sees them: the topmost showing one.
#include <string>

#include "HeadlessFixture.h"

namespace platform::testing {
namespace {

class WindowSearchTest : public HeadlessTest {
 protected:
  static constexpr const char* kOther = "OtherWnd";

  // Runs before each test body, since OtherChild can create windows only of a registered class.
  WindowSearchTest() { RegisterWindowClass(kOther, 0, LoggingProc); }

  WindowHandle OtherChild(WindowHandle parent) {
    return CreateWindow(kOther, "", style::kChild | style::kVisible, 0, 0, 10, 10, parent, nullptr);
  }
};

TEST_F(WindowSearchTest, TopmostShowingWindowOfTheClassIsFound) {
  const WindowHandle lower = TopLevel({0, 0, 50, 50});
  const WindowHandle lowerChild = OtherChild(lower);
  const WindowHandle upper = TopLevel({20, 20, 70, 70});
  // With kNoMove and kNoSize the zeros are ignored and only the stacking order changes.
  PlaceWindow(upper, ZPlace::Top, 0, 0, 0, 0, place::kNoMove | place::kNoSize);
  EXPECT_EQ(FindTopmostShowingWindow(kClass), upper);
  // The upper window has no child of this class yet, so the search must go on into the window
  // below it.
  EXPECT_EQ(FindTopmostShowingWindow(kOther), lowerChild) << "a lower window's child";

  const WindowHandle upperChild = OtherChild(upper);
  EXPECT_EQ(FindTopmostShowingWindow(kOther), upperChild);
  EXPECT_EQ(FindTopmostShowingWindow(kClass), upper) << "the child's class differs";

  // The child of the upper window is not hidden itself, yet it drops out with its minimised
  // parent, and the lower child is found again.
  ShowWindow(upper, ShowCommand::Minimise);
  EXPECT_EQ(FindTopmostShowingWindow(kClass), lower) << "a minimised window is passed over";
  EXPECT_EQ(FindTopmostShowingWindow(kOther), lowerChild);

  // Now each of the two children is ruled out for its own reason: this one is hidden, the other
  // sits under a minimised window.
  ShowWindow(lowerChild, ShowCommand::Hide);
  EXPECT_EQ(FindTopmostShowingWindow(kOther), 0u) << "hidden or under a minimised window";
  EXPECT_EQ(FindTopmostShowingWindow("NoSuchWnd"), 0u);
}

TEST_F(WindowSearchTest, ClassNameOfLiveWindowsOnly) {
  const WindowHandle top = TopLevel({0, 0, 50, 50});
  const WindowHandle child = OtherChild(top);
  EXPECT_EQ(GetWindowClassName(top), kClass);
  EXPECT_EQ(GetWindowClassName(child), kOther);
  EXPECT_EQ(GetWindowClassName(0), "");
  // Only the parent is destroyed by hand; the child's old handle must then give the same empty
  // name as handle 0.
  DestroyWindow(top);
  EXPECT_EQ(GetWindowClassName(child), "") << "went with its parent";
}

}  // namespace
}  // namespace platform::testing
