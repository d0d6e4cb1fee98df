/*
 * Runs an Xvfb process for a test, or joins a display that is already running, then reads that
 * display back and feeds it input over one Xlib connection. Start walks through display numbers,
 * StartOn forks the server and waits on a pipe for its report, and Connect opens the display and
 * exports DISPLAY. The calls that read pixels and windows or send input use the connection
 * unchecked, so they need a successful Start or Attach first. Attach leaves the process id at 0,
 * so Stop then closes only the connection.
 */
#include "XvfbServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "TestTimeout.h"
#include "WindowProperty.h"

namespace platform::testing {
namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";
constexpr int kStartTimeoutMs = 10000;
// Display numbers the tests try: clear of the ones a desktop session uses.
constexpr int kFirstDisplay = 100;
constexpr int kDisplaySpread = 800;

// The display number Xvfb writes once it accepts connections, or "".
std::string ReadDisplayNumber(int fd) {
  std::string number;
  pollfd waiting{fd, POLLIN, 0};
  char c = 0;
  // The time limit applies to each byte, not to the whole report. End of file, a time-out and a
  // read error all end the loop like a newline does, and whatever has arrived so far is returned
  // for StartOn to compare.
  while (poll(&waiting, 1, ScaledTimeoutMs(kStartTimeoutMs)) == 1 && read(fd, &c, 1) == 1 && c != '\n') {
    number.push_back(c);
  }
  return number;
}

// Xlib's default handler ends the process on a protocol error. With this one the call that failed
// reports it through its own result, which is why callers below check for null or 0.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// ":N". Appended rather than concatenated: GCC 12 at -O3 sees a false
// overlap (-Wrestrict) in `":" + std::to_string(n)`.
std::string DisplayNameOf(int number) {
  std::string name = ":";
  name.append(std::to_string(number));
  return name;
}

// A display number whose lock file and socket are both absent. Xvfb's own
// choice (-displayfd) looks at the lock only, and takes over a socket that a
// server without a lock file still listens on.
bool DisplayIsFree(int number) {
  const std::string n = std::to_string(number);
  // F_OK asks only whether the path exists. For display 100 the two paths are /tmp/.X100-lock and
  // /tmp/.X11-unix/X100.
  return access(("/tmp/.X" + n + "-lock").c_str(), F_OK) != 0 &&
         access(("/tmp/.X11-unix/X" + n).c_str(), F_OK) != 0;
}

// Where a test starts looking: spread by process, so that tests started
// side by side seldom try the same number.
int FirstCandidate() { return kFirstDisplay + static_cast<int>(getpid() % kDisplaySpread); }

}  // namespace

_XDisplay* OpenTestDisplay(const std::string& name) {
  // The handler is the process's: every connection of the test shares it.
  XSetErrorHandler(IgnoreXErrors);
  return XOpenDisplay(name.c_str());
}

bool XvfbServer::IsInstalled() { return access(kXvfb, X_OK) == 0; }

XvfbServer::~XvfbServer() { Stop(); }

// The connection is closed first, while the server still answers, because Xlib ends the process
// when it finds its connection broken. Both members are reset, so the destructor does nothing more
// after an explicit call.
void XvfbServer::Stop() {
  if (connection_ != nullptr) XCloseDisplay(connection_);
  connection_ = nullptr;
  // Only a real child's id may reach kill: 0 would signal the test's own process group, and -1,
  // fork's failure value, nearly every process of the user.
  if (server_ > 0) {
    kill(server_, SIGTERM);
    // Waiting collects the child, so that no zombie stays behind and the server has ended when
    // Stop returns.
    waitpid(server_, nullptr, 0);
  }
  server_ = 0;
}

// A free number is tried until a server takes it: two tests that picked the
// same one meet at its lock file, and the loser moves on.
bool XvfbServer::Start(std::string* error, XvfbOptions options) {
  const int first = FirstCandidate();
  // Process 1234 starts at 100 + 434 = 534 and tries numbers up to 1333.
  for (int number = first; number < first + kDisplaySpread; ++number) {
    if (!DisplayIsFree(number)) continue;
    // Once a server is up the search is over: a failed Connect is reported and no further number
    // is tried.
    if (StartOn(number, options)) return Connect(DisplayNameOf(number), error);
  }
  *error = "Xvfb did not come up on any free display number";
  return false;
}

