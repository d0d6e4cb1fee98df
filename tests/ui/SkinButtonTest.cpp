/*
 * Creates skin buttons from small generated archives, drives them with simulated mouse input, and
 * judges them by the pixel at the button's centre and by the messages logged for the parent
 * window. The normal, pressed, hover and disabled pictures have different colours, so one pixel
 * identifies the look. The fixture's parent answers each mouse move by resetting the member
 * button's hover look, which makes the order of notice and look observable. The last tests check
 * the window region derived from a picture's opaque pixels.
 */
#include "UiFixture.h"
#include "platform/window/Composer.h"
#include "platform/window/Painting.h"
#include "ui/SkinButton.h"
#include "ui/UiRecords.h"

namespace ui_testing {
namespace {

constexpr Colour kNormal = 0x0000C0;
constexpr Colour kPressed = 0x00C000;
constexpr Colour kHover = 0xC00000;
constexpr Colour kDisabled = 0x00C0C0;
// Differs from the parent's colour, so a hole drawn by the button can be told from one cut out of
// its window.
constexpr Colour kHoleColour = 0x303030;
constexpr Colour kParentColour = 0xFFFFFF;
constexpr int kCommand = 208;
constexpr Rect kButtonRect{20, 30, 28, 36};  // 8 x 6

class SkinButtonTest : public UiTest {
 protected:
  SkinButtonTest() {
    // The returned offsets are in the order normal, pressed, hover, disabled. They are positions
    // in this very file, so archive and offsets must be replaced together when a test writes
    // another skin.
    offsets = WriteSkin("Test.pm", {SolidImage(8, 6, kNormal), SolidImage(8, 6, kPressed),
                                    SolidImage(8, 6, kHover), SolidImage(8, 6, kDisabled)});
    archive = ReadBack("Test.pm");
    // Like the main window: every mouse move it receives drops all hover looks.
    ParentReaction() = [this](const Received& message) {
      if (message.kind == MessageKind::MouseMove) {
        // Recorded before the reset, so the value tells whether the button had already taken its
        // hover look when it sent the notice.
        hoverWhenNoticed.push_back(button.hover);
        button.ResetHover();
      }
    };
  }

  // A zero flag passes kNoImage for that picture, which is how the tests get buttons without a
  // hover or disabled look. The queue is run dry so that the first painting is done.
  void CreateButton(SkinButton& target, int withHover, int withDisabled,
                    ButtonKind kind = ButtonKind::Push) {
    target.Create(parent, kCommand, kButtonRect, "BtnTestWnd", archive,
                  ButtonLooks{Offset(0), Offset(1), withHover ? Offset(2) : ButtonLooks::kNoImage,
                              withDisabled ? Offset(3) : ButtonLooks::kNoImage},
                  kind);
    desktop.RunUntilIdle();
  }
  int Offset(int entry) const { return static_cast<int>(offsets[entry]); }

  // The middle of the 8 x 6 button, (24, 33) in parent coordinates.
  Colour Look() { return ParentPixel(kButtonRect.left + 4, kButtonRect.top + 3); }
  Point ButtonOnScreen() { return OnScreen(Point{kButtonRect.left + 4, kButtonRect.top + 3}); }
  Point ParentOnScreen() { return OnScreen(Point{100, 100}); }
  // Returns the lParam of each logged command in order of arrival, and checks on the way that each
  // carries the button's command id.
  std::vector<std::intptr_t> CommandParameters() const {
    std::vector<std::intptr_t> out;
    for (const Received& m : ReceivedOfKind(MessageKind::Command)) {
      EXPECT_EQ(m.wParam, static_cast<std::uintptr_t>(kCommand));
      out.push_back(m.lParam);
    }
    return out;
  }

