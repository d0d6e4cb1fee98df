#pragma once
// The few things SDL2 does not do for us on X11: shaping a window and
// restacking it without moving the keyboard focus. Both act on the X window
// that SDL reports now, so call them only after the window has been shown and
// its first events pumped (the handle can change at the first show).
#include <SDL.h>

#include "platform/core/Region.h"
#include "platform/sdl/DisplayScale.h"

namespace platform {

// Cuts the window to the region (game pixels of the window, each rectangle
// scaled up to the screen); null gives back the whole rectangle. False when
// the window is not on X11 or has no SHAPE.
bool SetX11WindowShape(SDL_Window* window, const Region* shape, DisplayScale scale);

// Keeps the process alive when the X server refuses a request about a window
// that has just gone away (Xlib's default handler ends the program); call it
// once, before SDL opens the display.
void ToleratePassingX11Errors();

// Puts the window on top of its siblings; the focus stays where it is.
void RaiseX11Window(SDL_Window* window);

}  // namespace platform