// True means that a child runs and has reported exactly this number. On false no child is left and
// server_ is 0, so Start can go on to the next number.
bool XvfbServer::StartOn(int number, const XvfbOptions& options) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  server_ = fork();
  if (server_ == 0) {
    // The server goes with the test, even when a time-out kills the test.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The child keeps the write end. Descriptors from pipe stay open across execv, so Xvfb can be
    // given its number with -displayfd.
    close(pipeEnds[0]);
    const std::string display = DisplayNameOf(number);
    const std::string fd = std::to_string(pipeEnds[1]);
    const std::string screen = "1024x768x" + std::to_string(options.depth);
    // The vector holds bare pointers into the strings around it, so they all have to live until
    // execv. -noreset keeps the server's state when its last client disconnects.
    std::vector<const char*> arguments = {"Xvfb",     display.c_str(), "-displayfd", fd.c_str(),
                                          "-screen",  "0",             screen.c_str(),
                                          "-nolisten", "tcp",          "-wr",        "-noreset"};
    // Declared outside the condition because the pointer taken on the next line must outlast it.
    std::string density = std::to_string(options.dpi);
    if (options.dpi > 0) arguments.insert(arguments.end(), {"-dpi", density.c_str()});
    if (!options.sharedMemory) arguments.insert(arguments.end(), {"-extension", "MIT-SHM"});
    if (!options.composite) arguments.insert(arguments.end(), {"-extension", "Composite"});
    arguments.push_back(nullptr);
    execv(kXvfb, const_cast<char* const*>(arguments.data()));
    // Reached only when execv fails. _exit skips the exit handlers and stream buffers that the
    // child copied from the test.
    _exit(127);
  }
  // The parent must give up its copy of the write end. Otherwise a child that dies early would
  // cause no end of file, and the read would wait for the full time-out.
  close(pipeEnds[1]);
  // Xvfb writes the number once it accepts connections.
  const std::string reported = ReadDisplayNumber(pipeEnds[0]);
  close(pipeEnds[0]);
  if (server_ > 0 && reported == std::to_string(number)) return true;
  if (server_ > 0) {
    // The child may have exited already, but its id stays reserved until waitpid collects it, so
    // the signal cannot hit another process.
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
  server_ = 0;
  return false;
}

bool XvfbServer::Attach(const std::string& display, std::string* error) {
  return Connect(display, error);
}

// The previous value of connection_ is overwritten, so an open connection has to be ended with
// Stop first.
bool XvfbServer::Connect(const std::string& display, std::string* error) {
  name_ = display;
  connection_ = OpenTestDisplay(name_);
  if (connection_ == nullptr) {
    *error = "cannot open display " + name_;
    return false;
  }
  // From here on, code in this process or its children that opens the default display reaches this
  // server.
  setenv("DISPLAY", name_.c_str(), 1);
  return true;
}

void XvfbServer::SetResources(const std::string& resources) {
  XChangeProperty(connection_, DefaultRootWindow(connection_), XA_RESOURCE_MANAGER, XA_STRING, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                  static_cast<int>(resources.size()));
  // Xlib buffers requests. The round trip makes sure that a client connecting next finds the new
  // database.
  XSync(connection_, False);
}

std::uint32_t XvfbServer::ScreenPixel(Point p) {
  std::vector<std::uint32_t> pixel = Pixels(Rect{p.x, p.y, p.x + 1, p.y + 1});
  // Real pixels are masked to 24 bits, so the all-ones value cannot be mistaken for one.
  return pixel.empty() ? 0xFFFFFFFFu : pixel[0];
}

std::vector<std::uint32_t> XvfbServer::Pixels(Rect area) {
  return WindowPixels(DefaultRootWindow(connection_), area);
}

