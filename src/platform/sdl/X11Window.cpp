/*
 * Works on the X window beneath an SDL window, to set its outline and to raise it. Both calls go
 * through TargetOf, whose null display means there is no X11 window to work on, and then do
 * nothing. Both flush at the end, because Xlib may otherwise hold the requests back in its buffer.
 */
#include "platform/sdl/X11Window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <vector>

namespace platform {
namespace {

struct X11Target {
  Display* display = nullptr;
  ::Window window = 0;
};

X11Target TargetOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version to learn which layout of the struct the caller has, so it must be filled
  // in before the query.
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return {};
  }
  return X11Target{info.info.x11.display, info.info.x11.window};
}

bool HasShapeExtension(Display* display) {
  int eventBase = 0;
  int errorBase = 0;
  return XShapeQueryExtension(display, &eventBase, &errorBase) != 0;
}

// Scaling keeps the rectangles banded and apart.
std::vector<XRectangle> X11Rectangles(const Region& region, DisplayScale scale) {
  std::vector<XRectangle> out;
  for (const Rect& game : region.Rects()) {
    Rect r = scale.ToScreen(game);
    out.push_back(XRectangle{static_cast<short>(r.left), static_cast<short>(r.top),
                             static_cast<unsigned short>(r.Width()),
                             static_cast<unsigned short>(r.Height())});
  }
  return out;
}

}  // namespace

bool SetX11WindowShape(SDL_Window* window, const Region* shape, DisplayScale scale) {
  X11Target target = TargetOf(window);
  if (target.display == nullptr || !HasShapeExtension(target.display)) return false;
  if (shape == nullptr) {
    // A mask of None removes the shape and gives back the full rectangle; a region with no
    // rectangles would instead leave nothing visible.
    XShapeCombineMask(target.display, target.window, ShapeBounding, 0, 0, None, ShapeSet);
  } else {
    std::vector<XRectangle> rects = X11Rectangles(*shape, scale);
    // YXBanded promises the server rectangles sorted into bands; a wrong order may be refused or
    // give an undefined shape.
    XShapeCombineRectangles(target.display, target.window, ShapeBounding, 0, 0, rects.data(),
                            static_cast<int>(rects.size()), ShapeSet, YXBanded);
  }
  XFlush(target.display);
  return true;
}

void RaiseX11Window(SDL_Window* window) {
  X11Target target = TargetOf(window);
  if (target.display == nullptr) return;
  XRaiseWindow(target.display, target.window);
  XFlush(target.display);
}

namespace {

// Requests race with window destruction (SDL's own ones included); a refused one
// is harmless, so it is dropped instead of ending the process.
int IgnoreX11Error(Display*, XErrorEvent*) { return 0; }

}  // namespace

// Xlib has one error handler for the whole process, so this covers SDL's connection as well.
void ToleratePassingX11Errors() { XSetErrorHandler(IgnoreX11Error); }

}  // namespace platform
