#pragma once
// Putting part of a picture on an SDL window: into the window surface (plain
// memory, see the framebuffer hint in DesktopBackend.cpp), then only that
// part to the screen. At a scale above 1 each picture pixel becomes a square
// of scale x scale screen pixels (nearest neighbour, so pixel art stays sharp).
#include <SDL.h>

#include "platform/core/Surface.h"
#include "platform/sdl/DisplayScale.h"

namespace platform {

// Copies area (picture coordinates, clipped to both sides) and updates it on
// screen. False when the window has no surface or nothing was left to copy.
bool CopyToWindowSurface(SDL_Window* window, const Surface& picture, Rect area, DisplayScale scale);

}  // namespace platform
