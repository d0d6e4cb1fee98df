#include "PetDesktopTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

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
// What the pet writes for an X error that no request of its own expected.
constexpr const char* kUnexpectedXError = "pomuru: unexpected X error";

}  // namespace

void PetDesktopTest::SetUp() {
  if (!OpenboxDesktop::IsInstalled()) GTEST_SKIP() << "needs Xvfb and openbox";
  std::string error;
  ASSERT_TRUE(desktop_.Start(&error)) << error;
  // The desktop's picture of the program, which its dialogs show too.
  std::filesystem::copy_file(std::filesystem::path(POMURU_DATA_DIR) / "WindowIcon.png",
                             std::filesystem::path(folder_.Path()) / "WindowIcon.png");
}

void PetDesktopTest::TearDown() {
  pet_.reset();
  ExpectNoUnexpectedXError();
}

std::string PetDesktopTest::PetErrors() const {
  std::ifstream file(runtime_.Path() + "/pet-stderr.txt");
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void PetDesktopTest::ExpectNoUnexpectedXError() {
  const std::string errors = PetErrors();
  EXPECT_EQ(errors.find(kUnexpectedXError), std::string::npos) << errors;
}

PetProcess& PetDesktopTest::StartPet(const std::vector<std::string>& environment) {
  pet_.reset();
  ExpectNoUnexpectedXError();  // of the one before, whose file is about to go
  pet_ = std::make_unique<PetProcess>(folder_.Path(), X().DisplayName(), runtime_.Path(),
                                      environment, runtime_.Path() + "/pet-stderr.txt");
  return *pet_;
}

PetProcess& PetDesktopTest::StartRestoredPet(platform::Point place,
                                             const std::vector<std::string>& environment) {
  SavedGame game;
  game.windowX = place.x;
  game.windowY = place.y;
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
        return true;
      },
      kTimeoutMs);
}

std::optional<ClientFacts> PetDesktopTest::Current(const ClientFacts& window) {
  ClientFacts facts = View().Facts(window.window);
  if (facts.pid == 0) return std::nullopt;
  return facts;
}

void PetDesktopTest::ClickIn(const ClientFacts& window, platform::Point client) {
  X().Click({window.rect.left + client.x, window.rect.top + client.y});
}

void PetDesktopTest::ClickBoxOk(const ClientFacts& box, int scale) {
  ClickIn(box, {box.rect.Width() / 2, box.rect.Height() - kBoxButtonCentreFromBottom * scale});
}

void PetDesktopTest::ClickBoxNo(const ClientFacts& box) {
  ClickIn(box, {box.rect.Width() / 2 + kNoButtonCentreRightOfMiddle,
                box.rect.Height() - kBoxButtonCentreFromBottom});
}

void PetDesktopTest::Key(const std::string& name, bool down) {
  Display* display = X().Connection();
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, XStringToKeysym(name.c_str())),
                    down ? True : False, CurrentTime);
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
  if (!confirmation) return false;
  ClickBoxOk(*confirmation, scale);
  return WaitUntilGone(kDialog) && folder_.Exists("SaveData.dat");
}

}  // namespace desktop_testing
