// Round corners on a compositor that ignores window shapes: Weston's
// headless backend with Xwayland. The window's corners must show what is
// behind them, not a square of the window's own.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "PetProcess.h"
#include "support/PrivateFolder.h"
#include "Waiting.h"
#include "WindowManagerView.h"
#include "XvfbServer.h"
#include "app/DataFolder.h"
#include "platform/graphics/PngFile.h"
#include "platform/graphics/Surface.h"

// Xlib last: its macros clash with the names above.
#include <X11/Xlib.h>

namespace desktop_testing {
namespace {

namespace fs = std::filesystem;
using platform::Rect;

constexpr const char* kWeston = "/usr/bin/weston";
constexpr const char* kScreenshooter = "/usr/bin/weston-screenshooter";
// Weston creates this socket in its runtime folder, and the screenshooter connects to it by the
// same name.
constexpr const char* kSocket = "pomuru-test";
// The same colour as background-color below without its alpha byte; the two must change together.
constexpr std::uint32_t kBackground = 0x3366AA;
constexpr int kTimeoutMs = 10000;

// No panel, animation, lock or idle blanking, so the empty output becomes one even colour and
// stays so.
constexpr const char* kConfiguration =
    "[core]\nidle-time=0\n"
    "[shell]\nbackground-color=0xff3366aa\npanel-position=none\nlocking=false\n"
    "animation=none\nstartup-animation=none\n";

// Drops the alpha byte, so that only the colour is compared.
std::uint32_t Rgb(std::uint32_t pixel) { return pixel & 0xFFFFFF; }

// Weston on a private runtime folder, with Xwayland on a display it picks.
class Weston {
 public:
  // Starts Weston and then polls its log until it names the Xwayland display. On failure the child
  // may still be running; the destructor ends it.
  bool Start(std::string* error) {
    fs::path config = fs::path(runtime_.Path()) / "weston.ini";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Weston reads it.
    std::ofstream(config) << kConfiguration;
    log_ = (fs::path(runtime_.Path()) / "weston.log").string();
    pid_ = fork();
    if (pid_ == 0) {
      // Ends Weston even if the test process dies without running the destructor.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
      // Keeps the displays of the surrounding session out of Weston's environment.
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      const std::string socket = std::string("--socket=") + kSocket;
      const std::string configArgument = "--config=" + config.string();
      const std::string logArgument = "--log=" + log_;
      execl(kWeston, "weston", "--backend=headless-backend.so", "--use-pixman", "--xwayland",
            "--debug", "--width=640", "--height=480", socket.c_str(), configArgument.c_str(),
            logArgument.c_str(), static_cast<char*>(nullptr));
      // Reached only when execl fails. The parent then finds no display in the log and times out.
      _exit(127);
    }
    if (!WaitFor([this] { return ReadDisplay(); }, kTimeoutMs)) {
      *error = "weston reported no Xwayland display";
      return false;
    }
    return true;
  }
  ~Weston() {
    // With -1, kill would signal every process the user may signal, so a Weston that was never
    // started must be left out.
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      // Waits for the end, so that Weston is gone before the runtime folder, a member, is
      // destroyed.
      waitpid(pid_, nullptr, 0);
    }
  }

  const std::string& Display() const { return display_; }

