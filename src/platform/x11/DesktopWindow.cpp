#include "platform/x11/DesktopWindow.h"

#include <xcb/xcb_icccm.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/x11/WindowProperties.h"
#include "platform/x11/WindowShape.h"
#include "platform/x11/X11Windows.h"

namespace platform {
namespace {

bool SameShape(const std::optional<Region>& current, const Region* wanted) {
  if (wanted == nullptr) return !current.has_value();
  return current.has_value() && *current == *wanted;
}

void CopyArea(const Surface& from, Rect area, Surface& to) {
  for (int y = area.top; y < area.bottom; ++y) {
    std::copy_n(from.Data() + y * from.Stride() + area.left, area.Width(),
                to.Data() + y * to.Stride() + area.left);
  }
}

}  // namespace

DesktopWindow::DesktopWindow(X11Connection& x, WindowHandle handle, const TopLevelState& state,
                             DisplayScale scale, xcb_window_t owner)
    : x_(x),
      handle_(handle),
      scale_(scale),
      state_(state),
      visual_(x.TopLevelVisual()),
      window_(CreateTopLevelWindow(x, visual_, scale.ToScreen(state.rect))),
      parent_(x.Root()),
      presenter_(std::make_unique<ImagePresenter>(x, window_, visual_, scale)),
      screenOrigin_(scale.ToScreen(state.rect).TopLeft()) {
  SetIdentity(x_, window_, state.owner != 0 ? WindowType::Dialog : WindowType::Normal, true);
  SetTitle(x_, window_, state.title);
  SetPlacementHints(x_, window_, scale_.ToScreen(state.rect));
  FollowOwner(owner);
  state_.visible = false;
  state_.minimised = false;
}

DesktopWindow::~DesktopWindow() {
  presenter_.reset();
  xcb_destroy_window(x_.Raw(), window_);
}

void DesktopWindow::Apply(const TopLevelState& state, xcb_window_t owner) {
  ApplyTitle(state);
  ApplyPlacement(state);
  ApplyTopMost(state);
  FollowOwner(owner);
  ApplyVisibility(state);
  state_ = state;
}

void DesktopWindow::ApplyTitle(const TopLevelState& state) {
  if (state.title != state_.title) SetTitle(x_, window_, state.title);
}

void DesktopWindow::ApplyPlacement(const TopLevelState& state) {
  bool sized =
      state.rect.Width() != state_.rect.Width() || state.rect.Height() != state_.rect.Height();
  bool moved = state.rect.left != state_.rect.left || state.rect.top != state_.rect.top;
  const std::optional<ExpectedMove> expected = std::exchange(expected_, std::nullopt);
  if (!sized && !moved) return;
  if (moved) {
    const Point game = state.rect.TopLeft();
    screenOrigin_ = expected && expected->game == game ? expected->screen : scale_.ToScreen(game);
  }
  Rect screen = ScreenRect(state.rect);
  // The hints' place only counts at mapping (Map writes it then); a drag
  // must not rewrite them at every step.
  if (sized) SetPlacementHints(x_, window_, screen);
  const std::uint32_t values[] = {static_cast<std::uint32_t>(screen.left),
                                  static_cast<std::uint32_t>(screen.top),
                                  static_cast<std::uint32_t>(std::max(1, screen.Width())),
                                  static_cast<std::uint32_t>(std::max(1, screen.Height()))};
  lastConfigureSequence_ =
      xcb_configure_window(x_.Raw(), window_,
                           XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                               XCB_CONFIG_WINDOW_HEIGHT,
                           values)
          .sequence;
}

std::vector<xcb_atom_t> DesktopWindow::NetWmStates(const TopLevelState& state) const {
  std::vector<xcb_atom_t> states;
  if (state.topMost) states.push_back(x_.Ewmh()->_NET_WM_STATE_ABOVE);
  // A dialog is modal to its owner; it keeps a task bar entry of its own, so
  // that it can be found again behind other windows.
  if (state.owner != 0) states.push_back(x_.Ewmh()->_NET_WM_STATE_MODAL);
  return states;
}

// A managed window asks the window manager; an unmanaged one carries the
// property into its next mapping.
void DesktopWindow::ApplyTopMost(const TopLevelState& state) {
  if (state.topMost == state_.topMost) return;
  if (!managed_) {
    SetNetWmState(x_, window_, NetWmStates(state));
    return;
  }
  if (belowFullscreen_) AskState(x_, window_, x_.Ewmh()->_NET_WM_STATE_BELOW, false);
  belowFullscreen_ = false;
  AskState(x_, window_, x_.Ewmh()->_NET_WM_STATE_ABOVE, state.topMost);
}

// Leaving "above" is not enough where the manager stacks a fullscreen window
// with the normal ones (mutter): the pinned window would stay over it. So it
// goes below the others meanwhile, and the fullscreen window hides it.
void DesktopWindow::StepBelowFullscreen(bool below) {
  below = below && managed_ && state_.topMost;
  if (below == belowFullscreen_) return;
  belowFullscreen_ = below;
  const xcb_atom_t leave = below ? x_.Ewmh()->_NET_WM_STATE_ABOVE : x_.Ewmh()->_NET_WM_STATE_BELOW;
  const xcb_atom_t take = below ? x_.Ewmh()->_NET_WM_STATE_BELOW : x_.Ewmh()->_NET_WM_STATE_ABOVE;
  AskState(x_, window_, leave, false);
  AskState(x_, window_, take, true);
}

void DesktopWindow::ApplyVisibility(const TopLevelState& state) {
  if (!state.visible) {
    if (managed_) WithdrawWindow(x_, window_);
    managed_ = false;
    return;
  }
  if (!managed_) {
    Map(state);
    return;
  }
  const bool desktopDid = std::exchange(desktopIconic_, std::nullopt) == state.minimised;
  if (desktopDid) return;
  if (state.minimised && !state_.minimised) Minimise();
  // Mapping an iconic window is how a client brings it back (a manager that
  // keeps it mapped waits for the activation that follows).
  if (!state.minimised && state_.minimised) xcb_map_window(x_.Raw(), window_);
}

Rect DesktopWindow::ScreenRect(const Rect& game) const {
  return Rect{screenOrigin_.x, screenOrigin_.y, screenOrigin_.x + scale_.ToScreen(game.Width()),
              screenOrigin_.y + scale_.ToScreen(game.Height())};
}

bool DesktopWindow::ExpectMove(Point game, Point screen) {
  if (game != state_.rect.TopLeft()) {
    expected_ = ExpectedMove{game, screen};
    return false;
  }
  expected_.reset();
  if (screen == screenOrigin_) return false;
  MoveTo(screen);
  return true;
}

void DesktopWindow::Map(const TopLevelState& state) {
  SetPlacementHints(x_, window_, ScreenRect(state.rect));
  SetStartState(x_, window_, state.minimised);
  SetNetWmState(x_, window_, NetWmStates(state));
  // An iconic window stays unmapped until it is restored where nobody
  // else would put it away.
  const bool mapNow = !state.minimised || HowToMinimise(x_) == MinimiseWay::AskManager;
  if (mapNow) xcb_map_window(x_.Raw(), window_);
  managed_ = mapNow;
  // Only a window manager could put it elsewhere.
  if (mapNow && x_.SelectionOwned(x_.Atoms().windowManagerSelection)) {
    askedAtMap_ = screenOrigin_;
    managerPlacedAsAsked_ = false;
  }
}

// Put away by us, it comes back as it first came: mapped anew.
void DesktopWindow::Minimise() {
  switch (HowToMinimise(x_)) {
    case MinimiseWay::AskManager:
      RequestIconic(x_, window_);
      return;
    case MinimiseWay::Unmap:
      xcb_unmap_window(x_.Raw(), window_);
      break;
    case MinimiseWay::Withdraw:
      WithdrawWindow(x_, window_);
      break;
  }
  managed_ = false;
}

void DesktopWindow::UpdateShape(const Region* shape) {
  if (SameShape(shape_, shape)) return;
  if (shape == nullptr) {
    shape_.reset();
  } else {
    shape_ = *shape;
  }
  SetWindowShape(x_, window_, shape, scale_);
}

Surface* DesktopWindow::CompositionTarget(int width, int height, bool& fresh) {
  fresh = picture_.Width() != width || picture_.Height() != height;
  if (fresh) {
    picture_.Resize(width, height);
    wholeNeeded_ = true;
  }
  return &picture_;
}

void DesktopWindow::Present(const Surface& picture, const Region& changed, const Region* shape) {
  bool reshaped = !SameShape(shape_, shape);
  UpdateShape(shape);
  const std::vector<Rect> rects = changed.Rects();
  // Composed elsewhere (not into picture_): keep a copy for exposures.
  if (&picture != &picture_) {
    bool resized = picture.Width() != picture_.Width() || picture.Height() != picture_.Height();
    if (resized) {
      picture_ = picture;
      wholeNeeded_ = true;
    } else {
      for (const Rect& r : rects) CopyArea(picture, r, picture_);
    }
  }
  // On a 32-bit visual the shape decides every pixel's opacity.
  if (std::exchange(wholeNeeded_, false) || (reshaped && visual_.layout.alpha)) {
    presenter_->Put(picture_, picture_.Bounds(), shape);
    return;
  }
  for (const Rect& r : rects) presenter_->Put(picture_, r, shape);
}

void DesktopWindow::Exposed(Rect screen) {
  presenter_->Put(picture_, scale_.GamePixelsOver(screen), shape_ ? &*shape_ : nullptr);
}

void DesktopWindow::SetIcon(const Surface& icon) {
  icon_ = icon;
  platform::SetIcon(x_, window_, icon);
}

void DesktopWindow::FollowOwner(xcb_window_t owner) {
  if (owner == transientFor_) return;
  transientFor_ = owner;
  SetTransientFor(x_, window_, owner);
}

void DesktopWindow::Raise() { lastConfigureSequence_ = RaiseWindow(x_, window_); }

Point DesktopWindow::RootPosition(const xcb_configure_notify_event_t& event) {
  // A real event counts from the parent; a window manager's own (synthetic)
  // one and one of a window straight on the root count from the root.
  bool synthetic = (event.response_type & 0x80) != 0;
  if (synthetic || parent_ == x_.Root()) return Point{event.x, event.y};
  return QueryRootPosition().value_or(Point{event.x, event.y});
}

std::optional<Point> DesktopWindow::QueryRootPosition() {
  xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
      x_.Raw(), xcb_translate_coordinates(x_.Raw(), window_, x_.Root(), 0, 0), nullptr);
  if (reply == nullptr) return std::nullopt;
  Point root{reply->dst_x, reply->dst_y};
  std::free(reply);
  return root;
}