std::vector<std::uint32_t> XvfbServer::WindowPixels(unsigned long window, Rect area) {
  std::vector<std::uint32_t> pixels;
  XImage* image = XGetImage(connection_, window, area.left, area.top,
                            static_cast<unsigned>(area.Width()),
                            static_cast<unsigned>(area.Height()), AllPlanes, ZPixmap);
  // The server refuses an area that reaches outside the window or screen, and the caller then gets
  // an empty vector.
  if (image == nullptr) return pixels;
  for (int y = 0; y < area.Height(); ++y) {
    for (int x = 0; x < area.Width(); ++x) {
      // Pixel (x, y) lands at index y * width + x. The mask drops the top byte, which holds alpha
      // in a 32-bit window.
      pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
  }
  XDestroyImage(image);
  return pixels;
}

void XvfbServer::Click(Point p) {
  MoveTo(p);
  PressLeft(true);
  PressLeft(false);
}

// Synchronous, so that the server has taken each step before the test goes on.
void XvfbServer::MoveTo(Point p) {
  // Screen -1 means the one the pointer is on. The last argument is a delay, and CurrentTime is 0,
  // so the event happens at once.
  XTestFakeMotionEvent(connection_, -1, p.x, p.y, CurrentTime);
  XSync(connection_, False);
}

void XvfbServer::MoveBy(Point distance) {
  XTestFakeRelativeMotionEvent(connection_, distance.x, distance.y, CurrentTime);
  XSync(connection_, False);
}

void XvfbServer::PressLeft(bool down) {
  XTestFakeButtonEvent(connection_, 1, down ? True : False, CurrentTime);
  XSync(connection_, False);
}

void XvfbServer::TypeKey(unsigned long keySymbol) {
  // Only the key itself is pressed, without Shift, so a capital letter's symbol types the small
  // letter.
  KeyCode code = XKeysymToKeycode(connection_, keySymbol);
  XTestFakeKeyEvent(connection_, code, True, CurrentTime);
  XTestFakeKeyEvent(connection_, code, False, CurrentTime);
  XSync(connection_, False);
}

std::vector<unsigned long> XvfbServer::TopLevelWindows() {
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  std::vector<unsigned long> windows;
  if (XQueryTree(connection_, DefaultRootWindow(connection_), &root, &parent, &children, &count) ==
      0) {
    return windows;
  }
  // With no children the pointer is null and the count 0, which makes an empty range.
  windows.assign(children, children + count);
  if (children != nullptr) XFree(children);
  return windows;
}

std::vector<ShownWindow> XvfbServer::ShownWindows() {
  std::vector<ShownWindow> shown;
  for (::Window window : TopLevelWindows()) {
    XWindowAttributes attributes;
    // A window may have gone since the list was read; its attributes then fail and it is skipped.
    if (XGetWindowAttributes(connection_, window, &attributes) == 0 ||
        attributes.map_state != IsViewable) {
      continue;
    }
    shown.push_back({window,
                     xproperty::Utf8Title(connection_, window),
                     {attributes.x, attributes.y, attributes.x + attributes.width,
                      attributes.y + attributes.height},
                     xproperty::NetWmIcon(connection_, window)});
  }
  return shown;
}

unsigned long XvfbServer::WindowTitled(const std::string& titleUtf8) {
  for (::Window window : TopLevelWindows()) {
    if (xproperty::Utf8Title(connection_, window) == titleUtf8) return window;
  }
  return 0;
}

bool XvfbServer::IsShown(unsigned long window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(connection_, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

void XvfbServer::AddMonitor(const std::string& name, Rect rect, bool primary) {
  // The monitor is made with no outputs attached, so only the rectangle below describes it.
  XRRMonitorInfo* monitor = XRRAllocateMonitor(connection_, 0);
  monitor->name = XInternAtom(connection_, name.c_str(), False);
  monitor->primary = primary ? True : False;
  monitor->x = rect.left;
  monitor->y = rect.top;
  monitor->width = rect.Width();
  monitor->height = rect.Height();
  monitor->mwidth = rect.Width() / 4;  // about 100 dpi
  monitor->mheight = rect.Height() / 4;
  XRRSetMonitor(connection_, DefaultRootWindow(connection_), monitor);
  XRRFreeMonitors(monitor);
  XSync(connection_, False);
}

void XvfbServer::OwnSelection(const std::string& name) {
  ::Window owner =
      XCreateSimpleWindow(connection_, DefaultRootWindow(connection_), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(connection_, XInternAtom(connection_, name.c_str(), False), owner,
                     CurrentTime);
  XSync(connection_, False);
}

// If several windows share the title, the lowest in the stacking order wins. On false topLeft is
// left untouched.
bool XvfbServer::FindWindow(const std::string& titleUtf8, Point* topLeft) {
  for (const ShownWindow& window : ShownWindows()) {
    if (window.title != titleUtf8) continue;
    *topLeft = Point{window.rect.left, window.rect.top};
    return true;
  }
  return false;
}

std::vector<unsigned long> XvfbServer::WindowIcon(const std::string& titleUtf8) {
  for (const ShownWindow& window : ShownWindows()) {
    if (window.title == titleUtf8) return window.icon;
  }
  return {};
}

}  // namespace platform::testing
