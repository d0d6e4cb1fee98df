/*
 * Lays out a message box, draws it once into a picture and shows that picture in an SDL window
 * until a key, a click or the frame closes it. The constructor does the layout, drawing, window
 * creation, first copy and showing in that order; later events only copy the finished picture
 * again or close the window. Closing sets window_ to null, which is what marks the box as closed,
 * while the object itself stays until its holder drops it.
 */
#include "platform/sdl/MessageBoxWindow.h"

#include <string>

#include "platform/core/DrawingContext.h"
#include "platform/core/Fonts.h"
#include "platform/core/ShiftJis.h"
#include "platform/sdl/WindowSurfaceCopy.h"

namespace platform {
namespace {

constexpr Colour kFace = MakeColour(240, 240, 240);
constexpr Colour kText = MakeColour(0, 0, 0);
constexpr Colour kButtonFace = MakeColour(225, 225, 225);
constexpr Colour kButtonEdge = MakeColour(112, 112, 112);
constexpr Colour kErrorMark = MakeColour(200, 30, 30);
constexpr Colour kWarningMark = MakeColour(240, 190, 20);
constexpr Colour kWhite = MakeColour(255, 255, 255);

// A Rect's right and bottom lie just outside it, hence the - 1. The lines run round in a ring,
// each starting where the one before ended, so every corner is drawn even if Line leaves out its
// end point.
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
  // In a mark of 32 by 32 at the origin the middle is 16: the bar covers x 14 to 18 and y 6 to 19,
  // the dot y 22 to 26, with a gap of three rows between them.
  int middle = r.left + r.Width() / 2;
  dc.FillRect(Rect{middle - 2, r.top + 6, middle + 2, r.bottom - 13}, kText);
  dc.FillRect(Rect{middle - 2, r.bottom - 10, middle + 2, r.bottom - 6}, kText);
}

void DrawMark(DrawingContext& dc, MessageBoxKind kind, Rect r) {
  if (kind == MessageBoxKind::Plain) return;
  // The corner ellipse is as wide and high as the mark itself, so the corners meet and a square
  // mark comes out as a disc.
  Region disc =
      Region::RoundRect(Rect{r.left, r.top, r.right + 1, r.bottom + 1}, r.Width(), r.Height());
  Region whole = dc.Clip();
  dc.SetClip(disc);
  dc.FillRect(r, kind == MessageBoxKind::Error ? kErrorMark : kWarningMark);
  if (kind == MessageBoxKind::Error) {
    DrawCross(dc, r);
  } else {
    DrawExclamation(dc, r);
  }
  // The old clip must come back, or the text and button drawn later would be cut to the disc.
  dc.SetClip(whole);
}

void DrawOkButton(DrawingContext& dc, Rect r) {
  dc.FillRect(r, kButtonFace);
  DrawFrame(dc, r, kButtonEdge);
  std::string label = "OK";
  // Each letter is counted as half the text height wide: at a height of 16, "OK" takes 2 * 8 = 16
  // pixels.
  int labelWidth = static_cast<int>(label.size()) * (kMessageBoxTextHeight / 2);
  dc.TextOut(r.left + (r.Width() - labelWidth) / 2,
             r.top + (r.Height() - kMessageBoxTextHeight) / 2, label);
}

bool IsClosingKey(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE || key == SDLK_ESCAPE;
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(MessageBoxKind kind, std::string_view titleSjis,
                                   std::string_view textSjis, Rect screen, DisplayScale scale)
    : scale_(scale) {
  FontHandle font = CreateFont(kMessageBoxTextHeight, kFontWeightNormal);
  layout_ = LayOutMessageBox(kind, textSjis, font);
  picture_ = Surface(layout_.width, layout_.height);
  Draw(kind, font);
  // Layout and drawing use the same font, so the lines are drawn as they were measured. It can go
  // now because repaints copy picture_ and draw no text.
  DeleteFont(font);
  std::string title = FromShiftJis(titleSjis);
  // Centred in game pixels and scaled afterwards: a box 300 wide on a screen of 960 starts at 330,
  // which is screen pixel 660 at scale 2.
  Point centred{screen.left + (screen.Width() - layout_.width) / 2,
                screen.top + (screen.Height() - layout_.height) / 2};
  window_ = SDL_CreateWindow(title.c_str(), scale_.ToScreen(centred.x), scale_.ToScreen(centred.y),
                             scale_.ToScreen(layout_.width), scale_.ToScreen(layout_.height),
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_ALWAYS_ON_TOP);
  // Without a window the box counts as closed from the start, and IsOpen is false.
  if (window_ == nullptr) return;
  Present();
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
  SDL_SetWindowInputFocus(window_);
}

MessageBoxWindow::~MessageBoxWindow() { Close(); }

// A closed box owns no id, so events that arrive late for its old window do not match it.
bool MessageBoxWindow::Owns(Uint32 sdlWindowId) const {
  return window_ != nullptr && SDL_GetWindowID(window_) == sdlWindowId;
}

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

void MessageBoxWindow::Present() {
  CopyToWindowSurface(window_, picture_, picture_.Bounds(), scale_);
}

void MessageBoxWindow::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleButton(event.button);
      break;
    default:
      break;
  }
}

void MessageBoxWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    // An expose loses the pixels on screen and a size change makes SDL drop the old window
    // surface, so both need the whole picture copied again.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Present();
      break;
    case SDL_WINDOWEVENT_CLOSE:
      Close();
      break;
    default:
      break;
  }
}

void MessageBoxWindow::HandleKey(const SDL_KeyboardEvent& event) {
  if (IsClosingKey(event.keysym.sym)) Close();
}

// A click is a press and a release both on the button.
void MessageBoxWindow::HandleButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  // The mouse position is in screen pixels, the layout in game pixels: at scale 2 a click at (200,
  // 90) is tested as (100, 45).
  bool onButton = layout_.okButton.Contains(scale_.ToGame(Point{event.x, event.y}));
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    // A press elsewhere clears the flag, so dragging onto the button and letting go there does not
    // close the box.
    pressedOnButton_ = onButton;
  } else if (pressedOnButton_ && onButton) {
    Close();
  }
}

void MessageBoxWindow::Close() {
  // The destructor calls this too, after a user may already have closed the box; the check keeps
  // the window from being destroyed twice.
  if (window_ == nullptr) return;
  SDL_DestroyWindow(window_);
  window_ = nullptr;
}

}  // namespace platform
