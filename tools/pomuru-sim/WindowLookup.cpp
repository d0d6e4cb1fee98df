/*
 * Answers window questions by handing them to the platform's window layer; only the centre point
 * is worked out here.
 */
#include "WindowLookup.h"

#include "platform/window/Window.h"

using platform::WindowHandle;

WindowHandle TopmostShowingWindowOfClass(std::string_view className) {
  return platform::FindTopmostShowingWindow(className);
}

std::string WindowClassName(WindowHandle window) { return platform::GetWindowClassName(window); }

platform::Point WindowCentreOnScreen(WindowHandle window) {
  // Client coordinates start at 0,0, so right and bottom are the width and height: 200 by 100
  // gives 100,50 before the move to screen coordinates.
  const platform::Rect client = platform::GetClientRect(window);
  return platform::ClientToScreen(window, {client.right / 2, client.bottom / 2});
}
