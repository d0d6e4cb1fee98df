#pragma once
// Window classes and windows: the tree, placement, z-order, visibility,
// enabled state and window regions. Windows are frameless: the client area is
// the whole window and the frame and caption metrics are 0.
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/ActivationRequest.h"
#include "platform/graphics/Geometry.h"
#include "platform/window/Message.h"
#include "platform/graphics/Region.h"

namespace platform {

class Surface;

// Window styles.
namespace style {
constexpr std::uint32_t kVisible = 0x01;   // shown at creation
constexpr std::uint32_t kChild = 0x02;     // lives in its parent's client area
constexpr std::uint32_t kPopup = 0x04;     // a top-level window, owned when given a window
constexpr std::uint32_t kDisabled = 0x08;  // created disabled
}  // namespace style

// Class styles.
namespace classStyle {
constexpr std::uint32_t kDoubleClicks = 0x01;  // a quick second press is a double click
}  // namespace classStyle

// Lets the system choose a top-level window's position.
constexpr int kDefaultPosition = INT_MIN;

// 1 when registered; 0 when the name is taken (the first class keeps serving)
// or the procedure is missing.
int RegisterWindowClass(std::string_view name, std::uint32_t classStyles, WindowProc proc);

// Creates a window of a registered class. For a child, parentOrOwner is its
// parent and (x, y) is in the parent's client area; otherwise it is the owner
// (0 for none) and (x, y) is on the screen. The procedure receives Create
// (lParam: CreateData with createParam) and then Size; returning -1 from
// Create refuses the window. Returns 0 on failure.
WindowHandle CreateWindow(std::string_view className, std::string_view title, std::uint32_t style,
                          int x, int y, int width, int height, WindowHandle parentOrOwner,
                          void* createParam);

// Destroys the window, its owned windows and its children: the window gets
// Destroy first, then its children. Handles are never reused.
int DestroyWindow(WindowHandle window);
bool IsWindow(WindowHandle window);

enum class ShowCommand { Hide, Show, ShowNoActivate, Minimise, Restore };
// Show paints at once only with UpdateWindow; showing sends NonClientPaint.
int ShowWindow(WindowHandle window, ShowCommand command);
// Sends Paint now to the window and its children that need it.
int UpdateWindow(WindowHandle window);
bool IsWindowVisible(WindowHandle window);
// Visible and its pixels can be seen: its top-level window is neither
// minimised nor hidden by the desktop (DeliverHiddenByDesktop). A window that
// is not seen need not draw; it is painted again when it comes back.
bool IsWindowSeen(WindowHandle window);
bool IsMinimised(WindowHandle window);

enum class ZPlace { Keep, Top, Bottom, TopMost, NotTopMost };
namespace place {
constexpr std::uint32_t kNoMove = 0x01;
constexpr std::uint32_t kNoSize = 0x02;
constexpr std::uint32_t kShow = 0x04;  // shows without activating
constexpr std::uint32_t kHide = 0x08;
}  // namespace place
// Moves, sizes and restacks in one call; TopMost and NotTopMost apply to
// top-level windows, Top and Bottom to any window among its siblings.
int PlaceWindow(WindowHandle window, ZPlace z, int x, int y, int width, int height,
                std::uint32_t flags);
int MoveWindow(WindowHandle window, int x, int y, int width, int height);
bool IsTopMost(WindowHandle window);

// A disabled window and its children get no mouse or key input.
int EnableWindow(WindowHandle window, bool enable);
bool IsWindowEnabled(WindowHandle window);

Rect GetWindowRect(WindowHandle window);  // screen coordinates
// A top-level window's top-left corner in the desktop's own pixels, as the
// user's screen counts them whatever the zoom; a place to save.
Point GetWindowDesktopOrigin(WindowHandle window);
// Moves a top-level window's corner to such a place, restacked as z says.
void PlaceWindowAtDesktopOrigin(WindowHandle window, ZPlace z, Point desktop);
// The screen coordinates that show a desktop pixel.
Point DesktopToScreen(Point desktop);
Rect GetClientRect(WindowHandle window);  // (0, 0, width, height)
Point ClientToScreen(WindowHandle window, Point p);
WindowHandle GetParent(WindowHandle window);

enum class Metric { ScreenWidth, ScreenHeight };
int GetSystemMetric(Metric metric);
// The connected monitors in screen coordinates, the primary one first.
std::vector<Rect> GetMonitorRects();

// The window's shape in window coordinates: only its pixels show and only
// there does it get the mouse. With redraw the window is painted again.
int SetWindowRegion(WindowHandle window, const Region& region, bool redraw);
// Back to the whole rectangle.
int ClearWindowRegion(WindowHandle window, bool redraw);

// The picture the desktop shows for a top-level window. The top byte of each
// pixel is its opacity (0 clear, 255 opaque), as ReadPngWithAlpha leaves it.
// 0 for a child window or an empty picture.
int SetWindowIcon(WindowHandle window, const Surface& icon);
// The title the desktop shows for a top-level window (Shift-JIS).
int SetWindowText(WindowHandle window, std::string_view titleSjis);

// The active top-level window gets the keys; activation sends Activate.
int SetActiveWindow(WindowHandle window);
WindowHandle GetActiveWindow();
// Brings a top-level window forward for a start from outside (a second
// start): restored if minimised, raised and active; while a dialog it owns
// runs, the dialog comes forward. The desktop hears who asked first.
int BringWindowForward(WindowHandle window, const ActivationRequest& request);

// The behaviour every procedure falls back on: Close destroys the window,
// SystemCommand minimises, restores or closes, everything else returns 0.
std::intptr_t DefaultWindowProc(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                                std::intptr_t lParam);

// Finding windows the way a user sees them. The topmost showing window of the
// class, searched from the top window down, children before their parent; 0
// when none shows.
WindowHandle FindTopmostShowingWindow(std::string_view className);
// The window's class name; empty for a window that does not exist.
std::string GetWindowClassName(WindowHandle window);

// Destroys every window and forgets every class, timer, template and queued
// message; handles stay unique. For tests and the simulator between runs.
void ResetWindowSystem();

}  // namespace platform
