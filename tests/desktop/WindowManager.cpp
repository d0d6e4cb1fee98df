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

// Faults of the pet that cases still find, one reason each.
constexpr const char* kRefusedActivation =
    "the pet's activation carries CurrentTime and it never sets _NET_WM_USER_TIME, so "
    "focus-stealing prevention refuses it now and then";
constexpr const char* kMutterMinimised =
    "mutter keeps a minimised window mapped: the second start maps it again, which does "
    "nothing, and sends no _NET_ACTIVE_WINDOW";
constexpr const char* kLeftUnder =
    "now and then, on a loaded machine, a second start makes the pet active again but the "
    "screen does not show it on top";
constexpr const char* kFullscreen =
    "the manager keeps the pinned pet above the active fullscreen window, and the pet does "
    "not step below it";

WindowManager OpenboxDescription() {
  WindowManager openbox;
  openbox.name = "Openbox";
  openbox.command = {"/usr/bin/openbox", "--config-file", "{config}", "--sm-disable"};
  openbox.configuration = kOpenboxConfiguration;
  return openbox;
}

std::vector<WindowManager> Table() {
  WindowManager openbox = OpenboxDescription();
  openbox.knownFailures = {
      {"ACoveredGreetingComesForwardOnASecondStart", kRefusedActivation},
      {"ASecondStartBringsACoveredPetForward", kRefusedActivation},
      {"ASecondStartBringsACoveredBoxForward", kRefusedActivation},
  };

  WindowManager openbox16 = OpenboxDescription();
  openbox16.name = "OpenboxAt16Bits";
  openbox16.depth = 16;
  openbox16.knownFailures = {
      {kEveryCase, "without a 24-bit TrueColor visual the pet exits at once with status 1"}};

  WindowManager xfwm4;
  xfwm4.name = "Xfwm4Composited";
  xfwm4.command = {"/usr/bin/xfwm4", "--compositor=on", "--sm-client-disable"};
  xfwm4.sessionBus = true;
  xfwm4.knownFailures = {
      {"APinnedPetDoesNotCoverAFullscreenWindow", kFullscreen},
  };

  WindowManager icewm;
  icewm.name = "IceWM";
  icewm.command = {"/usr/bin/icewm"};
  icewm.knownFailures = {
      {"ACoveredGreetingComesForwardOnASecondStart", kLeftUnder},
      {"ASecondStartBringsBackAMinimisedPet", kLeftUnder},
      {"ASecondStartGetsThroughIdleConnections", kLeftUnder},
      {"ASecondStartBringsACoveredPetForward", kRefusedActivation},
      {"ASecondStartBringsACoveredBoxForward", kLeftUnder},
  };

  WindowManager i3;
  i3.name = "I3";
  i3.command = {"/usr/bin/i3", "-c", "{config}"};
  i3.configuration = kI3Configuration;
  const char* kI3Offset =
      "i3 opens the window 2 px right of and 18 px below the place it asks for, and the save "
      "records where it landed";
  const char* kI3NoMinimise = "i3 has no minimised state: it ignores WM_CHANGE_STATE";
  i3.knownFailures = {
      {"APlaceHoldsOverThreeRestarts", kI3Offset},
      {"ACoveredGreetingComesForwardOnASecondStart", kRefusedActivation},
      {"ASecondStartBringsACoveredPetForward", kRefusedActivation},
      {"ASecondStartBringsBackAMinimisedPet", kI3NoMinimise},
      {"ASecondStartGetsThroughIdleConnections", kI3NoMinimise},
  };

  WindowManager mutter;
  mutter.name = "MutterX11";
  mutter.command = {"/usr/bin/mutter", "--x11", "--replace", "--sm-disable"};
  mutter.sessionBus = true;
  mutter.knownFailures = {
      {"ACaptionDragKeepsTheGrabbedPixelAtScale1",
       "right after a start with another window active, a caption drag now and then does not "
       "move the window at all"},
      {"ACoveredGreetingComesForwardOnASecondStart", kRefusedActivation},
      {"ASecondStartBringsACoveredPetForward", kRefusedActivation},
      {"ASecondStartBringsACoveredBoxForward", kRefusedActivation},
      {"ASecondStartBringsBackAMinimisedPet", kMutterMinimised},
      {"ASecondStartGetsThroughIdleConnections", kMutterMinimised},
      {"APinnedPetDoesNotCoverAFullscreenWindow", kFullscreen},
  };

  WindowManager kwin;
  kwin.name = "KWinX11";
  kwin.command = {"/usr/bin/kwin_x11", "--replace"};
  kwin.sessionBus = true;
  kwin.knownFailures = {
      {"ACoveredGreetingComesForwardOnASecondStart", kRefusedActivation},
      {"ASecondStartBringsACoveredPetForward", kRefusedActivation},
      {"ASecondStartBringsACoveredBoxForward", kRefusedActivation},
      {"APinnedPetDoesNotCoverAFullscreenWindow", kFullscreen},
  };

  // GNOME's Wayland session: the child after "--" runs once Xwayland is up
  // and tells its display and the key to it.
  WindowManager wayland;
  wayland.name = "MutterWayland";
  wayland.command = {"/usr/bin/mutter", "--wayland", "--headless", "--virtual-monitor",
                     "1280x800", "--", "/bin/sh", "-c",
                     "printf '%s\\n' \"$DISPLAY\" \"$XAUTHORITY\" > \"$0\"; exec sleep 1000000", "{display}"};
  wayland.sessionBus = true;
  wayland.wayland = true;
  wayland.rootShowsWindows = false;
  wayland.knownFailures = {
      {"ACoveredGreetingComesForwardOnASecondStart", kRefusedActivation},
      {"ASecondStartBringsACoveredPetForward", kRefusedActivation},
      {"ASecondStartBringsACoveredBoxForward", kRefusedActivation},
      {"ASecondStartBringsBackAMinimisedPet", kMutterMinimised},
      {"ASecondStartGetsThroughIdleConnections", kMutterMinimised},
      // Not the pet's: the test's own limit.
      {"AltF4AsksWhetherToSave",
       "the test's XTest keys reach Xwayland's clients only, never mutter's key bindings"},
  };

  std::vector<WindowManager> table = {openbox, openbox16, xfwm4, icewm, i3, mutter, kwin, wayland};
  for (WindowManager& manager : table) {
    manager.knownFailures.emplace("ACaptionDragKeepsTheGrabbedPixelAtScale2",
                                  "at scale 2 a drag moves in steps of 2 px: an odd distance "
                                  "ends 1 px short of the pointer");
  }
  return table;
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