  std::vector<std::uint32_t> offsets;
  std::vector<std::uint8_t> archive;
  SkinButton button;
  std::vector<int> hoverWhenNoticed;
};

TEST_F(SkinButtonTest, LookFollowsItsPrecedence) {
  struct Case {
    const char* name;
    int withHover, withDisabled;
    int pressed, enabled, hover, toggleMode, toggled;
    Colour expected;
  };
  // Pressed wins even over disabled, disabled wins over hover, and a toggle that is on wins over
  // hover too. A look without a picture falls through to the next one: disabled and hovered
  // without a disabled picture shows hover. The toggled flag counts only in toggle mode.
  const Case cases[] = {
      {"normal", 1, 1, 0, 1, 0, 0, 0, kNormal},
      {"pressed", 1, 1, 1, 1, 0, 0, 0, kPressed},
      {"pressed while disabled", 1, 1, 1, 0, 1, 0, 0, kPressed},
      {"disabled", 1, 1, 0, 0, 1, 0, 0, kDisabled},
      {"disabled without picture, hovered", 1, 0, 0, 0, 1, 0, 0, kHover},
      {"disabled without picture", 1, 0, 0, 0, 0, 0, 0, kNormal},
      {"hover", 1, 1, 0, 1, 1, 0, 0, kHover},
      {"hover without picture", 0, 1, 0, 1, 1, 0, 0, kNormal},
      {"toggle on", 1, 1, 0, 1, 0, 1, 1, kPressed},
      {"toggle on, hovered", 1, 1, 0, 1, 1, 1, 1, kPressed},
      {"toggled, not a toggle", 1, 1, 0, 1, 1, 0, 1, kHover},
  };
  for (const Case& c : cases) {
    SkinButton subject;
    CreateButton(subject, c.withHover, c.withDisabled);
    // The flags are set directly and drawn with Redraw, so the rule for choosing a look is tested
    // apart from mouse handling.
    subject.pressed = c.pressed;
    subject.enabled = c.enabled;
    subject.hover = c.hover;
    subject.toggleMode = c.toggleMode;
    subject.toggled = c.toggled;
    EXPECT_TRUE(subject.Redraw()) << c.name;
    EXPECT_EQ(Look(), c.expected) << c.name;
    // All cases use the same rectangle, so this window must go before the next case reads its
    // pixel.
    platform::DestroyWindow(subject.window);
  }
}

TEST_F(SkinButtonTest, SendsOneHoverNoticePerEntryBeforeTakingItsHoverLook) {
  CreateButton(button, 1, 1);
  desktop.MoveMouse(ButtonOnScreen());
  // Still inside the button, so it must not produce a second notice.
  desktop.MoveMouse(Point{ButtonOnScreen().x + 1, ButtonOnScreen().y});
  std::vector<Received> moves = ReceivedOfKind(MessageKind::MouseMove);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].wParam, static_cast<std::uintptr_t>(kCommand));
  EXPECT_EQ(moves[0].lParam, platform::PackPoint(4, 3));  // button coordinates
  // The flag was still 0 when the notice arrived. If the button took its look first, the parent's
  // reset would wipe it and the hover picture would never stay.
  EXPECT_EQ(hoverWhenNoticed, std::vector<int>{0});
  EXPECT_EQ(Look(), kHover);

  desktop.MoveMouse(ParentOnScreen());  // the parent resets: the look goes
  EXPECT_EQ(Look(), kNormal);
  desktop.MoveMouse(ButtonOnScreen());
  moves = ReceivedOfKind(MessageKind::MouseMove);
  // The three moves are the first entry, the parent's own move and the second entry, so index 2 is
  // the new notice. Leaving the button has made it ready to send again.
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(moves[2].wParam, static_cast<std::uintptr_t>(kCommand));
}

TEST_F(SkinButtonTest, ReleaseAwayFromTheButtonSendsNothing) {
  CreateButton(button, 1, 1);
  desktop.PressMouse(ButtonOnScreen());
  EXPECT_EQ(Look(), kPressed);
  // The button is released over the parent, so the press must end without a command and without
  // leaving the pressed look behind.
  desktop.MoveMouse(ParentOnScreen());
  desktop.ReleaseMouse(ParentOnScreen());
  desktop.RunUntilIdle();
  EXPECT_TRUE(CommandParameters().empty());
  EXPECT_EQ(Look(), kNormal);
}

TEST_F(SkinButtonTest, ClicksFlipTheToggleStateTheCommandCarries) {
  struct Case {
    ButtonKind kind;
    std::vector<std::intptr_t> parameters;
    std::vector<Colour> looksAfter;
  };
  // Each click flips the state and the command carries the new value, so a toggle that starts on
  // sends 0, 1, 0. A push button flips its state as well, but its look does not follow it.
  const Case cases[] = {
      {ButtonKind::Push, {1, 0, 1}, {kNormal, kNormal, kNormal}},
      {ButtonKind::ToggleOff, {1, 0, 1}, {kPressed, kNormal, kPressed}},
      {ButtonKind::ToggleOn, {0, 1, 0}, {kNormal, kPressed, kNormal}},
  };
  for (const Case& c : cases) {
    // Drops the commands of the previous case, which would otherwise be counted with this one's.
    ParentLog().clear();
    SkinButton subject;
    CreateButton(subject, 1, 1, c.kind);
    if (c.kind == ButtonKind::ToggleOn) {
      EXPECT_EQ(Look(), kPressed);
    }
    std::vector<Colour> looks;
    for (int click = 0; click < 3; ++click) {
      desktop.AdvanceTime(1000);  // no double clicks
      desktop.Click(ButtonOnScreen());
      looks.push_back(Look());
    }
    EXPECT_EQ(CommandParameters(), c.parameters) << static_cast<int>(c.kind);
    EXPECT_EQ(looks, c.looksAfter) << static_cast<int>(c.kind);
    platform::DestroyWindow(subject.window);
  }
}

TEST_F(SkinButtonTest, DoubleClickSendsOneCommand) {
  CreateButton(button, 1, 1);
  desktop.Click(ButtonOnScreen());
  // No time passes between the clicks, so the second is taken as a double click and adds no
  // command.
  desktop.Click(ButtonOnScreen());
  EXPECT_EQ(CommandParameters(), std::vector<std::intptr_t>{1});
}