void DesktopWindow::MoveTo(Point screen) {
  screenOrigin_ = screen;
  const std::uint32_t values[] = {static_cast<std::uint32_t>(screen.x),
                                  static_cast<std::uint32_t>(screen.y)};
  lastConfigureSequence_ =
      xcb_configure_window(x_.Raw(), window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values)
          .sequence;
}

void DesktopWindow::Mapped() {
  if (!askedAtMap_) return;
  const Point asked = *std::exchange(askedAtMap_, std::nullopt);
  // The manager's word outweighs a look at a frame it may still be setting
  // up (icewm): a move back from there could undo the user's first move.
  if (std::exchange(managerPlacedAsAsked_, false)) return;
  if (QueryRootPosition().value_or(asked) != asked) MoveTo(asked);
}

std::optional<Point> DesktopWindow::Configured(const xcb_configure_notify_event_t& event,
                                               std::uint32_t sequence) {
  bool synthetic = (event.response_type & 0x80) != 0;
  // A later request of ours is still on its way: this one is out of date.
  if (!synthetic && sequence < lastConfigureSequence_) return std::nullopt;
  const Point root = RootPosition(event);
  if (askedAtMap_ && synthetic && root == *askedAtMap_) managerPlacedAsAsked_ = true;
  if (askedAtMap_ && root != *askedAtMap_ && !managerPlacedAsAsked_) {
    MoveTo(*std::exchange(askedAtMap_, std::nullopt));
    return std::nullopt;
  }
  return FollowDesktop(root);
}

