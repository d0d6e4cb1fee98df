#pragma once
// A top-level window's title and icon as the X tests read them back. Include
// it after the project's own headers: Xlib's macros clash with their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace xproperty {

// The items of a window property of the given type: bytes for format 8,
// 32-bit values for format 32 (Xlib hands those out as sign-extended longs).
// Empty when the window has no such property.
inline std::vector<unsigned long> Items(Display* display, Window window, const char* name,
                                        Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> items;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 16, False,
                         type, &actualType, &format, &count, &rest, &data) != Success ||
      data == nullptr) {
    return items;
  }
  for (unsigned long i = 0; i < count; ++i) {
    if (format == 8) items.push_back(data[i]);
    if (format == 32)
      items.push_back(reinterpret_cast<const unsigned long*>(data)[i] & 0xFFFFFFFFul);
  }
  XFree(data);
  return items;
}

inline std::string Utf8Title(Display* display, Window window) {
  const std::vector<unsigned long> bytes =
      Items(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False));
  return std::string(bytes.begin(), bytes.end());
}

// Width, height, then 0xAARRGGBB pixels row by row.
inline std::vector<unsigned long> NetWmIcon(Display* display, Window window) {
  return Items(display, window, "_NET_WM_ICON", XA_CARDINAL);
}

}  // namespace xproperty
