/*
 * Writes the properties a window manager reads from a top-level window, each function replacing
 * one property or a related group. The functions share no state and only queue requests on the
 * connection, so a caller can set them in any order, but they should be in place before the window
 * is mapped, when a manager first reads them. EWMH properties go through the helper connection,
 * the older ICCCM ones through the raw one.
 */
#include "platform/x11/WindowProperties.h"

#include <unistd.h>
#include <xcb/xcb_icccm.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/text/ShiftJis.h"
#include "platform/x11/WmNameText.h"

namespace platform {
namespace {

// WM_CLASS: instance and class, each ended by a zero byte.
constexpr char kWindowClass[] = "pomuru\0Pomuru";

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kMotifDecorationsFlag = 2;

void ReplaceProperty(X11Connection& x, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                     std::uint8_t format, std::uint32_t count, const void* data) {
  xcb_change_property(x.Raw(), XCB_PROP_MODE_REPLACE, window, property, type, format, count, data);
}

}  // namespace

void SetIdentity(X11Connection& x, xcb_window_t window, WindowType type, bool frameless) {
  xcb_ewmh_connection_t* ewmh = x.Ewmh();
  // The length is that of the whole array, 14 bytes: both names of six letters, the zero between
  // them and the literal's own ending zero, which closes the class.
  xcb_icccm_set_wm_class(x.Raw(), window, sizeof kWindowClass, kWindowClass);
  // A process id means something only together with the machine it runs on.
  char host[256] = {};
  // One byte less than the array is offered, so the last one stays zero and strlen ends even if a
  // long name was cut without a terminator. On failure the machine is left unset.
  if (gethostname(host, sizeof host - 1) == 0) {
    xcb_icccm_set_wm_client_machine(x.Raw(), window, XCB_ATOM_STRING, 8,
                                    static_cast<std::uint32_t>(std::strlen(host)), host);
  }
  xcb_ewmh_set_wm_pid(ewmh, window, static_cast<std::uint32_t>(getpid()));
  xcb_atom_t deleteWindow = x.Atoms().wmDeleteWindow;
  xcb_icccm_set_wm_protocols(x.Raw(), window, x.Atoms().wmProtocols, 1, &deleteWindow);
  xcb_atom_t windowType = type == WindowType::Dialog ? ewmh->_NET_WM_WINDOW_TYPE_DIALOG
                                                     : ewmh->_NET_WM_WINDOW_TYPE_NORMAL;
  xcb_ewmh_set_wm_window_type(ewmh, window, 1, &windowType);
  if (frameless) {
    // The flag marks the decorations field alone as meaningful, and its value 0 asks for none; the
    // other fields are ignored.
    const std::uint32_t hints[5] = {kMotifDecorationsFlag, 0, 0, 0, 0};
    ReplaceProperty(x, window, x.Atoms().motifWmHints, x.Atoms().motifWmHints, 32, 5, hints);
  }
}

void SetTitle(X11Connection& x, xcb_window_t window, std::string_view titleSjis) {
  std::string utf8 = FromShiftJis(titleSjis);
  xcb_ewmh_set_wm_name(x.Ewmh(), window, static_cast<std::uint32_t>(utf8.size()), utf8.data());
  WmNameText old = WmNameFor(titleSjis);
  xcb_icccm_set_wm_name(x.Raw(), window,
                        old.compound ? x.Atoms().compoundText : xcb_atom_t{XCB_ATOM_STRING}, 8,
                        static_cast<std::uint32_t>(old.bytes.size()), old.bytes.data());
}

void SetPlacementHints(X11Connection& x, xcb_window_t window, Rect screen) {
  xcb_size_hints_t hints{};
  // The 1 marks position and size as chosen by the user, which managers tend to respect more than
  // a program's wish.
  xcb_icccm_size_hints_set_position(&hints, 1, screen.left, screen.top);
  xcb_icccm_size_hints_set_size(&hints, 1, screen.Width(), screen.Height());
  // Equal minimum and maximum are what keep a manager from offering to resize the window.
  xcb_icccm_size_hints_set_min_size(&hints, screen.Width(), screen.Height());
  xcb_icccm_size_hints_set_max_size(&hints, screen.Width(), screen.Height());
  xcb_icccm_set_wm_normal_hints(x.Raw(), window, &hints);
}

void SetStartState(X11Connection& x, xcb_window_t window, bool iconic) {
  xcb_icccm_wm_hints_t hints{};
  xcb_icccm_wm_hints_set_input(&hints, 1);
  if (iconic) {
    xcb_icccm_wm_hints_set_iconic(&hints);
  } else {
    xcb_icccm_wm_hints_set_normal(&hints);
  }
  xcb_icccm_set_wm_hints(x.Raw(), window, &hints);
}

void SetNetWmState(X11Connection& x, xcb_window_t window, const std::vector<xcb_atom_t>& states) {
  xcb_ewmh_set_wm_state(x.Ewmh(), window, static_cast<std::uint32_t>(states.size()),
                        const_cast<xcb_atom_t*>(states.data()));
}

void SetTransientFor(X11Connection& x, xcb_window_t window, xcb_window_t owner) {
  if (owner == XCB_NONE) {
    xcb_delete_property(x.Raw(), window, XCB_ATOM_WM_TRANSIENT_FOR);
  } else {
    xcb_icccm_set_wm_transient_for(x.Raw(), window, owner);
  }
}

void SetIcon(X11Connection& x, xcb_window_t window, const Surface& icon) {
  std::vector<std::uint32_t> data;
  // The format is width, height, then the rows without gaps, so a 16 by 16 icon takes 258 values.
  // Rows are copied one at a time because the surface's stride, counted in pixels, may exceed its
  // width.
  data.reserve(2 + static_cast<std::size_t>(icon.Width()) * icon.Height());
  data.push_back(static_cast<std::uint32_t>(icon.Width()));
  data.push_back(static_cast<std::uint32_t>(icon.Height()));
  for (int y = 0; y < icon.Height(); ++y) {
    const std::uint32_t* row = icon.Data() + y * icon.Stride();
    data.insert(data.end(), row, row + icon.Width());
  }
  xcb_ewmh_set_wm_icon(x.Ewmh(), XCB_PROP_MODE_REPLACE, window,
                       static_cast<std::uint32_t>(data.size()), data.data());
}

}  // namespace platform
