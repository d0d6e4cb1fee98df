/*
 * Runs a window manager as a child process with private folders, waits until it manages an X
 * display, and takes it down in the destructor. For an X11 manager the X server starts first,
 * because the child needs its name in DISPLAY. A Wayland compositor starts first instead, and the
 * display of its Xwayland is then read from a file in the private home. Both paths end by polling
 * that display for a window manager.
 */
#include "ManagedDesktop.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "Waiting.h"
#include "WindowManagerView.h"

namespace desktop_testing {
namespace {

namespace fs = std::filesystem;

constexpr int kStartTimeoutMs = 20000;

// Replaces the first {name} only; a word without it comes back unchanged. With value /h/display,
// "out={display}" becomes "out=/h/display".
std::string Replaced(std::string word, const std::string& name, const std::string& value) {
  const std::string marker = "{" + name + "}";
  if (const std::size_t at = word.find(marker); at != std::string::npos) {
    word.replace(at, marker.size(), value);
  }
  return word;
}

}  // namespace

ManagedDesktop::~ManagedDesktop() {
  // The connection first: Xlib ends the process when a server it still
  // talks to goes away.
  x_.Stop();
  // Zero means never started and -1 a failed fork; kill with 0 would signal the test's own group.
  if (group_ > 0) {
    kill(-group_, SIGTERM);
    waitpid(group_, nullptr, 0);
    // What the manager started (its bus, its Xwayland) may outlive it.
    kill(-group_, SIGKILL);
  }
}

bool ManagedDesktop::Start(std::string* error, platform::testing::XvfbOptions options) {
  options.depth = manager_.depth;
  if (!manager_.wayland && !x_.Start(error, options)) return false;
  StartManager();
  if (group_ < 0) {
    *error = "no process for " + manager_.name;
    return false;
  }
  if (manager_.wayland && !WaitForXwayland(error)) return false;
  if (!WaitFor([this] { return WindowManagerRuns(); }, kStartTimeoutMs)) {
    *error = manager_.name + " did not take the screen";
    return false;
  }
  return true;
}

void ManagedDesktop::StartManager() {
  const fs::path home = home_.Path();
  const std::string config = (home / "manager.conf").string();
  if (!manager_.configuration.empty()) std::ofstream(config) << manager_.configuration;
  std::vector<std::string> words;
  if (manager_.sessionBus) words = {"/usr/bin/dbus-run-session", "--"};
  for (const std::string& word : manager_.command) {
    words.push_back(Replaced(Replaced(word, "config", config), "display",
                             (home / "display").string()));
  }
  const fs::path runtime = home / "runtime";
  fs::create_directory(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  group_ = fork();
  // The parent and a failed fork both leave here; only the child goes on.
  if (group_ != 0) return;
  // The child's pid becomes its group id too, which lets the destructor signal the whole group as
  // -group_.
  setpgid(0, 0);
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("XDG_SESSION_TYPE");
  if (manager_.wayland) {
    unsetenv("DISPLAY");
  } else {
    setenv("DISPLAY", x_.DisplayName().c_str(), 1);
  }
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execv(arguments[0], arguments.data());
  // Reached only when execv fails; skips the exit handlers inherited from the test. Start notices
  // the failure only by its timeout.
  _exit(127);
}

bool ManagedDesktop::WaitForXwayland(std::string* error) {
  const fs::path file = fs::path(home_.Path()) / "display";
  std::string display;
  std::string authority;
  // Each try reopens the file and needs three lines: display, authority, bus address. Only the
  // display must be non-empty.
  const bool told = WaitFor(
      [&] {
        std::ifstream in(file);
        return std::getline(in, display) && std::getline(in, authority) &&
               std::getline(in, sessionBus_) && !display.empty();
      },
      kStartTimeoutMs);
  if (!told) {
    *error = manager_.name + " started no Xwayland";
    return false;
  }
  // The test's connection and the pet's both need the key.
  setenv("XAUTHORITY", authority.c_str(), 1);
  return x_.Attach(display, error);
}

bool ManagedDesktop::WindowManagerRuns() {
  return WindowManagerView(x_.Connection()).HasWindowManager();
}

}  // namespace desktop_testing
