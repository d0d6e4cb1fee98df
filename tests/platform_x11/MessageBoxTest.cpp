// The system message box on a real X server at each display scale, and its
// layout.
#include "DesktopFixture.h"
#include "platform/text/Fonts.h"
#include "platform/text/ShiftJis.h"
#include "platform/x11/MessageBoxLayout.h"

// Last: Xlib's macros would clash with the names above.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace platform::testing {
namespace {

// The source text is UTF-8. The backend takes Shift-JIS, so title and text are converted for it,
// while the window is looked up on the server by the UTF-8 title.
constexpr const char* kTitle = "リカのぽむる 警告";
constexpr const char* kText = "ウィンドウ領域の設定に\n失敗しました。";

Point Centre(Rect r) { return Point{r.left + r.Width() / 2, r.top + r.Height() / 2}; }
Point Offset(Point p, Point by) { return Point{p.x + by.x, p.y + by.y}; }

using MessageBoxTest = ScaledDesktopTest;
INSTANTIATE_TEST_SUITE_P(Scales, MessageBoxTest, ::testing::ValuesIn(kScales), ScaleName);

TEST_P(MessageBoxTest, AppearsWithItsMarkAndClosesOnAnOkClick) {
  std::string title = ToShiftJis(kTitle);
  std::string text = ToShiftJis(kText);
  int box = backend_->OpenMessageBox(MessageBoxKind::Warning, title, text);
  ASSERT_NE(box, 0);
  Point at;
  ASSERT_TRUE(RunUntil([&] { return display_.FindWindow(kTitle, &at); }));
  // A point of the box (its own game pixels) on the screen.
  auto onScreen = [&](Point inBox, Point within = {}) {
    // The window's place is already in screen pixels, so it is added after the scaling. At scale
    // 2, box point (10, 5) in a window at (100, 80) gives (120, 90).
    return Offset(OnScreen(inBox, within), at);
  };

  FontHandle font = CreateFont(kMessageBoxTextHeight, kFontWeightNormal);
  // Computes the layout from the same kind and text as the open box, to learn where its mark and
  // button are. The font is needed only for this call.
  MessageBoxLayout layout = LayOutMessageBox(MessageBoxKind::Warning, text, font);
  DeleteFont(font);
  Point markEdge = onScreen(Point{layout.mark.left + 4, Centre(layout.mark).y});
  EXPECT_TRUE(RunUntil([&] { return display_.ScreenPixel(markEdge) == 0xF0BE14; }))
      << "no warning mark; pixel " << std::hex << display_.ScreenPixel(markEdge);
  EXPECT_TRUE(backend_->MessageBoxOpen(box));

  // Just beside the button the box stays open.
  display_.Click(onScreen(Point{layout.okButton.left - 1, layout.okButton.top}, {scale_ - 1, 0}));
  // A condition that never holds turns RunUntil into a plain run of the loop, long enough for a
  // wrongly accepted click to close the box.
  RunUntil([] { return false; }, 300);
  EXPECT_TRUE(backend_->MessageBoxOpen(box));

  // This click and the one before it are neighbouring screen pixels. At scale 3 with the button's
  // left at 40, the first lands on x 39 * 3 + 2 = 119 and this one on 40 * 3 = 120, counted from
  // the box's left.
  display_.Click(onScreen(Point{layout.okButton.left, layout.okButton.top}));
  EXPECT_TRUE(RunUntil([&] { return !backend_->MessageBoxOpen(box); }));
  EXPECT_TRUE(RunUntil([&] { return !display_.FindWindow(kTitle, &at); }));
}

// The keys a box answers, and the close button of the frame a window
// manager puts around it (its delete-window message).
using MessageBoxClosingTest = DesktopTest;

TEST_F(MessageBoxClosingTest, ClosesOnItsKeysAndOnDeleteWindow) {
  struct Case {
    const char* how;
    unsigned long keySymbol;  // 0: the delete-window message
  };
  const Case cases[] = {
      {"Return", XK_Return}, {"Escape", XK_Escape}, {"space", XK_space}, {"delete-window", 0}};
  Display* x = display_.Connection();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    int box = backend_->OpenMessageBox(MessageBoxKind::Plain, "Pomuru", ToShiftJis(kText));
    ASSERT_NE(box, 0);
    unsigned long window = 0;
    ASSERT_TRUE(RunUntil([&] {
      // Looked up again on each pass, because the window may not exist yet and each case opens a
      // new one.
      window = display_.WindowTitled("Pomuru");
      return display_.IsShown(window);
    }));
    // A key that closes nothing leaves it open.
    display_.TypeKey(XK_a);
    RunUntil([] { return false; }, 200);
    ASSERT_TRUE(backend_->MessageBoxOpen(box));
    if (c.keySymbol != 0) {
      display_.TypeKey(c.keySymbol);
    } else {
      XEvent event{};
      event.xclient.type = ClientMessage;
      event.xclient.window = window;
      // The form in which a window manager asks a window to close: a WM_PROTOCOLS message with the
      // WM_DELETE_WINDOW atom as its first 32-bit item. Xlib keeps such items in longs, hence the
      // cast below.
      event.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
      event.xclient.format = 32;
      event.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
      // With an empty event mask the server delivers the event to the client that created the
      // window, which is the backend.
      XSendEvent(x, window, False, NoEventMask, &event);
      // Pushes the event out of Xlib's buffer; the loop below does not flush this connection
      // itself.
      XSync(x, False);
    }
    EXPECT_TRUE(RunUntil([&] { return !backend_->MessageBoxOpen(box); }));
    // The next case opens a box with the same title, so the old window must be gone or the lookup
    // could find it instead.
    EXPECT_TRUE(RunUntil([&] { return display_.WindowTitled("Pomuru") == 0; }));
  }
}