std::optional<Point> DesktopWindow::PressedAt(Point root, std::uint32_t sequence) {
  if (sequence < lastConfigureSequence_ || askedAtMap_) return std::nullopt;
  return FollowDesktop(root);
}

std::optional<Point> DesktopWindow::FollowDesktop(Point root) {
  if (root == screenOrigin_) return std::nullopt;  // where we put it
  screenOrigin_ = root;
  Point game = scale_.ToGame(root);
  if (game.x == state_.rect.left && game.y == state_.rect.top) return std::nullopt;
  state_.rect = Rect{game.x, game.y, game.x + state_.rect.Width(), game.y + state_.rect.Height()};
  return game;
}

std::optional<bool> DesktopWindow::ReadIconic() {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      x_.Raw(),
      xcb_get_property(x_.Raw(), 0, window_, x_.Atoms().wmState, x_.Atoms().wmState, 0, 2),
      nullptr);
  std::optional<bool> iconic;
  if (reply != nullptr && xcb_get_property_value_length(reply) >= 4) {
    // A manager may leave WithdrawnState behind rather than delete it.
    auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    if (values[0] != XCB_ICCCM_WM_STATE_WITHDRAWN) iconic = values[0] == XCB_ICCCM_WM_STATE_ICONIC;
  }
  std::free(reply);
  return iconic;
}

}  // namespace platform
