#pragma once
// A desktop for one test: a private Xvfb with a window manager of the table
// managing it, or a Wayland compositor with its Xwayland. The manager gets a
// home, a configuration, a runtime folder and (if it wants one) a D-Bus
// session of its own, so that nothing of the user's reaches it; it runs in
// its own process group, which goes with the desktop.
#include <sys/types.h>

#include <string>

#include "PetProcess.h"
#include "support/PrivateFolder.h"
#include "WindowManager.h"
#include "XvfbServer.h"

namespace desktop_testing {

class ManagedDesktop {
 public:
  explicit ManagedDesktop(const WindowManager& manager) : manager_(manager) {}
  ~ManagedDesktop();
  ManagedDesktop(const ManagedDesktop&) = delete;
  ManagedDesktop& operator=(const ManagedDesktop&) = delete;

  // False, with why in error, when the server or the window manager did not
  // come up in time.
  bool Start(std::string* error, platform::testing::XvfbOptions options = {});
  platform::testing::XvfbServer& X() { return x_; }
  const WindowManager& Manager() const { return manager_; }
  // The address of the manager's own D-Bus session, where a Wayland
  // compositor tells it; empty elsewhere.
  const std::string& SessionBus() const { return sessionBus_; }

 private:
  void StartManager();
  bool WaitForXwayland(std::string* error);
  bool WindowManagerRuns();

  const WindowManager& manager_;
  PrivateFolder home_;
  platform::testing::XvfbServer x_;
  pid_t group_ = 0;
  std::string sessionBus_;
};

}  // namespace desktop_testing
