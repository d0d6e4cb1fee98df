#include "WindowManager.h"

#include <unistd.h>

namespace desktop_testing {
namespace {

constexpr const char* kOpenboxConfiguration = R"(<?xml version="1.0" encoding="UTF-8"?>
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

// i3 floats the pet (its size is fixed); the other program's window floats
// too, so that it can cover the pet as on a stacking desktop.
constexpr const char* kI3Configuration =
    "# i3 config file (v4)\n"
    "font pango:monospace 8\n"
    "bindsym Mod1+F4 kill\n"
    "for_window [class=\"XTerm\"] floating enable\n";

// Run by mutter once its Xwayland is up: the display, the key to it and the
// session's bus go to the file named by its first argument.
constexpr const char* kTellXwayland =
    "printf '%s\\n' \"$DISPLAY\" \"$XAUTHORITY\" \"$DBUS_SESSION_BUS_ADDRESS\" > \"$0\"; "
    "exec sleep 1000000";

WindowManager OpenboxDescription() {
  WindowManager openbox;
  openbox.name = "Openbox";
  openbox.command = {"/usr/bin/openbox", "--config-file", "{config}", "--sm-disable"};
  openbox.configuration = kOpenboxConfiguration;
  return openbox;
}

std::vector<WindowManager> Table() {
  WindowManager openbox = OpenboxDescription();

  WindowManager openbox16 = OpenboxDescription();
  openbox16.name = "OpenboxAt16Bits";
  openbox16.depth = 16;

  WindowManager xfwm4;
  xfwm4.name = "Xfwm4Composited";
  xfwm4.command = {"/usr/bin/xfwm4", "--compositor=on", "--sm-client-disable"};
  xfwm4.sessionBus = true;

  WindowManager icewm;
  icewm.name = "IceWM";
  icewm.command = {"/usr/bin/icewm"};

  WindowManager i3;
  i3.name = "I3";
  i3.command = {"/usr/bin/i3", "-c", "{config}"};
  i3.configuration = kI3Configuration;
  i3.minimises = false;

  WindowManager mutter;
  mutter.name = "MutterX11";
  mutter.command = {"/usr/bin/mutter", "--x11", "--replace", "--sm-disable"};
  mutter.sessionBus = true;

  WindowManager kwin;
  kwin.name = "KWinX11";
  kwin.command = {"/usr/bin/kwin_x11", "--replace"};
  kwin.sessionBus = true;

  // GNOME's Wayland session, the pet on the Xwayland it starts.
  WindowManager wayland;
  wayland.name = "MutterWayland";
  wayland.command = {"/usr/bin/mutter", "--wayland", "--headless", "--virtual-monitor",
                     "1280x800",        "--",        "/bin/sh",    "-c",
                     kTellXwayland,     "{display}"};
  wayland.sessionBus = true;
  wayland.wayland = true;
  wayland.rootShowsWindows = false;
  return {openbox, openbox16, xfwm4, icewm, i3, mutter, kwin, wayland};
}

}  // namespace

bool WindowManager::IsInstalled() const {
  const char* server = wayland ? "/usr/bin/Xwayland" : "/usr/bin/Xvfb";
  return access(command.front().c_str(), X_OK) == 0 && access(server, X_OK) == 0 &&
         (!sessionBus || access("/usr/bin/dbus-run-session", X_OK) == 0);
}

const WindowManager& Openbox() {
  static const WindowManager openbox = OpenboxDescription();
  return openbox;
}

const std::vector<WindowManager>& WindowManagers() {
  static const std::vector<WindowManager> table = Table();
  return table;
}

}  // namespace desktop_testing
