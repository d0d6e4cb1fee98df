// pomuru-idle-floor: a 200 by 200 window that wakes ten times a second and
// puts a caption-sized strip of new pixels, with one poll and one write a
// wake-up and no other work. Its CPU use, measured as bench/idle.sh measures
// the pet, is the floor that the pet's own wake-ups stand on.
#include <poll.h>
#include <time.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSide = 200;
constexpr int kStripWidth = 140;  // the main caption strip's text area
constexpr int kStripHeight = 16;
constexpr int kPeriodMs = 100;

std::int64_t NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

int main() {
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "pomuru-idle-floor: no display\n");
    return 1;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const xcb_window_t window = xcb_generate_id(x);
  const std::uint32_t values[] = {screen->white_pixel};
  xcb_create_window(x, XCB_COPY_FROM_PARENT, window, screen->root, 48, 32, kSide, kSide, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
  xcb_map_window(x, window);
  const xcb_gcontext_t gc = xcb_generate_id(x);
  xcb_create_gc(x, gc, window, 0, nullptr);
  xcb_flush(x);

  std::vector<std::uint32_t> strip(kStripWidth * kStripHeight);
  pollfd connection{xcb_get_file_descriptor(x), POLLIN, 0};
  std::int64_t due = NowMs() + kPeriodMs;
  for (std::uint32_t frame = 0;; ++frame) {
    const std::int64_t wait = due - NowMs();
    if (poll(&connection, 1, wait > 0 ? static_cast<int>(wait) : 0) > 0) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
      if (xcb_connection_has_error(x)) return 0;
      continue;
    }
    due += kPeriodMs;
    for (std::size_t i = 0; i < strip.size(); ++i) strip[i] = frame * 0x010203u + i;
    xcb_put_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, kStripWidth, kStripHeight, 30, 24, 0,
                  screen->root_depth, static_cast<std::uint32_t>(strip.size() * 4),
                  reinterpret_cast<const std::uint8_t*>(strip.data()));
    xcb_flush(x);
  }
}
