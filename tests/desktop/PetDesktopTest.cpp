#include "PetDesktopTest.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Waiting.h"

// Xlib last: its macros clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace desktop_testing {
namespace {

constexpr const char* kNormal = "_NET_WM_WINDOW_TYPE_NORMAL";
constexpr const char* kDialog = "_NET_WM_WINDOW_TYPE_DIALOG";
// A box's buttons are 48 x 32, 6 pixels above its bottom edge; OK in the
// middle, No 12 pixels right of it.
constexpr int kBoxButtonCentreFromBottom = 6 + 16;
constexpr int kNoButtonCentreRightOfMiddle = 12 + 24;
const platform::Point kSaveButton{26, 175};
// How the X backend starts the line it writes for an X error it did not
// expect.
constexpr const char* kUnexpectedXErrorLine = "pomuru: unexpected X error";

}  // namespace

void PetDesktopTest::SetUp() {
  if (!Manager().IsInstalled()) GTEST_SKIP() << "needs " << Manager().command.front();
  desktop_ = std::make_unique<ManagedDesktop>(Manager());
  std::string error;
  ASSERT_TRUE(desktop_->Start(&error)) << error;
  // The desktop's picture of the program, which its dialogs show too.
  std::filesystem::copy_file(std::filesystem::path(POMURU_DATA_DIR) / "WindowIcon.png",
                             std::filesystem::path(folder_.Path()) / "WindowIcon.png");
}

void PetDesktopTest::TearDown() {
  pet_.reset();
  for (const std::string& line : UnexpectedXErrors()) ADD_FAILURE() << line;
}

std::vector<std::string> PetDesktopTest::UnexpectedXErrors() const {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(logs_.Path())) {
    std::ifstream log(entry.path());
    for (std::string line; std::getline(log, line);) {
      if (line.find(kUnexpectedXErrorLine) != std::string::npos) found.push_back(line);
    }
  }
  return found;
}

PetProcess& PetDesktopTest::StartPet(const std::vector<std::string>& environment) {
  pet_.reset();
  pet_ = std::make_unique<PetProcess>(folder_.Path(), X().DisplayName(), runtime_.Path(),
                                      environment, NextErrorLog());
  return *pet_;
}

std::unique_ptr<PetProcess> PetDesktopTest::StartSecondCopy() {
  return std::make_unique<PetProcess>(folder_.Path(), X().DisplayName(), runtime_.Path(),
                                      std::vector<std::string>{}, NextErrorLog());
}

PetProcess& PetDesktopTest::StartRestoredPet(platform::Point place,
                                             const std::vector<std::string>& environment) {
  SavedGame game;
  game.windowX = place.x;
  game.windowY = place.y;
  // The save has to be in the folder before the program starts, since that is what makes it a
  // restored game.
  folder_.WriteSave(game);
  return StartPet(environment);
}

std::optional<ClientFacts> PetDesktopTest::WaitForShown(const std::string& type) {
  std::optional<ClientFacts> found;
  WaitFor(
      [&] {
        if (!pet_) return false;
        for (const ClientFacts& client :
             View().ClientsOf(static_cast<unsigned long>(pet_->Pid()))) {
          if (client.viewable && client.HasType(type)) {
            found = client;
            return true;
          }
        }
        return false;
      },
      kTimeoutMs);
  return found;
}

std::optional<ClientFacts> PetDesktopTest::WaitForMainWindow() { return WaitForShown(kNormal); }
std::optional<ClientFacts> PetDesktopTest::WaitForDialog() { return WaitForShown(kDialog); }

bool PetDesktopTest::WaitUntilGone(const std::string& type) {
  return WaitFor(
      [&] {
        for (const ClientFacts& client :
             View().ClientsOf(static_cast<unsigned long>(pet_->Pid()))) {
          if (client.viewable && client.HasType(type)) return false;
        }
        // A window that left the client list counts as gone, and so does one still listed but no
        // longer viewable.
        return true;
      },
      kTimeoutMs);
}

std::optional<ClientFacts> PetDesktopTest::Current(const ClientFacts& window) {
  // A window without a pid property gives nothing. A hidden one that still has its properties is
  // returned, with viewable false.
  ClientFacts facts = View().Facts(window.window);
  if (facts.pid == 0) return std::nullopt;
  return facts;
}

void PetDesktopTest::ClickIn(const ClientFacts& window, platform::Point client) {
  X().Click({window.rect.left + client.x, window.rect.top + client.y});
}

// A manager may still be placing a new box when it shows it (i3 maps a
// floating one shifted and puts it back a moment later): the box is
// clicked where it stays, as a user would.
ClientFacts PetDesktopTest::Settled(const ClientFacts& window) {
  ClientFacts last = Current(window).value_or(window);
  WaitFor(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const std::optional<ClientFacts> now = Current(window);
        if (!now) return true;
        const bool still = now->rect == last.rect;
        last = *now;
        return still;
      },
      kTimeoutMs);
  return last;
}

void PetDesktopTest::ClickBoxOk(const ClientFacts& box, int scale) {
  const ClientFacts settled = Settled(box);
  ClickIn(settled,
          {settled.rect.Width() / 2, settled.rect.Height() - kBoxButtonCentreFromBottom * scale});
}

void PetDesktopTest::ClickBoxNo(const ClientFacts& box) {
  const ClientFacts settled = Settled(box);
  ClickIn(settled, {settled.rect.Width() / 2 + kNoButtonCentreRightOfMiddle,
                    settled.rect.Height() - kBoxButtonCentreFromBottom});
}

void PetDesktopTest::Key(const std::string& name, bool down) {
  Display* display = X().Connection();
  const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
  if (Manager().wayland) {
    std::string error;
    if (!remoteKeys_) remoteKeys_ = RemoteDesktopKeys::Open(desktop_->SessionBus(), &error);
    // Xwayland numbers the compositor's keys as X does: evdev codes plus 8.
    if (!remoteKeys_ || !remoteKeys_->Key(code - 8U, down, &error)) ADD_FAILURE() << error;
    return;
  }
  XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
  XSync(display, False);
}

void PetDesktopTest::Chord(const std::vector<std::string>& names) {
  for (const std::string& name : names) Key(name, true);
  for (auto it = names.rbegin(); it != names.rend(); ++it) Key(*it, false);
}

bool PetDesktopTest::SaveWithTheButton(const ClientFacts& main) {
  folder_.Remove("SaveData.dat");
  // The main window's zoom, from its size.
  const int scale = std::max(1, main.rect.Width() / 200);
  ClickIn(main, {kSaveButton.x * scale, kSaveButton.y * scale});
  std::optional<ClientFacts> confirmation = WaitForDialog();
  if (!confirmation) {
    ADD_FAILURE() << "the save button showed no box";
    return false;
  }
  // Clicked as a user would, once it shows active where the manager put it.
  WaitFor([&] { return View().ActiveWindow() == confirmation->window; }, kTimeoutMs);
  ClickBoxOk(*Current(*confirmation), scale);
  if (!WaitUntilGone(kDialog)) {
    ADD_FAILURE() << "the box's OK did not close it";
    return false;
  }
  return folder_.Exists("SaveData.dat");
}

}  // namespace desktop_testing
