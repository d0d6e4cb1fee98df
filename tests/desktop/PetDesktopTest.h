#pragma once
// One test's desktop: Xvfb and openbox of its own, a data folder and a
// runtime folder for the real pomuru, and the steps a user takes with it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OpenboxDesktop.h"
#include "PetProcess.h"
#include "WindowManagerView.h"
#include "app/DataFolder.h"

namespace desktop_testing {

constexpr const char* kTitle = "リカのぽむる";

class PetDesktopTest : public ::testing::Test {
 protected:
  static constexpr int kTimeoutMs = 5000;

  void SetUp() override;
  // Every pet the test ran named no unexpected X error on its stderr.
  void TearDown() override;

  platform::testing::XvfbServer& X() { return desktop_.X(); }
  WindowManagerView View() { return WindowManagerView(desktop_.X().Connection()); }

  // Starts a new pomuru; an earlier one is killed first.
  PetProcess& StartPet(const std::vector<std::string>& environment = {});
  // A restored game at this place, so that no greeting comes first.
  PetProcess& StartRestoredPet(platform::Point place,
                               const std::vector<std::string>& environment = {});

  // The pet's shown window of this type ("_NET_WM_WINDOW_TYPE_NORMAL" or
  // "..._DIALOG"), once the window manager manages it and it is viewable.
  std::optional<ClientFacts> WaitForShown(const std::string& type);
  std::optional<ClientFacts> WaitForMainWindow();
  std::optional<ClientFacts> WaitForDialog();
  // Until no window of the type is viewable any more.
  bool WaitUntilGone(const std::string& type);
  std::optional<ClientFacts> Current(const ClientFacts& window);

  // A click at a point of the window's client area.
  void ClickIn(const ClientFacts& window, platform::Point client);
  // A box's middle button (OK) and the one right of it (No).
  // scale: the box's zoom, which enlarges its button's place.
  void ClickBoxOk(const ClientFacts& box, int scale = 1);
  void ClickBoxNo(const ClientFacts& box);
  // Holds or lets go of a key by its X name ("Alt_L", "F4").
  void Key(const std::string& name, bool down);
  // The keys pressed in order and let go in reverse, as Alt+F4.
  void Chord(const std::vector<std::string>& names);
  // The save button, then OK on its confirmation; false when either failed.
  bool SaveWithTheButton(const ClientFacts& main);

  std::optional<SavedGame> Save() const { return folder_.ReadSave(); }
  // The pet's stderr so far (the last one started).
  std::string PetErrors() const;

  OpenboxDesktop desktop_;
  DataFolder folder_;
  PrivateFolder runtime_;
  std::unique_ptr<PetProcess> pet_;

 private:
  void ExpectNoUnexpectedXError();
};

}  // namespace desktop_testing
