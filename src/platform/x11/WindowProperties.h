#pragma once
// The properties through which a window manager learns what one of our top-level
// windows is: titles, class, type, frame, protocols, placement, state, owner
// and icon.
#include <xcb/xcb.h>

#include <string_view>
#include <vector>

#include "platform/graphics/Geometry.h"
#include "platform/graphics/Surface.h"
#include "platform/x11/X11Connection.h"

namespace platform {

enum class WindowType { Normal, Dialog };

// Everything a new window carries from the start: WM_CLASS, _NET_WM_PID
// with WM_CLIENT_MACHINE,
// WM_PROTOCOLS (WM_DELETE_WINDOW), the window type and, for a frameless one,
// the request for no decorations.
void SetIdentity(X11Connection& x, xcb_window_t window, WindowType type, bool frameless);
// _NET_WM_NAME in UTF-8 and WM_NAME as STRING or COMPOUND_TEXT.
void SetTitle(X11Connection& x, xcb_window_t window, std::string_view titleSjis);
// Where and how large, as our own choice; the size is fixed.
void SetPlacementHints(X11Connection& x, xcb_window_t window, Rect screen);
// WM_HINTS: takes the keyboard focus; starts iconic when mapped if asked.
void SetStartState(X11Connection& x, xcb_window_t window, bool iconic);
// _NET_WM_STATE before mapping.
void SetNetWmState(X11Connection& x, xcb_window_t window, const std::vector<xcb_atom_t>& states);
// WM_TRANSIENT_FOR; XCB_NONE removes it.
void SetTransientFor(X11Connection& x, xcb_window_t window, xcb_window_t owner);
// _NET_WM_ICON from 0xAARRGGBB pixels.
void SetIcon(X11Connection& x, xcb_window_t window, const Surface& icon);

}  // namespace platform