TEST_F(SkinButtonTest, DisabledButtonStillNoticesHoverButNeverPresses) {
  CreateButton(button, 1, 1);
  button.Disable();
  EXPECT_EQ(Look(), kDisabled);
  desktop.MoveMouse(ButtonOnScreen());
  desktop.Click(ButtonOnScreen());
  EXPECT_EQ(ReceivedOfKind(MessageKind::MouseMove).size(), 1u);
  EXPECT_TRUE(CommandParameters().empty());
  // The hover notice was sent, but the disabled picture still covers the hover look.
  EXPECT_EQ(Look(), kDisabled);
  button.Enable();
  EXPECT_EQ(Look(), kHover);  // Enable leaves the hover flag as it was
}

TEST_F(SkinButtonTest, WindowOutlivingItsButtonGetsDefaultProcessing) {
  auto* doomed = new SkinButton;
  CreateButton(*doomed, 1, 1);
  const WindowHandle window = doomed->window;
  // The window stays alive without its button, so the messages sent next must not reach the
  // deleted object. The parent's empty log shows that neither a hover notice nor a command was
  // sent.
  delete doomed;
  desktop.MoveMouse(ButtonOnScreen());
  desktop.Click(ButtonOnScreen());
  EXPECT_TRUE(ParentLog().empty());
  EXPECT_EQ(platform::DestroyWindow(window), 1);
  // The lookup from window to button must hold no entry for the destroyed window.
  EXPECT_EQ(ui->buttonWindows.Find(window), nullptr);
}

TEST_F(SkinButtonTest, RegionKeepsPixelsInsideBothTheirRowAndColumnSpans) {
  // Row 1 encloses a hole, column 3 is opaque only in row 0, and row 2's only
  // opaque pixel is at x 0, which its extent (0, 0) cannot tell from none.
  const std::vector<std::string> picture = {
      ".###.",
      "#...#",
      "#....",
      ".##..",
  };
  // A pixel is kept if it lies within the first and last opaque pixel of both its row and its
  // column. In row 1 the row span is 0 to 4: x 2 stays because column 2 spans rows 0 to 3, while x
  // 3 is cut because column 3 spans row 0 only.
  const std::vector<std::string> expected = {
      ".###.",
      "###.#",
      ".....",
      ".##..",
  };
  IndexedImage normal = PatternImage(picture, kNormal);
  // Gives the picture's unset pixels a colour of their own, so the enclosed hole can be recognised
  // when it is drawn.
  normal.palette[0] = kHoleColour;
  offsets = WriteSkin("Shape.pm", {normal, SolidImage(5, 4, kPressed)});
  // Painted before the button exists, so whatever its region leaves out shows a known colour.
  platform::GetWindowContext(parent).FillRect(Rect{0, 0, 200, 200}, kParentColour);
  archive = ReadBack("Shape.pm");
  button.Create(parent, kCommand, Rect{20, 30, 25, 34}, "BtnShapeWnd", archive,
                ButtonLooks{Offset(0), Offset(1)}, ButtonKind::Push);
  desktop.RunUntilIdle();
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(button.region.Contains(Point{x, y}), expected[y][x] == '#') << x << "," << y;
    }
  }
  ASSERT_NE(platform::WindowRegion(button.window), nullptr);
  EXPECT_EQ(*platform::WindowRegion(button.window), button.region);
  // Outside the region the parent shows and gets the mouse.
  EXPECT_EQ(ParentPixel(20 + 3, 30 + 1), kParentColour);
  EXPECT_EQ(ParentPixel(20 + 1, 30 + 1), kHoleColour);  // the filled hole is drawn opaque
  EXPECT_EQ(ParentPixel(20 + 4, 30 + 1), kNormal);
  // Button point (0, 2) lies in the row that was cut entirely. The parent gets the move itself,
  // with wParam 0 instead of the command id a hover notice would carry.
  desktop.MoveMouse(OnScreen(Point{20, 30 + 2}));
  EXPECT_EQ(ReceivedOfKind(MessageKind::MouseMove).front().wParam, 0u);
}

// The outline comes from the picture's own size: a rectangle larger than the
// picture neither reads past its extents nor shifts the outline.
TEST_F(SkinButtonTest, RegionOfARectangleLargerThanItsPictureIsThePicturesOutline) {
  const std::vector<std::string> picture = {
      "##.",
      "###",
      "##.",
  };
  offsets = WriteSkin("Small.pm", {PatternImage(picture, kNormal), SolidImage(3, 3, kPressed)});
  archive = ReadBack("Small.pm");
  // The rectangle is 8 x 6 but the picture only 3 x 3, so the region must stay in the top left
  // corner.
  button.Create(parent, kCommand, Rect{20, 30, 28, 36}, "BtnLargeWnd", archive,
                ButtonLooks{Offset(0), Offset(1)}, ButtonKind::Push);
  desktop.RunUntilIdle();
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The bounds are tested first, so the picture is not indexed beyond its three rows and
      // columns.
      const bool inPicture = y < 3 && x < 3 && picture[y][x] == '#';
      EXPECT_EQ(button.region.Contains(Point{x, y}), inPicture) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace ui_testing
