#pragma once
// The one connection to the X server the desktop backend talks through: the
// screen, the atoms it names things by, the extensions it found and the
// visual its top-level windows get.
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_keysyms.h>

#include <memory>
#include <string>

#include "platform/x11/X11ErrorLog.h"

namespace platform {

// The atoms that the EWMH helper does not intern for us.
struct X11Atoms {
  xcb_atom_t wmProtocols = XCB_ATOM_NONE;
  xcb_atom_t wmDeleteWindow = XCB_ATOM_NONE;
  xcb_atom_t wmChangeState = XCB_ATOM_NONE;
  xcb_atom_t wmState = XCB_ATOM_NONE;
  xcb_atom_t motifWmHints = XCB_ATOM_NONE;
  xcb_atom_t compoundText = XCB_ATOM_NONE;
  xcb_atom_t windowManagerSelection = XCB_ATOM_NONE;  // WM_Sn of our screen
  xcb_atom_t startupId = XCB_ATOM_NONE;               // _NET_STARTUP_ID
  xcb_atom_t startupInfoBegin = XCB_ATOM_NONE;        // _NET_STARTUP_INFO_BEGIN
  xcb_atom_t startupInfo = XCB_ATOM_NONE;             // _NET_STARTUP_INFO
};

// Where a true-colour visual keeps its channels in a pixel of 2 or 4 bytes.
struct PixelLayout {
  int redShift = 16;
  int greenShift = 8;
  int blueShift = 0;
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int bytes = 4;         // per pixel in an image; 0: a 1-bit bitmap in black and white
  bool alpha = false;    // the top byte is opacity (a 32-bit visual)
  bool swapped = false;  // the server wants the other byte order
};

struct WindowVisual {
  xcb_visualid_t id = 0;
  std::uint8_t depth = 0;
  xcb_colormap_t colormap = XCB_NONE;  // none: the screen's own
  PixelLayout layout;
};

class X11Connection {
 public:
  // Null, with the reason in error, when DISPLAY names no server we can use.
  static std::unique_ptr<X11Connection> Open(std::string* error);
  ~X11Connection();
  X11Connection(const X11Connection&) = delete;
  X11Connection& operator=(const X11Connection&) = delete;

  xcb_connection_t* Raw() const { return connection_; }
  xcb_ewmh_connection_t* Ewmh() { return &ewmh_; }
  const X11Atoms& Atoms() const { return atoms_; }
  const xcb_screen_t& Screen() const { return *screen_; }
  int ScreenNumber() const { return screenNumber_; }
  xcb_window_t Root() const { return screen_->root; }
  int FileDescriptor() const { return xcb_get_file_descriptor(connection_); }
  bool Broken() const { return xcb_connection_has_error(connection_) != 0; }
  void Flush() { xcb_flush(connection_); }
  xcb_key_symbols_t* KeySymbols() const { return keySymbols_; }
  X11ErrorLog& Errors() { return errors_; }

  bool HasShm() const { return shmEventBase_ >= 0; }
  // The response type of an MIT-SHM completion event.
  std::uint8_t ShmCompletionType() const;
  bool HasShape() const { return hasShape_; }
  bool HasRandrMonitors() const { return hasRandrMonitors_; }
  std::uint32_t MaximumRequestBytes() const { return maximumRequestBytes_; }

  // The visual for top-level windows: 32-bit with alpha while a compositing
  // manager runs (asked now), else OpaqueVisual().
  WindowVisual TopLevelVisual();
  // The screen's default visual when it has 8 bits a channel; else a 32-bit
  // one (its alpha then always opaque) when the screen has one; else the
  // default visual with fewer bits (a 16-bit screen), pictures converted.
  WindowVisual OpaqueVisual();
  // False on a screen with no visual we can fill (8-bit colour): only a
  // message in black and white can be shown.
  bool CanShowPictures() const { return defaultVisual_.id != 0 || argbVisual_.id != 0; }

  // Asks the server for its clock without waiting: a PropertyNotify of
  // ClockWindow() brings the time.
  void AskTime();
  xcb_window_t ClockWindow() const { return clock_; }

  // Whether someone owns the selection (a window manager or compositor).
  bool SelectionOwned(xcb_atom_t selection);

 private:
  X11Connection(xcb_connection_t* connection, int screenNumber);
  bool Initialise(std::string* error);
  void InternAtoms();
  void QueryExtensions();
  void FindVisuals();
  WindowVisual& WithColormap(WindowVisual& visual);

  xcb_connection_t* connection_;
  int screenNumber_;
  xcb_screen_t* screen_ = nullptr;
  xcb_ewmh_connection_t ewmh_{};
  bool ewmhReady_ = false;
  X11Atoms atoms_;
  xcb_key_symbols_t* keySymbols_ = nullptr;
  X11ErrorLog errors_{stderr};
  int shmEventBase_ = -1;
  bool hasShape_ = false;
  bool hasRandrMonitors_ = false;
  std::uint32_t maximumRequestBytes_ = 0;
  WindowVisual defaultVisual_;
  WindowVisual argbVisual_;  // id 0 when the screen has none
  xcb_window_t clock_ = XCB_NONE;
};

}  // namespace platform
