#pragma once
// A desktop for one test: a private Xvfb with openbox managing it, started
// with a minimal configuration of its own (Alt+F4 closes, Alt+drag moves, a
// new window takes the focus).
#include <sys/types.h>

#include <string>

#include "XvfbServer.h"

namespace desktop_testing {

class OpenboxDesktop {
 public:
  static bool IsInstalled();

  OpenboxDesktop() = default;
  ~OpenboxDesktop();
  OpenboxDesktop(const OpenboxDesktop&) = delete;
  OpenboxDesktop& operator=(const OpenboxDesktop&) = delete;

  // False, with why in error, when the server or the window manager did not
  // come up within a few seconds.
  bool Start(std::string* error, platform::testing::XvfbOptions options = {});
  platform::testing::XvfbServer& X() { return x_; }

 private:
  bool WindowManagerRuns();

  platform::testing::XvfbServer x_;
  std::string configFolder_;
  pid_t openbox_ = 0;
};

}  // namespace desktop_testing
