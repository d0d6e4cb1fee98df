#pragma once
// A private X server for one test: Xvfb on a free display number, 1024 x 768
// at 24 bits unless asked otherwise, with a white desktop, DISPLAY pointing
// at it while it lives; or the test's connection to a server another program
// runs (the Xwayland of a Wayland compositor).
// Reads the screen and the windows' properties back and drives the pointer
// and the keyboard through XTest.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.h"

// Xlib stays out of this header: its macros clash with our names.
struct _XDisplay;

namespace platform::testing {

// A connection of the test's own to a display: the program's windows come
// and go while the test reads them, and a request about one that has just
// gone fails without ending the test. Null when the display cannot be had.
_XDisplay* OpenTestDisplay(const std::string& name);

struct ShownWindow {
  unsigned long id = 0;  // the X window
  std::string title;     // _NET_WM_NAME, UTF-8
  Rect rect;
  // _NET_WM_ICON: width, height, then 0xAARRGGBB pixels; empty when none.
  std::vector<unsigned long> icon;
};

struct XvfbOptions {
  // The screen's density as its size in millimetres tells it; 0 leaves
  // Xvfb's own (100).
  int dpi = 0;
  // Off: the server lacks MIT-SHM, as a remote display does for us.
  bool sharedMemory = true;
  // The screen's depth: 24, or 16 as on many remote desktops.
  int depth = 24;
  // Off: no Composite extension, and with it no 32-bit visual.
  bool composite = true;
};

class XvfbServer {
 public:
  static bool IsInstalled();

  XvfbServer() = default;
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // False (and why in error) when no server came up within a few seconds.
  bool Start(std::string* error, XvfbOptions options = {});
  // The same calls on a server that another program started and ends.
  bool Attach(const std::string& display, std::string* error);
  // ":N" once started.
  const std::string& DisplayName() const { return name_; }
  // Ends the server now, as when the desktop session goes away.
  void Stop();
  // The test's own connection, for what the calls below do not cover.
  _XDisplay* Connection() const { return connection_; }

  // Replaces the server's resource database (what xrdb would load), e.g.
  // "Xft.dpi: 192\n". Clients that connect afterwards see it.
  void SetResources(const std::string& resources);

  // The pixel on the root window as 0xRRGGBB.
  std::uint32_t ScreenPixel(Point p);
  // 0xRRGGBB pixels of a screen rectangle, row by row.
  std::vector<std::uint32_t> Pixels(Rect area);
  // The same of a window's own contents (area in its coordinates), as it
  // drew them, whatever covers it; empty when the server cannot tell.
  std::vector<std::uint32_t> WindowPixels(unsigned long window, Rect area);
  void Click(Point p);
  void MoveTo(Point p);
  void MoveBy(Point distance);
  void PressLeft(bool down);
  // Presses and releases the key of an X key symbol (XK_space, ...).
  void TypeKey(unsigned long keySymbol);

  // Viewable top-level windows, bottom first.
  std::vector<ShownWindow> ShownWindows();
  // The top-left corner of the viewable top-level window with this UTF-8
  // title; false when there is none.
  bool FindWindow(const std::string& titleUtf8, Point* topLeft);
  // The _NET_WM_ICON of that window; empty when the window or the property
  // is missing.
  std::vector<unsigned long> WindowIcon(const std::string& titleUtf8);
  // The top-level window with this title, shown or not; 0 when none.
  unsigned long WindowTitled(const std::string& titleUtf8);
  bool IsShown(unsigned long window);

  // Adds a RandR monitor (as a second screen or a split one shows).
  void AddMonitor(const std::string& name, Rect rect, bool primary);

  // Takes a selection (as "_NET_WM_CM_S0": a compositing manager runs) for
  // as long as the server lives.
  void OwnSelection(const std::string& name);

 private:
  bool StartOn(int number, const XvfbOptions& options);
  bool Connect(const std::string& display, std::string* error);
  std::vector<unsigned long> TopLevelWindows();

  pid_t server_ = 0;
  std::string name_;
  _XDisplay* connection_ = nullptr;
};

}  // namespace platform::testing
