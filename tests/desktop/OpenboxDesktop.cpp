/*
 * Runs Openbox on a private X server, so that tests can see how windows behave under a window
 * manager. Start brings up the server first, then writes the configuration to a fresh folder,
 * forks Openbox and polls until a window manager has taken the screen. The destructor ends Openbox
 * before it deletes that folder.
 */
#include "OpenboxDesktop.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Waiting.h"
#include "WindowManagerView.h"

namespace desktop_testing {
namespace {

constexpr const char* kOpenbox = "/usr/bin/openbox";
constexpr int kStartTimeoutMs = 10000;

// The complete set of bindings: Alt+F4 closes a window, Alt with the left button moves it, and a
// plain left press focuses and raises it.
constexpr const char* kConfiguration = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <dragThreshold>1</dragThreshold>
    <context name="Frame">
      <mousebind button="A-Left" action="Press"><action name="Focus"/></mousebind>
      <mousebind button="A-Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

}  // namespace

bool OpenboxDesktop::IsInstalled() {
  return platform::testing::XvfbServer::IsInstalled() && access(kOpenbox, X_OK) == 0;
}

OpenboxDesktop::~OpenboxDesktop() {
  // After a failed fork the value is -1, and kill would then signal every process the user may
  // signal.
  if (openbox_ > 0) {
    kill(openbox_, SIGTERM);
    waitpid(openbox_, nullptr, 0);
  }
  if (!configFolder_.empty()) std::filesystem::remove_all(configFolder_);
}

bool OpenboxDesktop::Start(std::string* error, platform::testing::XvfbOptions options) {
  if (!x_.Start(error, options)) return false;
  char pattern[] = "/tmp/pomuru-openbox-XXXXXX";
  configFolder_ = mkdtemp(pattern);
  const std::string rc = configFolder_ + "/rc.xml";
  std::ofstream(rc) << kConfiguration;
  openbox_ = fork();
  if (openbox_ == 0) {
    // Ends Openbox with the test process, even when no destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Its own home, so no user's configuration or autostart reaches it.
    setenv("HOME", configFolder_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", configFolder_.c_str(), 1);
    execl(kOpenbox, "openbox", "--config-file", rc.c_str(), "--sm-disable",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // A failed fork is noticed at once; a failed exec shows up as a timeout.
  if (openbox_ < 0 || !WaitFor([this] { return WindowManagerRuns(); }, kStartTimeoutMs)) {
    *error = "openbox did not take the screen";
    return false;
  }
  return true;
}

bool OpenboxDesktop::WindowManagerRuns() {
  return WindowManagerView(x_.Connection()).HasWindowManager();
}

}  // namespace desktop_testing
