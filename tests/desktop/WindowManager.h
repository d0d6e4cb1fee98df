#pragma once
// The desktops the pet is tried on: how to start each window manager on a
// private display, and what each one does its own way.
#include <string>
#include <vector>

namespace desktop_testing {

struct WindowManager {
  // The test name's part: letters and digits only.
  std::string name;
  // The program and its arguments; "{config}" stands for the path of the
  // configuration file written from `configuration`, "{display}" for the
  // file where a Wayland compositor's child writes its X display.
  std::vector<std::string> command;
  std::string configuration;
  // Under a D-Bus session of its own (the desktops' managers want one).
  bool sessionBus = false;
  // A Wayland compositor: the pet goes on the Xwayland it starts.
  bool wayland = false;
  // Bits per pixel of the private Xvfb.
  int depth = 24;
  // Whether it has a minimised state; where it has none (i3) the pet puts
  // itself away, withdrawn, and only its own button minimises it.
  bool minimises = true;
  // Whether the root window's pixels are what the user sees; on a rootless
  // Xwayland they are not, and the manager's state is all there is.
  bool rootShowsWindows = true;

  // Every program the command needs is installed.
  bool IsInstalled() const;
};

// openbox with a configuration of its own (Alt+F4 closes, Alt+drag moves, a
// new window takes the focus): the desktop of most tests.
const WindowManager& Openbox();
// Every desktop of the matrix.
const std::vector<WindowManager>& WindowManagers();

}  // namespace desktop_testing
