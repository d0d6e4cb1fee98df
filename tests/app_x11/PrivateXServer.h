#pragma once
// An Xvfb server of the test's own (1024 x 768, white desktop), with the few
// things the test does on it: read the screen, move and click the mouse, and
// find the top-level windows that are on screen.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

struct _XDisplay;  // Xlib's macros stay out of the test's files

struct ShownWindow {
  std::string title;  // UTF-8
  platform::Rect rect;
  // _NET_WM_ICON: width, height, then 0xAARRGGBB pixels; empty when none.
  std::vector<unsigned long> icon;
};

class PrivateXServer {
 public:
  PrivateXServer() = default;
  ~PrivateXServer();
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  // The display name (":N"), or empty when no server came up.
  std::string Start();

  // 0xRRGGBB pixels of a screen rectangle, row by row.
  std::vector<std::uint32_t> Pixels(platform::Rect area);
  void Click(platform::Point p);
  void MoveTo(platform::Point p);
  // Mapped top-level windows, bottom first.
  std::vector<ShownWindow> ShownWindows();

 private:
  pid_t server_ = 0;
  _XDisplay* display_ = nullptr;
};
