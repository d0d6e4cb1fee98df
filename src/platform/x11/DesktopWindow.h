#pragma once
// The desktop side of one top-level window: a frameless X window that
// follows the core's TopLevelState, shows the composed picture and carries
// the window region as its shape, all enlarged by the display scale.
// State() stays in game pixels.
#include <xcb/xcb.h>

#include <memory>
#include <optional>

#include "platform/window/Backend.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/Surface.h"
#include "platform/x11/DisplayScale.h"
#include "platform/x11/ImagePresenter.h"
#include "platform/x11/X11Connection.h"

namespace platform {

class DesktopWindow {
 public:
  // owner: the owner's X window or XCB_NONE.
  DesktopWindow(X11Connection& x, WindowHandle handle, const TopLevelState& state,
                DisplayScale scale, xcb_window_t owner);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  WindowHandle Handle() const { return handle_; }
  xcb_window_t XWindow() const { return window_; }
  const TopLevelState& State() const { return state_; }
  bool IsShowing() const { return state_.visible && !state_.minimised; }
  ImagePresenter& Presenter() { return *presenter_; }

  // Brings the X window in line with the core's state.
  void Apply(const TopLevelState& state, xcb_window_t owner);
  // The picture the composer composes into, so it is held once; made anew
  // (fresh) at a new size.
  Surface* CompositionTarget(int width, int height, bool& fresh);
  // Puts each changed rectangle of the picture (normally the one above).
  void Present(const Surface& picture, const Region& changed, const Region* shape);
  // 0xAARRGGBB pixels; the property stays through hiding and showing.
  void SetIcon(const Surface& icon);
  const Surface* Icon() const { return icon_ ? &*icon_ : nullptr; }
  // The owner it is transient for: the owner's X window while that shows,
  // else XCB_NONE.
  void FollowOwner(xcb_window_t owner);
  // The server lost part of the window's pixels (screen coordinates).
  void Exposed(Rect screen);
  // Stacks it above its siblings.
  void Raise();
  // A pinned window trades "above" for "below" while an active fullscreen
  // window shares its monitor, and takes "above" again after; the core's
  // state stays.
  void StepBelowFullscreen(bool below);
  // Its place on the screen, in screen pixels.
  Rect ScreenBounds() const { return ScreenRect(state_.rect); }

  // Where its corner is in screen pixels: the core's place enlarged, or a
  // screen pixel within that game pixel's reach when the place came from
  // the screen (a saved place, a drag, the desktop's move).
  Point ScreenOrigin() const { return screenOrigin_; }
  // The core's next move to `game` puts the corner at `screen`; at once
  // when the core has it at `game` already. True when it moved now.
  bool ExpectMove(Point game, Point screen);

  // The window's new place in game pixels when the desktop moved it;
  // nothing for the echo of a move of our own. sequence: the event's.
  std::optional<Point> Configured(const xcb_configure_notify_event_t& event,
                                  std::uint32_t sequence);
  // A press found the window's corner at `root` (screen pixels): its new
  // place in game pixels when the desktop moved it and no word of that has
  // come yet (icewm tells a moment later), so that a click right after a
  // move, on the save button say, knows where the user sees it.
  std::optional<Point> PressedAt(Point root, std::uint32_t sequence);
  void Reparented(xcb_window_t parent) { parent_ = parent; }
  // The server mapped it. A window manager that put a new window elsewhere
  // than asked (i3 leaves room for a title bar it does not draw) is asked
  // once to put it back, so that no save and restart creep.
  void Mapped();
  // WM_STATE changed: whether the desktop now shows it iconic; nothing
  // when it is withdrawn (the property gone, or saying so).
  std::optional<bool> ReadIconic();
  // The desktop minimised or restored it itself: the core's following
  // change is not asked of it again.
  void NoteIconic(bool iconic) { desktopIconic_ = iconic; }
  // Whether `state` restores the minimised window at the program's wish.
  bool RestoresAtOurWish(const TopLevelState& state) const {
    return state_.minimised && !state.minimised && state.visible && desktopIconic_ != false;
  }

 private:
  void ApplyTitle(const TopLevelState& state);
  void ApplyPlacement(const TopLevelState& state);
  void ApplyTopMost(const TopLevelState& state);
  void ApplyVisibility(const TopLevelState& state);
  void Map(const TopLevelState& state);
  void Minimise();
  std::vector<xcb_atom_t> NetWmStates(const TopLevelState& state) const;
  void UpdateShape(const Region* shape);
  Point RootPosition(const xcb_configure_notify_event_t& event);
  std::optional<Point> FollowDesktop(Point root);
  std::optional<Point> QueryRootPosition();
  void MoveTo(Point screen);
  Rect ScreenRect(const Rect& game) const;

  X11Connection& x_;
  WindowHandle handle_;
  DisplayScale scale_;
  TopLevelState state_;
  WindowVisual visual_;
  xcb_window_t window_;
  xcb_window_t parent_;
  std::unique_ptr<ImagePresenter> presenter_;
  std::optional<Region> shape_;
  std::optional<Surface> icon_;
  xcb_window_t transientFor_ = XCB_NONE;
  Surface picture_;           // the last one presented, for exposures
  bool wholeNeeded_ = false;  // picture_ was made anew: the next present puts all of it
  std::optional<bool> desktopIconic_;  // what the desktop did, until the core follows
  bool managed_ = false;
  bool belowFullscreen_ = false;      // mapped by us and not withdrawn since
  std::uint32_t lastConfigureSequence_ = 0;
  std::optional<Point> askedAtMap_;  // screen pixels, until the mapping is checked
  bool managerPlacedAsAsked_ = false;  // its ConfigureNotify said so, since the mapping
  Point screenOrigin_;
  struct ExpectedMove {
    Point game;
    Point screen;
  };
  std::optional<ExpectedMove> expected_;
};

}  // namespace platform
