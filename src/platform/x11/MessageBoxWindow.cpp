/*
 * Draws the box once into a picture while constructing, then answers exposures by copying from
 * that picture. Layout and drawing are in game pixels; the scale converts the window's place on
 * the way out and exposed areas and clicks on the way in. The constructor creates the window and
 * sets its properties but leaves it unmapped until Show. The key, click and destructor paths all
 * end in Close, after which window_ is XCB_NONE and the event methods leave the window alone.
 */
#include "platform/x11/MessageBoxWindow.h"

#include <X11/keysym.h>

#include <string>

#include "platform/window/DrawingContext.h"
#include "platform/text/Fonts.h"
#include "platform/text/ShiftJis.h"
#include "platform/x11/WindowProperties.h"
#include "platform/x11/X11Windows.h"

namespace platform {
namespace {

constexpr Colour kFace = MakeColour(240, 240, 240);
constexpr Colour kText = MakeColour(0, 0, 0);
constexpr Colour kButtonFace = MakeColour(225, 225, 225);
constexpr Colour kButtonEdge = MakeColour(112, 112, 112);
constexpr Colour kErrorMark = MakeColour(200, 30, 30);
constexpr Colour kWarningMark = MakeColour(240, 190, 20);
constexpr Colour kWhite = MakeColour(255, 255, 255);

// Right and bottom lie just outside the rectangle, hence the - 1. The lines form a loop, each
// starting at the corner where the previous one ended.
void DrawFrame(DrawingContext& dc, Rect r, Colour edge) {
  dc.SetPenColour(edge);
  dc.Line({r.left, r.top}, {r.right - 1, r.top});
  dc.Line({r.right - 1, r.top}, {r.right - 1, r.bottom - 1});
  dc.Line({r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1});
  dc.Line({r.left, r.bottom - 1}, {r.left, r.top});
}

// A thick diagonal cross: the stop mark.
void DrawCross(DrawingContext& dc, Rect r) {
  dc.SetPenColour(kWhite);
  for (int d = -1; d <= 1; ++d) {
    dc.Line({r.left + 9 + d, r.top + 9}, {r.right - 9 + d, r.bottom - 9});
    dc.Line({r.right - 10 + d, r.top + 9}, {r.left - 1 + d, r.bottom - 9});
  }
}

// A bar and a dot: the exclamation mark.
void DrawExclamation(DrawingContext& dc, Rect r) {
  // For a mark from 16 to 48 the middle is 32: the bar covers x 30 to 34 and y 22 to 35, the dot y
  // 38 to 42.
  int middle = r.left + r.Width() / 2;
  dc.FillRect(Rect{middle - 2, r.top + 6, middle + 2, r.bottom - 13}, kText);
  dc.FillRect(Rect{middle - 2, r.bottom - 10, middle + 2, r.bottom - 6}, kText);
}

void DrawMark(DrawingContext& dc, MessageBoxKind kind, Rect r) {
  if (kind == MessageBoxKind::Plain) return;
  Region disc =
      Region::RoundRect(Rect{r.left, r.top, r.right + 1, r.bottom + 1}, r.Width(), r.Height());
  // The round shape comes from clipping alone, as the fill below covers the whole square. The old
  // clip must be put back, or the text and button drawn later would be cut to the disc.
  Region whole = dc.Clip();
  dc.SetClip(disc);
  dc.FillRect(r, kind == MessageBoxKind::Error ? kErrorMark : kWarningMark);
  if (kind == MessageBoxKind::Error) {
    DrawCross(dc, r);
  } else {
    DrawExclamation(dc, r);
  }
  dc.SetClip(whole);
}

void DrawOkButton(DrawingContext& dc, Rect r) {
  dc.FillRect(r, kButtonFace);
  DrawFrame(dc, r, kButtonEdge);
  std::string label = "OK";
  // Measured by cell arithmetic, not the font: two bytes make 12 pixels, so in the 80 by 24 button
  // the label starts 34 across and 6 down.
  int labelWidth = static_cast<int>(label.size()) * (kMessageBoxTextHeight / 2);
  dc.TextOut(r.left + (r.Width() - labelWidth) / 2,
             r.top + (r.Height() - kMessageBoxTextHeight) / 2, label);
}

bool IsClosingKey(xcb_keysym_t key) {
  return key == XK_Return || key == XK_KP_Enter || key == XK_space || key == XK_Escape;
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(X11Connection& x, MessageBoxKind kind,
                                   std::string_view titleSjis, std::string_view textSjis,
                                   Rect screen, DisplayScale scale)
    : x_(x), scale_(scale) {
  // The same font must serve measuring and drawing, or the lines could outgrow the width laid out
  // for them. It can go after Draw because the text is by then pixels in picture_.
  FontHandle font = CreateFont(kMessageBoxTextHeight, kFontWeightNormal);
  layout_ = LayOutMessageBox(kind, textSjis, font);
  picture_ = Surface(layout_.width, layout_.height);
  Draw(kind, font);
  DeleteFont(font);
  // Centring happens before scaling: a 200 wide box on a 1920 wide screen starts 860 from its left
  // edge, in game pixels.
  Point centred{screen.left + (screen.Width() - layout_.width) / 2,
                screen.top + (screen.Height() - layout_.height) / 2};
  Rect place = scale_.ToScreen(
      Rect{centred.x, centred.y, centred.x + layout_.width, centred.y + layout_.height});
  const WindowVisual visual = x_.OpaqueVisual();
  window_ = CreateTopLevelWindow(x_, visual, place);
  presenter_ = std::make_unique<ImagePresenter>(x_, window_, visual, scale_);
  SetIdentity(x_, window_, WindowType::Dialog, false);
  SetTitle(x_, window_, titleSjis);
  SetPlacementHints(x_, window_, place);
  SetStartState(x_, window_, false);
  SetNetWmState(x_, window_, {x_.Ewmh()->_NET_WM_STATE_ABOVE});
}

void MessageBoxWindow::Show() {
  xcb_map_window(x_.Raw(), window_);
  Raise();
}

MessageBoxWindow::~MessageBoxWindow() { Close(); }

void MessageBoxWindow::Draw(MessageBoxKind kind, FontHandle font) {
  DrawingContext dc(picture_, Region::FromRect(picture_.Bounds()));
  dc.FillRect(picture_.Bounds(), kFace);
  DrawMark(dc, kind, layout_.mark);
  dc.SelectFont(font);
  dc.SetTextColour(kText);
  int y = layout_.textOrigin.y;
  for (const std::string& line : layout_.lines) {
    dc.TextOut(layout_.textOrigin.x, y, line);
    y += layout_.lineHeight;
  }
  DrawOkButton(dc, layout_.okButton);
}

void MessageBoxWindow::Exposed(Rect screen) {
  // Close has dropped the presenter by then, so a late exposure must stop here.
  if (!IsOpen()) return;
  presenter_->Put(picture_, scale_.GamePixelsOver(screen), nullptr);
}

void MessageBoxWindow::KeyPressed(xcb_keysym_t key) {
  if (IsClosingKey(key)) Close();
}

// A click is a press and a release both on the button.
void MessageBoxWindow::LeftButton(bool down, Point inWindow) {
  // The button's rectangle is in game pixels, so the point is converted first. A press elsewhere
  // clears the flag, and letting go over the button then does nothing.
  bool onButton = layout_.okButton.Contains(scale_.ToGame(inWindow));
  if (down) {
    pressedOnButton_ = onButton;
  } else if (pressedOnButton_ && onButton) {
    Close();
  }
}

void MessageBoxWindow::Raise() {
  if (IsOpen()) RaiseWindow(x_, window_);
}

void MessageBoxWindow::Close() {
  // Makes a second call harmless: the destructor calls this again after a key or click has closed
  // the box.
  if (window_ == XCB_NONE) return;
  // The presenter was built on this window, so it goes while the window still exists.
  presenter_.reset();
  xcb_destroy_window(x_.Raw(), window_);
  window_ = XCB_NONE;
}

}  // namespace platform
