// A window icon goes to the desktop for top-level windows only, and the
// desktop forgets it with the window.
#include "HeadlessFixture.h"
#include "platform/graphics/Surface.h"

namespace platform::testing {
namespace {

class WindowIconTest : public HeadlessTest {
 protected:
  // One marked pixel off the diagonal: a picture that arrived with x and y swapped would not show
  // this colour at (1, 2).
  WindowIconTest() { icon.SetPixel(1, 2, MakeColour(7, 8, 9)); }

  Surface icon{4, 3};
};

TEST_F(WindowIconTest, TopLevelWindowsIconReachesTheDesktop) {
  const WindowHandle top = TopLevel({0, 0, 50, 50}, 0);
  EXPECT_EQ(desktop.WindowIcon(top), nullptr);
  ASSERT_EQ(SetWindowIcon(top, icon), 1);
  // Size and pixel are compared rather than the address, so the desktop may keep a copy of its
  // own. The pointer is not used again after the window is destroyed.
  const Surface* shown = desktop.WindowIcon(top);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Width(), 4);
  EXPECT_EQ(shown->Height(), 3);
  EXPECT_EQ(shown->PixelAt(1, 2), MakeColour(7, 8, 9));

  DestroyWindow(top);
  EXPECT_EQ(desktop.WindowIcon(top), nullptr);
}

TEST_F(WindowIconTest, ChildUnknownWindowAndEmptyPictureAreRefused) {
  const WindowHandle top = TopLevel({0, 0, 50, 50});
  const WindowHandle child = Child(top, {0, 0, 10, 10});
  EXPECT_EQ(SetWindowIcon(child, icon), 0);
  EXPECT_EQ(SetWindowIcon(0, icon), 0);
  EXPECT_EQ(SetWindowIcon(top, Surface()), 0);
  // No icon was set on this window before, so a null here shows that the refused empty picture
  // left nothing behind.
  EXPECT_EQ(desktop.WindowIcon(top), nullptr);
  EXPECT_EQ(desktop.WindowIcon(child), nullptr);
}

}  // namespace
}  // namespace platform::testing
