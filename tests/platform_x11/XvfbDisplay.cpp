/*
 * Runs a private Xvfb process and drives it over one Xlib connection. Start forks the server,
 * learns its display number through a pipe, connects and then sets DISPLAY, so it must succeed
 * before the other instance methods are used and before the program under test connects. Input is
 * injected through XTest; pixels, titles and icons are read back over the same connection.
 * FindWindow and WindowIcon share one search among the root's children. The destructor closes the
 * connection before it ends and reaps the server.
 */
#include "XvfbDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "WindowProperty.h"

namespace platform::testing {
namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr int kStartTimeoutMs = 10000;

// The display number Xvfb writes once it accepts connections, or "".
std::string ReadDisplayNumber(int fd) {
  std::string number;
  pollfd waiting{fd, POLLIN, 0};
  char c = 0;
  // The time limit applies to each byte, not to the whole number. If the server exits early, its
  // end of the pipe closes, read returns 0 and the loop ends without waiting for the time-out.
  while (poll(&waiting, 1, kStartTimeoutMs) == 1 && read(fd, &c, 1) == 1 && c != '\n') {
    number.push_back(c);
  }
  return number;
}

// The viewable top-level window with this title, or 0.
::Window ShownWindowTitled(Display* display, const std::string& titleUtf8,
                           XWindowAttributes* attributes) {
  ::Window root = DefaultRootWindow(display);
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
  ::Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    // Overwrites the attributes for each child examined, so they describe the wanted window only
    // when the search returns one.
    if (XGetWindowAttributes(display, children[i], attributes) &&
        attributes->map_state == IsViewable &&
        xproperty::Utf8Title(display, children[i]) == titleUtf8) {
      found = children[i];
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

bool XvfbDisplay::IsInstalled() { return access(kXvfb, X_OK) == 0; }

XvfbDisplay::~XvfbDisplay() {
  if (connection_ != nullptr) XCloseDisplay(connection_);
  // The check matters after a failed fork: kill with -1 would signal every process the user may
  // signal.
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

// Xvfb picks a free display number itself and writes it to the pipe, so
// tests running side by side never race for one.
bool XvfbDisplay::Start(std::string* error, int dpi) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    *error = "no pipe";
    return false;
  }
  server_ = fork();
  if (server_ == 0) {
    // The server goes with the test, even when a time-out kills the test.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(pipeEnds[0]);
    std::string fd = std::to_string(pipeEnds[1]);
    std::string density = std::to_string(dpi);
    // Without a density the null ends the arguments before it.
    const char* densityOption = dpi > 0 ? "-dpi" : nullptr;
    // With -noreset the server keeps its state, the resource property included, when its last
    // client disconnects.
    execl(kXvfb, "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
          "tcp", "-wr", "-noreset", densityOption, density.c_str(), static_cast<char*>(nullptr));
    // Ends the child without running the exit handlers or flushing the buffers it inherited from
    // the test.
    _exit(127);
  }
  // While the parent held this end open, the pipe would never report its end, and a server that
  // failed to start would cost the full time-out.
  close(pipeEnds[1]);
  std::string number = ReadDisplayNumber(pipeEnds[0]);
  close(pipeEnds[0]);
  if (server_ < 0 || number.empty()) {
    *error = "Xvfb did not report a display";
    return false;
  }
  std::string display = ":" + number;
  connection_ = XOpenDisplay(display.c_str());
  if (connection_ == nullptr) {
    *error = "cannot open display " + display;
    return false;
  }
  setenv("DISPLAY", display.c_str(), 1);
  return true;
}

void XvfbDisplay::SetResources(const std::string& resources) {
  XChangeProperty(connection_, DefaultRootWindow(connection_), XA_RESOURCE_MANAGER, XA_STRING, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                  static_cast<int>(resources.size()));
  // Waits until the server has the property, because Xlib clients read it as they connect.
  XSync(connection_, False);
}

std::uint32_t XvfbDisplay::ScreenPixel(Point p) {
  XImage* image =
      XGetImage(connection_, DefaultRootWindow(connection_), p.x, p.y, 1, 1, AllPlanes, ZPixmap);
  // Cannot be mistaken for a pixel, as real ones are masked to 24 bits below.
  if (image == nullptr) return 0xFFFFFFFFu;
  auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFFu;
  XDestroyImage(image);
  return pixel;
}

void XvfbDisplay::Click(Point p) {
  MoveTo(p);
  PressLeft(true);
  PressLeft(false);
}

void XvfbDisplay::MoveTo(Point p) {
  XTestFakeMotionEvent(connection_, -1, p.x, p.y, CurrentTime);
  XFlush(connection_);
}

void XvfbDisplay::PressLeft(bool down) {
  XTestFakeButtonEvent(connection_, 1, down ? True : False, CurrentTime);
  // Flushing sends the event but does not wait for the program to handle it.
  XFlush(connection_);
}

void XvfbDisplay::TypeKey(unsigned long keySymbol) {
  KeyCode code = XKeysymToKeycode(connection_, keySymbol);
  XTestFakeKeyEvent(connection_, code, True, CurrentTime);
  XTestFakeKeyEvent(connection_, code, False, CurrentTime);
  XFlush(connection_);
}

bool XvfbDisplay::FindWindow(const std::string& titleUtf8, Point* topLeft) {
  XWindowAttributes attributes;
  if (ShownWindowTitled(connection_, titleUtf8, &attributes) == 0) return false;
  *topLeft = Point{attributes.x, attributes.y};
  return true;
}

std::vector<unsigned long> XvfbDisplay::WindowIcon(const std::string& titleUtf8) {
  XWindowAttributes attributes;
  const ::Window window = ShownWindowTitled(connection_, titleUtf8, &attributes);
  if (window == 0) return {};
  return xproperty::NetWmIcon(connection_, window);
}

}  // namespace platform::testing
