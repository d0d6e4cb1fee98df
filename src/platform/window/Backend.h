#pragma once
// What differs between the real desktop and the headless harness. The core
// (window tree, messages, timers, input routing, composition) calls down into
// one Backend; the backend calls back up through the Deliver* functions of
// Input.h when input arrives. Everything runs on the one user-interface thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/ActivationRequest.h"
#include "platform/graphics/Geometry.h"

namespace platform {

class Region;
class Surface;

enum class MessageBoxKind { Plain, Error, Warning };

// Everything the desktop needs to know about one top-level window.
struct TopLevelState {
  Rect rect;  // screen coordinates; frameless, so also the client area
  bool visible = false;
  bool minimised = false;
  bool topMost = false;
  std::string title;       // Shift-JIS
  WindowHandle owner = 0;  // dialogs and popups stay above their owner
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Milliseconds from an arbitrary start; never goes back.
  virtual std::int64_t NowMs() = 0;

  // Sleeps until input arrives or the clock reaches deadlineMs (negative: no
  // deadline) and hands the input to the core through Input.h before it
  // returns. It may return early; it must not spin when nothing happens.
  virtual void WaitForEvents(std::int64_t deadlineMs) = 0;

  // The primary screen, in pixels.
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;

  // The display this desktop is on, as DISPLAY names it; empty when it has
  // no name (a headless desktop).
  virtual std::string DisplayName() { return ""; }

  // The desktop's own clock now (an X server time), which a start hands to
  // the running copy as its launch time; nothing when the desktop has none.
  virtual std::optional<std::uint32_t> ServerTimeNow() { return std::nullopt; }

  // The monitors' rectangles in screen coordinates, the primary one first.
  // A desktop that knows of none has one: the primary screen.
  virtual std::vector<Rect> Monitors() { return {Rect{0, 0, ScreenWidth(), ScreenHeight()}}; }

  // A top-level window appeared, changed (any field of TopLevelState), was
  // brought to the front by activation, or went away.
  virtual void TopLevelCreated(WindowHandle window, const TopLevelState& state) = 0;
  virtual void TopLevelChanged(WindowHandle window, const TopLevelState& state) = 0;
  virtual void TopLevelRaised(WindowHandle window) = 0;
  virtual void TopLevelDestroyed(WindowHandle window) = 0;
  // A top-level window is about to be restored and activated for a start
  // from outside; `request` says who asked (a startup id, the launch time),
  // which a desktop with focus-stealing prevention wants to hear.
  virtual void ActivationRequested(WindowHandle /*window*/, const ActivationRequest& /*request*/) {}

  // Where to compose a top-level window of width x height, for a backend that
  // presents from memory of its own (a shared-memory image): a surface of
  // that size that keeps its pixels from one present to the next, so the
  // picture is held once. `fresh` says it was just made (or lost its pixels)
  // and must be composed whole. Null: the core keeps the picture itself.
  virtual Surface* CompositionTarget(WindowHandle /*window*/, int /*width*/, int /*height*/,
                                     bool& /*fresh*/) {
    return nullptr;
  }

  // The composed picture of a top-level window (its own size). Only the
  // rectangles of `changed` differ from the last present; `shape` is its window
  // region in window coordinates, or null for the whole rectangle.
  virtual void Present(WindowHandle window, const Surface& picture, const Region& changed,
                       const Region* shape) = 0;

  // The picture the desktop shows for a top-level window (task bar, window
  // list), pixels as SetWindowIcon takes them. A desktop without window icons
  // ignores it.
  virtual void SetTopLevelIcon(WindowHandle /*window*/, const Surface& /*icon*/) {}

  // The cursor in screen coordinates.
  virtual Point CursorPosition() = 0;

  // While on, mouse input outside every window still arrives (a drag that
  // leaves the window).
  virtual void SetMouseCapture(bool on) = 0;

  // A system message box with one OK button and no owner. Returns an id that
  // MessageBoxOpen answers until the user closes it, or 0 when none can be
  // shown. The core keeps dispatching messages while the box is open.
  virtual int OpenMessageBox(MessageBoxKind kind, std::string_view titleSjis,
                             std::string_view textSjis) = 0;
  virtual bool MessageBoxOpen(int id) = 0;

  // The desktop's own pixels, which a zoom enlarges screen coordinates
  // into (the same at no zoom). Where a top-level window's top-left corner
  // is in them; `origin`: the corner in screen coordinates.
  virtual Point DesktopOrigin(WindowHandle /*window*/, Point origin) { return origin; }
  // The screen coordinates that show a desktop pixel.
  virtual Point FromDesktopPixels(Point desktop) { return desktop; }
  // The window's next move to FromDesktopPixels(desktop) puts its corner
  // on that very desktop pixel.
  virtual void ExpectDesktopOrigin(WindowHandle /*window*/, Point /*desktop*/) {}
};

// The backend the core uses; the program or the test installs it before the
// first window. Not owned.
void SetBackend(Backend* backend);
Backend& TheBackend();

}  // namespace platform