TEST(MessageBoxLayoutTest, SplitsTheTextAtLineFeedsOnly) {
  struct Case {
    const char* utf8;
    std::vector<std::string> lines;
  };
  // A carriage return before a line feed is dropped, and a line feed at the end opens one more
  // empty line: the second text has two feeds and gives three lines. Empty text still gives one
  // empty line.
  const Case cases[] = {
      {"ファイル Frame.pm が\n壊れています。", {"ファイル Frame.pm が", "壊れています。"}},
      {"一行\r\n\n", {"一行", "", ""}},
      {"", {""}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    for (const std::string& line : c.lines) expected.push_back(ToShiftJis(line));
    EXPECT_EQ(SplitLines(ToShiftJis(c.utf8)), expected) << c.utf8;
  }
}

TEST(MessageBoxLayoutTest, ButtonSitsBelowTheTextAndTheBoxFitsTheWidestLine) {
  std::string wide(80, 'x');
  MessageBoxLayout plain = LayOutMessageBox(MessageBoxKind::Plain, "a\nb\nc", 0);
  MessageBoxLayout warning = LayOutMessageBox(MessageBoxKind::Warning, wide, 0);

  EXPECT_TRUE(plain.mark.IsEmpty());
  EXPECT_EQ(plain.lines.size(), 3u);
  EXPECT_GE(plain.okButton.top, plain.textOrigin.y + 3 * plain.lineHeight);
  EXPECT_LE(plain.okButton.bottom, plain.height);
  // Equal margins on both sides: a button from 70 to 130 in a box 200 wide gives 70 + 130 = 200.
  EXPECT_EQ(plain.okButton.left + plain.okButton.right, plain.width);  // centred

  EXPECT_FALSE(warning.mark.IsEmpty());
  EXPECT_GE(warning.textOrigin.x, warning.mark.right);
  // Counts each of the 80 letters as half the text height wide, so the box must reach at least 40
  // text heights past the start of the text.
  EXPECT_GE(warning.width, warning.textOrigin.x + 80 * kMessageBoxTextHeight / 2);
}

}  // namespace
}  // namespace platform::testing
