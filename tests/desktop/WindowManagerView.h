#pragma once
// The desktop as a window manager, a task bar or a pager sees it: the
// managed client windows and their EWMH/ICCCM properties, and the requests
// such programs send. Xlib stays out of this header.
#include <string>
#include <vector>

#include "platform/graphics/Geometry.h"

struct _XDisplay;

namespace desktop_testing {

struct ClientFacts {
  unsigned long window = 0;
  unsigned long pid = 0;            // _NET_WM_PID
  std::string netWmName;            // _NET_WM_NAME, UTF-8
  std::string wmName;               // WM_NAME decoded to UTF-8
  std::vector<std::string> types;   // _NET_WM_WINDOW_TYPE, atom names
  std::vector<std::string> states;  // _NET_WM_STATE, atom names
  unsigned long transientFor = 0;   // WM_TRANSIENT_FOR, 0 when none
  bool inputHint = false;           // WM_HINTS input
  bool hasIcon = false;             // _NET_WM_ICON
  bool viewable = false;            // mapped, with its frame
  platform::Rect rect;              // on the root

  bool Has(const std::vector<std::string>& list, const std::string& name) const;
  bool HasState(const std::string& name) const { return Has(states, name); }
  bool HasType(const std::string& name) const { return Has(types, name); }
};

class WindowManagerView {
 public:
  explicit WindowManagerView(_XDisplay* display) : display_(display) {}

  bool HasWindowManager();
  // _NET_CLIENT_LIST: every window the window manager manages, oldest first.
  std::vector<unsigned long> ClientList();
  ClientFacts Facts(unsigned long window);
  // The managed windows of one process.
  std::vector<ClientFacts> ClientsOf(unsigned long pid);
  unsigned long ActiveWindow();  // _NET_ACTIVE_WINDOW
  unsigned long FocusWindow();   // the X input focus
  // WM_STATE: 1 normal, 3 iconic, 0 withdrawn or none.
  int WmState(unsigned long window);

  // What other programs ask: a move (as wmctrl -e does), activation as a
  // task bar does it (stamped with the server's clock, as the click on it
  // would be), iconify, and the close a window manager sends.
  void RequestMove(unsigned long window, platform::Point topLeft);
  void RequestActivate(unsigned long window);
  void RequestIconify(unsigned long window);
  void SendDeleteWindow(unsigned long window);

 private:
  void SendToRoot(unsigned long window, const char* type, const long (&data)[5]);
  unsigned long ServerTimeNow();

  _XDisplay* display_;
};

}  // namespace desktop_testing