  // The whole output as weston-screenshooter writes it.
  std::optional<platform::Surface> Screenshot() {
    // Emptied for each shot, so that an earlier picture cannot be taken for the new one.
    fs::path folder = fs::path(runtime_.Path()) / "shots";
    fs::remove_all(folder);
    fs::create_directories(folder);
    pid_t shooter = fork();
    if (shooter == 0) {
      // The screenshooter writes into its working folder under a name of its own. Only the child
      // changes folder; the parent then tries each file it finds there.
      if (chdir(folder.c_str()) != 0) _exit(126);
      setenv("XDG_RUNTIME_DIR", runtime_.Path().c_str(), 1);
      setenv("WAYLAND_DISPLAY", kSocket, 1);
      execl(kScreenshooter, "weston-screenshooter", static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    waitpid(shooter, &status, 0);
    for (const auto& entry : fs::directory_iterator(folder)) {
      platform::Surface shot;
      if (platform::ReadPngWithAlpha(entry.path().string(), &shot) == 1) return shot;
    }
    // Also the result when the screenshooter could not run, as it then leaves no picture; callers
    // simply poll again.
    return std::nullopt;
  }

 private:
  // Reads the whole log afresh on each call, because Weston is still adding to it.
  bool ReadDisplay() {
    std::ifstream log(log_);
    std::stringstream text;
    text << log.rdbuf();
    const std::string all = text.str();
    const std::string marker = "xserver listening on display :";
    const std::size_t at = all.find(marker);
    if (at == std::string::npos) return false;
    std::size_t end = at + marker.size();
    while (end < all.size() && std::isdigit(static_cast<unsigned char>(all[end]))) ++end;
    // The line may be only half written, with no digit yet; the next poll tries again.
    if (end == at + marker.size()) return false;
    // Starts one character early to keep the marker's colon: "display :1" gives ":1", the form in
    // which X programs take a display.
    display_ = all.substr(at + marker.size() - 1, end - (at + marker.size() - 1));
    return true;
  }

  PrivateFolder runtime_;
  std::string log_;
  std::string display_;
  pid_t pid_ = -1;
};

// Where the pet's 200 x 200 window is, as the X server of Xwayland tells:
// its windows sit on the output where their root coordinates say.
std::optional<Rect> PetWindowOn(const std::string& display, unsigned long pid) {
  Display* x = platform::testing::OpenTestDisplay(display);
  if (x == nullptr) return std::nullopt;
  std::optional<Rect> found;
  // Walks the whole window tree, not just the root's children, since a window manager may put the
  // pet's window inside a frame of its own.
  std::vector<::Window> pending{DefaultRootWindow(x)};
  while (!pending.empty() && !found) {
    ::Window parent = pending.back();
    pending.pop_back();
    ::Window root = 0;
    ::Window up = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    // A window that cannot be queried is passed over, and the search goes on.
    if (XQueryTree(x, parent, &root, &up, &children, &count) == 0) continue;
    for (unsigned i = 0; i < count && !found; ++i) {
      ClientFacts facts = WindowManagerView(x).Facts(children[i]);
      // The process id alone could match another window of the pet, so the size and visibility
      // must fit too.
      if (facts.pid == pid && facts.viewable && facts.rect.Width() == 200 &&
          facts.rect.Height() == 200) {
        found = facts.rect;
      }
      pending.push_back(children[i]);
    }
    // Xlib allocates the list and the caller frees it; a window without children gives null.
    if (children != nullptr) XFree(children);
  }
  XCloseDisplay(x);
  return found;
}

// The desktop's colour, perhaps darkened by the drop shadow Weston draws
// under a window: each channel the same share of the background's.
bool ShowsTheDesktop(std::uint32_t pixel) {
  // The background's channels are 51, 102 and 170. A shadow at 80% gives about 41, 82 and 136, so
  // all three shares are close to 0.80 and the pixel passes. White gives a red share of 5.0 and
  // fails.
  const double red = ((pixel >> 16) & 0xFF) / double((kBackground >> 16) & 0xFF);
  const double green = ((pixel >> 8) & 0xFF) / double((kBackground >> 8) & 0xFF);
  const double blue = (pixel & 0xFF) / double(kBackground & 0xFF);
  const double low = std::min({red, green, blue});
  const double high = std::max({red, green, blue});
  // The spread allows for rounding: one step of red alone is 1/51, about 0.02. The lower bound
  // rejects black, whose shares are equal as well.
  return low > 0.2 && high <= 1.0 && high - low < 0.06;
}

// Wants the exact colour everywhere, without the allowance for shadow, as no window is open yet.
bool Plain(const platform::Surface& shot) {
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      if (Rgb(shot.Data()[y * shot.Stride() + x]) != kBackground) return false;
    }
  }
  return true;
}

TEST(Compositor, TheCornersOutsideTheRoundShapeShowTheDesktopUnderWeston) {
  // All three programs are needed, so a machine that lacks one skips the test instead of failing
  // it.
  if (access(kWeston, X_OK) != 0 || access(kScreenshooter, X_OK) != 0 ||
      access("/usr/bin/Xwayland", X_OK) != 0) {
    GTEST_SKIP() << "needs weston, weston-screenshooter and Xwayland";
  }
  Weston weston;
  std::string error;
  ASSERT_TRUE(weston.Start(&error)) << error;
  // The shell draws its background a moment after it starts.
  ASSERT_TRUE(WaitFor(
      [&] {
        std::optional<platform::Surface> empty = weston.Screenshot();
        return empty && Plain(*empty);
      },
      kTimeoutMs))
      << "the desktop never showed plain: nothing to compare with";

  DataFolder folder;
  SavedGame game;
  // At 100, 100 the 200 x 200 window lies wholly inside the 640 x 480 output, so each corner can
  // be read from the shot.
  game.windowX = 100;
  game.windowY = 100;
  folder.WriteSave(game);
  PrivateFolder runtime;
  PetProcess pet(folder.Path(), weston.Display(), runtime.Path());

  std::optional<Rect> window;
  ASSERT_TRUE(WaitFor(
      [&] {
        // Keeps the rectangle of the successful try for the pixel checks below.
        window = PetWindowOn(weston.Display(), static_cast<unsigned long>(pet.Pid()));
        return window.has_value();
      },
      kTimeoutMs))
      << "the pet's window never showed";
  // Shown once its picture differs from the plain desktop there.
  std::optional<platform::Surface> shot;
  ASSERT_TRUE(WaitFor(
      [&] {
        shot = weston.Screenshot();
        // Looks at the middle of the window, which the round corners do not reach.
        return shot &&
               Rgb(shot->Data()[(window->top + 100) * shot->Stride() + window->left + 100]) !=
                   kBackground;
      },
      kTimeoutMs))
      << "the pet's picture never reached the screen";
  // Reads the last shot taken by the wait above, the one in which the pet was first seen.
  const auto at = [&](int x, int y) { return Rgb(shot->Data()[y * shot->Stride() + x]); };
  const Rect w = *window;
  // Right and bottom lie just outside the window, hence the -1. The fifth point, 3 pixels in from
  // the top left on both axes, must still be outside the curve.
  for (auto [x, y] :
       {std::pair{w.left, w.top}, std::pair{w.right - 1, w.top}, std::pair{w.left, w.bottom - 1},
        std::pair{w.right - 1, w.bottom - 1}, std::pair{w.left + 3, w.top + 3}}) {
    EXPECT_TRUE(ShowsTheDesktop(at(x, y)))
        << "a square corner at " << x << "," << y << ": " << std::hex << at(x, y);
  }
  // The counter-check: the middles of two edges must not look like the desktop, or the corner
  // checks would also pass with no window there.
  EXPECT_FALSE(ShowsTheDesktop(at(w.left + 100, w.top))) << "the top edge's middle is the skin";
  EXPECT_FALSE(ShowsTheDesktop(at(w.left, w.top + 100))) << "the left edge's middle is the skin";
}

}  // namespace
}  // namespace desktop_testing
