#pragma once
// Drawing into a window. Each window has its own pixel buffer; what is drawn
// there reaches the screen at the next composition (Composer.h).
#include "platform/window/DrawingContext.h"
#include "platform/graphics/Geometry.h"

namespace platform {

// The window gets one Paint message, however often it is invalidated before.
int InvalidateWindow(WindowHandle window);

// Inside Paint handling: a context on the window's pixels, clipped to its
// region. It takes the pending paint, so a handler that only presents its
// canvases needs nothing else. EndPaint closes the bracket.
DrawingContext BeginPaint(WindowHandle window);
void EndPaint(WindowHandle window);
// Takes the pending paint as BeginPaint does, without a context to draw with.
void ValidateWindow(WindowHandle window);

// Drawing outside Paint (a timer tick). With `area` (client coordinates) the
// context is clipped to it. Whatever the context, only what is drawn counts
// as changed.
DrawingContext GetWindowContext(WindowHandle window);
DrawingContext GetWindowContext(WindowHandle window, Rect area);

// The window's own buffer as drawn so far, for reading; null for a stale handle.
const Surface* WindowBuffer(WindowHandle window);

}  // namespace platform
