/*
 * Starts an Xvfb child process, opens an Xlib connection to it and uses that connection to read
 * the screen, drive the pointer and list windows. Start must have returned a display name before
 * the other calls, because they all use display_ without checking it. The destructor ends the
 * child as well as the connection.
 */
#include "PrivateXServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform_x11/WindowProperty.h"

namespace {

constexpr int kStartWaitMs = 10000;

// The timeout applies to each byte, not to the whole line. End of file ends the loop too, so a
// child that exits without writing gives an empty string at once.
std::string ReadLineFrom(int fd) {
  std::string line;
  pollfd waiting{fd, POLLIN, 0};
  char c = 0;
  while (poll(&waiting, 1, kStartWaitMs) == 1 && read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

}  // namespace

PrivateXServer::~PrivateXServer() {
  // The connection closes while the server still runs; Xlib ends the whole process when it finds
  // its connection broken.
  if (display_ != nullptr) XCloseDisplay(display_);
  // Skips both 0, never started, and the -1 of a failed fork.
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

// Xvfb chooses a free display itself, so tests side by side never meet.
std::string PrivateXServer::Start() {
  int ends[2];
  if (pipe(ends) != 0) return {};
  server_ = fork();
  if (server_ == 0) {
    // This setting survives execl, so the server also gets SIGTERM when the test dies without
    // running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(ends[0]);
    const std::string fd = std::to_string(ends[1]);
    execl("/usr/bin/Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
          "-nolisten", "tcp", "-wr", static_cast<char*>(nullptr));
    _exit(127);
  }
  // While the parent held this write end open, a failed child would never show as end of file.
  close(ends[1]);
  const std::string number = ReadLineFrom(ends[0]);
  close(ends[0]);
  if (number.empty()) return {};
  const std::string name = ":" + number;
  display_ = XOpenDisplay(name.c_str());
  return display_ != nullptr ? name : std::string();
}

std::vector<std::uint32_t> PrivateXServer::Pixels(platform::Rect area) {
  std::vector<std::uint32_t> pixels;
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.left, area.top,
                            static_cast<unsigned>(area.Width()),
                            static_cast<unsigned>(area.Height()), AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  for (int y = 0; y < area.Height(); ++y) {
    for (int x = 0; x < area.Width(); ++x) {
      // XGetPixel takes coordinates within the image, so (0, 0) is the area's left top pixel.
      pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
  }
  XDestroyImage(image);
  return pixels;
}

void PrivateXServer::MoveTo(platform::Point p) {
  XTestFakeMotionEvent(display_, 0, p.x, p.y, CurrentTime);
  // XSync returns only after the server has processed the event.
  XSync(display_, False);
}

void PrivateXServer::Click(platform::Point p) {
  // The button events carry no position; they land wherever the pointer is.
  MoveTo(p);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
}

std::vector<ShownWindow> PrivateXServer::ShownWindows() {
  std::vector<ShownWindow> shown;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0) {
    return shown;
  }
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, children[i], &attributes) == 0 ||
        attributes.map_state != IsViewable) {
      continue;
    }
    // Top-level windows are children of the root, so their x and y are screen coordinates. Right
    // and bottom are exclusive: x 48 and width 200 give right 248.
    shown.push_back({xproperty::Utf8Title(display_, children[i]),
                     {attributes.x, attributes.y, attributes.x + attributes.width,
                      attributes.y + attributes.height},
                     xproperty::NetWmIcon(display_, children[i])});
  }
  if (children != nullptr) XFree(children);
  return shown;
}
