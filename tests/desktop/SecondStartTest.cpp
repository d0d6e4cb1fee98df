// Starting the pet again while it runs: on its display the running one comes
// forward, whatever the second start's environment or what became of the
// socket; on another display the start says where the pet is, in a box there.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "PetDesktopTest.h"
#include "Waiting.h"

// Xlib last: its macros clash with the names above.
#include <X11/keysym.h>

namespace desktop_testing {
namespace {

namespace fs = std::filesystem;

constexpr int kIconic = 3;
constexpr int kNormal = 1;
// Long enough for a second start that waits for its socket to come back.
constexpr int kSecondStartMs = 8000;

class SecondStartTest : public PetDesktopTest {
 protected:
  ~SecondStartTest() override {
    for (int connection : silent_) close(connection);
  }

  std::string SocketFile() const { return folder_.Path() + "/pomuru.sock"; }
  std::string ErrorFile() const { return runtime_.Path() + "/second-start.err"; }

  // The second start's standard error.
  std::string SecondStartSaid() const {
    std::ifstream file(ErrorFile());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // A connection to the pet's socket that never says a word.
  void HoldSilentConnection() {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, SocketFile().c_str(), sizeof address.sun_path - 1);
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    silent_.push_back(connection);
  }

  // As a user would, once more when the first did not take: under load, a
  // request that comes right after the pet was activated is sometimes not.
  void Minimise(const ClientFacts& main) {
    // The window manager hears an iconify request only for a window it manages.
    ASSERT_TRUE(WaitFor([&] { return View().WmState(main.window) == kNormal; }, kTimeoutMs));
    const auto iconic = [&] { return View().WmState(main.window) == kIconic; };
    for (int tries = 0; tries < 3 && !iconic(); ++tries) {
      View().RequestIconify(main.window);
      WaitFor(iconic, kTimeoutMs / 3);
    }
    ASSERT_TRUE(iconic());
  }

  std::vector<int> silent_;
};

// Each way the second start used to miss the pet, one after another on the
// same running pet, minimised each time.
TEST_F(SecondStartTest, ASecondStartRestoresAMinimisedPetWhateverBecameOfTheWayToIt) {
  struct Case {
    const char* name;
    std::function<void()> before;
    std::vector<std::string> environment;
  };
  PrivateFolder otherRuntime;
  const Case cases[] = {
      {"as it was", [] {}, {}},
      {"another runtime folder", [] {}, {"XDG_RUNTIME_DIR=" + otherRuntime.Path()}},
      {"no runtime folder, another state folder",
       [] {},
       {"XDG_RUNTIME_DIR=", "XDG_STATE_HOME=" + otherRuntime.Path()}},
      {"eight silent connections held open",
       [this] {
         for (int i = 0; i < 8; ++i) HoldSilentConnection();
       },
       {}},
      {"its socket file removed", [this] { fs::remove(SocketFile()); }, {}},
      {"its socket file replaced",
       [this] {
         fs::remove(SocketFile());
         std::ofstream(SocketFile()) << "not a socket";
       },
       {}},
  };
  PetProcess& first = StartRestoredPet({48, 32});
  std::optional<ClientFacts> main = WaitForMainWindow();
  ASSERT_TRUE(main);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Minimise(*main);
    c.before();
    PetProcess second(folder_.Path(), X().DisplayName(), runtime_.Path(), c.environment,
                      ErrorFile());
    EXPECT_EQ(second.WaitForExit(kSecondStartMs), std::optional<int>(0)) << SecondStartSaid();
    EXPECT_TRUE(WaitFor([&] { return View().WmState(main->window) == kNormal; }, kTimeoutMs));
    EXPECT_TRUE(WaitFor([&] { return Current(*main)->viewable; }, kTimeoutMs));
    EXPECT_TRUE(WaitFor([&] { return View().ActiveWindow() == main->window; }, kTimeoutMs));
    EXPECT_EQ(SecondStartSaid(),
              "pomuru: already running; brought it forward on display " + X().DisplayName() + "\n");
    EXPECT_FALSE(first.WaitForExit(0).has_value()) << "the first copy runs on";
  }
}

TEST_F(SecondStartTest, AStartOnAnotherDisplaySaysInABoxThereWhereThePetRuns) {
  PetProcess& first = StartRestoredPet({48, 32});
  std::optional<ClientFacts> main = WaitForMainWindow();
  ASSERT_TRUE(main);
  Minimise(*main);
  platform::testing::XvfbServer other;
  std::string error;
  ASSERT_TRUE(other.Start(&error)) << error;

  PetProcess second(folder_.Path(), other.DisplayName(), runtime_.Path(), {}, ErrorFile());
  platform::Point boxCorner;
  ASSERT_TRUE(WaitFor([&] { return other.FindWindow(kTitle, &boxCorner); }, kTimeoutMs))
      << SecondStartSaid();
  EXPECT_FALSE(second.WaitForExit(0).has_value()) << "the box waits for its OK";
  EXPECT_EQ(SecondStartSaid(),
            "pomuru: already running on display " + X().DisplayName() + ", not on this one\n");
  other.TypeKey(XK_Return);
  EXPECT_EQ(second.WaitForExit(kTimeoutMs), std::optional<int>(0));
  EXPECT_EQ(View().WmState(main->window), kIconic) << "nobody looks at the other display";
  EXPECT_FALSE(first.WaitForExit(0).has_value()) << "the first copy runs on";
}

}  // namespace
}  // namespace desktop_testing
