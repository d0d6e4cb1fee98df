// pomuru-first-frame COMMAND [ARGS...]: starts COMMAND on the display named by
// DISPLAY, whose root window must be all black (Xvfb -br), and polls the root
// window until any pixel is not black. Prints "pid=N first_frame_ms=T" and
// leaves the command running, so the caller can go on measuring it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr int kGiveUpMs = 10000;

bool AnythingDrawn(Display* display, Window root, int width, int height) {
  XImage* image = XGetImage(display, root, 0, 0, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool drawn = false;
  for (int y = 0; y < height && !drawn; ++y) {
    for (int x = 0; x < width; ++x) {
      if ((XGetPixel(image, x, y) & 0xFFFFFF) != 0) {
        drawn = true;
        break;
      }
    }
  }
  XDestroyImage(image);
  return drawn;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pomuru-first-frame COMMAND [ARGS...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "pomuru-first-frame: no display\n");
    return 2;
  }
  const Window root = DefaultRootWindow(display);
  const int width = DisplayWidth(display, DefaultScreen(display));
  const int height = DisplayHeight(display, DefaultScreen(display));
  if (AnythingDrawn(display, root, width, height)) {
    std::fprintf(stderr, "pomuru-first-frame: the screen is not black to begin with\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    std::perror("pomuru-first-frame: exec");
    _exit(127);
  }
  for (;;) {
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double ms = std::chrono::duration<double, std::milli>(elapsed).count();
    if (AnythingDrawn(display, root, width, height)) {
      std::printf("pid=%d first_frame_ms=%.1f\n", static_cast<int>(child), ms);
      return 0;
    }
    if (ms > kGiveUpMs) {
      std::printf("pid=%d first_frame_ms=none\n", static_cast<int>(child));
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}
