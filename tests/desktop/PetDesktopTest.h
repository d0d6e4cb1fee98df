#pragma once
// One test's desktop: Xvfb and a window manager of its own (openbox unless
// the test picks another), a data folder and a runtime folder for the real
// pomuru, and the steps a user takes with it. Every copy of the pet started
// here writes its stderr to one log; an X error the pet did not expect,
// which it reports there, fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ManagedDesktop.h"
#include "PetProcess.h"
#include "RemoteDesktopKeys.h"
#include "WindowManagerView.h"
#include "app/DataFolder.h"
#include "support/PrivateFolder.h"

namespace desktop_testing {

constexpr const char* kTitle = "リカのぽむる";

// Whether a window has drawn in an area: it is no longer one colour.
inline bool Drawn(const std::vector<std::uint32_t>& pixels) {
  return std::adjacent_find(pixels.begin(), pixels.end(), std::not_equal_to<>()) != pixels.end();
}

class PetDesktopTest : public ::testing::Test {
 protected:
  static constexpr int kTimeoutMs = 5000;

  void SetUp() override;
  void TearDown() override;
  virtual const WindowManager& Manager() const { return Openbox(); }

  platform::testing::XvfbServer& X() { return desktop_->X(); }
  WindowManagerView View() { return WindowManagerView(desktop_->X().Connection()); }

  // Starts a new pomuru; an earlier one is killed first.
  PetProcess& StartPet(const std::vector<std::string>& environment = {});
  // A restored game at this place, so that no greeting comes first.
  PetProcess& StartRestoredPet(platform::Point place,
                               const std::vector<std::string>& environment = {});
  // Another copy on the same save and display, as a second start from the
  // menu; the test waits for it to end.
  std::unique_ptr<PetProcess> StartSecondCopy();

  // The pet's shown window of this type ("_NET_WM_WINDOW_TYPE_NORMAL" or
  // "..._DIALOG"), once the window manager manages it and it is viewable.
  std::optional<ClientFacts> WaitForShown(const std::string& type);
  std::optional<ClientFacts> WaitForMainWindow();
  std::optional<ClientFacts> WaitForDialog();
  // Until no window of the type is viewable any more.
  bool WaitUntilGone(const std::string& type);
  std::optional<ClientFacts> Current(const ClientFacts& window);

  // The window once its place holds still (a manager may still be moving
  // a new one); the last seen when it is gone.
  ClientFacts Settled(const ClientFacts& window);
  // A click at a point of the window's client area.
  void ClickIn(const ClientFacts& window, platform::Point client);
  // A box's middle button (OK) and the one right of it (No).
  // scale: the box's zoom, which enlarges its button's place.
  void ClickBoxOk(const ClientFacts& box, int scale = 1);
  void ClickBoxNo(const ClientFacts& box);
  // Holds or lets go of a key by its X name ("Alt_L", "F4"); under a Wayland
  // compositor through its remote desktop service, so that its own key
  // bindings see it.
  void Key(const std::string& name, bool down);
  // The keys pressed in order and let go in reverse, as Alt+F4.
  void Chord(const std::vector<std::string>& names);
  // The save button, then OK on its confirmation; false when either failed.
  bool SaveWithTheButton(const ClientFacts& main);

  std::optional<SavedGame> Save() const { return folder_.ReadSave(); }
  // A file of its own in logs_ for the stderr of the next copy started.
  std::string NextErrorLog() { return logs_.Path() + "/pet-" + std::to_string(++copies_) + ".err"; }
  // The lines of the copies' stderr that report an X error they did not expect.
  std::vector<std::string> UnexpectedXErrors() const;

  std::unique_ptr<ManagedDesktop> desktop_;
  DataFolder folder_;
  PrivateFolder runtime_;
  PrivateFolder logs_;
  int copies_ = 0;
  std::unique_ptr<PetProcess> pet_;
  std::unique_ptr<RemoteDesktopKeys> remoteKeys_;  // opened at the first key
};

}  // namespace desktop_testing
