// One table of desktop cases, run under every window manager of the table
// in WindowManager.cpp, each case on a desktop of its own. Where a manager's
// stacking list cannot be trusted, what the user sees is judged by the
// pixels on the screen.
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>

#include "PetDesktopTest.h"
#include "Waiting.h"

namespace desktop_testing {

// Test names show the manager, not its bytes.
void PrintTo(const WindowManager& manager, std::ostream* out) { *out << manager.name; }

namespace {

namespace fs = std::filesystem;
using platform::Point;
using platform::Rect;

constexpr const char* kXterm = "/usr/bin/xterm";
constexpr Point kPlace{300, 200};
// The care buttons' column in the main window: drawn the same while the pet
// moves beside it.
constexpr Rect kButtonColumn{140, 44, 184, 186};
// A box's text, without the caption that greys while it is inactive.
constexpr int kBoxMargin = 8;
constexpr int kBoxCaption = 24;
constexpr int kBoxButtons = 40;
// On the caption strip, left of its three buttons; and the minimise button.
constexpr Point kGrab{60, 26};
constexpr Point kMinimiseButton{151, 26};
constexpr Point kStep{9, 6};
// An odd distance: a drag that moves in steps of the scale misses it.
constexpr int kSteps = 11;
constexpr Point kTrainButton{162, 55};
// Disabled, with the other care buttons, while a care animation plays.
constexpr Rect kStudyButton{138, 71, 186, 99};
// Where the pointer waits, so that no button under it lights up.
constexpr Point kPointerAside{1010, 300};
constexpr int kIdleConnections = 8;
// How long a manager may take to make a new window active by itself.
constexpr int kFocusOnMapMs = 500;
constexpr int kIconic = 3;
constexpr int kNormal = 1;

// Another program's window: an xterm, killed with the object.
class OtherWindow {
 public:
  explicit OtherWindow(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xterm");
    // Its text in the colour of its background, so that its pixels are even.
    for (const char* word : {"-bg", "#3060A0", "-fg", "#3060A0", "-e", "sleep", "100000"}) {
      arguments.emplace_back(word);
    }
    pid_ = fork();
    if (pid_ != 0) return;
    std::vector<char*> argv;
    for (std::string& word : arguments) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(kXterm, argv.data());
    _exit(127);
  }
  ~OtherWindow() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  OtherWindow(const OtherWindow&) = delete;
  OtherWindow& operator=(const OtherWindow&) = delete;
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// xterm's -geometry for a window that covers this rectangle with room to
// spare (its default font is 6 by 13 pixels).
std::string CoveringGeometry(const Rect& covered) {
  constexpr int kRoom = 40;
  const int left = std::max(0, covered.left - kRoom);
  const int top = std::max(0, covered.top - kRoom);
  const int columns = (covered.right + kRoom - left) / 6 + 1;
  const int rows = (covered.bottom + kRoom - top) / 13 + 1;
  return std::to_string(columns) + "x" + std::to_string(rows) + "+" + std::to_string(left) + "+" +
         std::to_string(top);
}

// The listening socket a second start knocks on, wherever the pet keeps it.
std::optional<fs::path> SocketIn(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) {
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
      if (it->is_socket(error)) return it->path();
    }
  }
  return std::nullopt;
}

// Connections that knock and then say nothing, held open while they live.
class IdleConnections {
 public:
  IdleConnections(const fs::path& socketPath, int count) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
    for (int i = 0; i < count; ++i) {
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        fds_.push_back(fd);
      } else {
        close(fd);
      }
    }
  }
  ~IdleConnections() {
    for (int fd : fds_) close(fd);
  }
  IdleConnections(const IdleConnections&) = delete;
  IdleConnections& operator=(const IdleConnections&) = delete;
  int Count() const { return static_cast<int>(fds_.size()); }

 private:
  std::vector<int> fds_;
};

Rect Within(const ClientFacts& window, const Rect& local) {
  return Rect{window.rect.left + local.left, window.rect.top + local.top,
              window.rect.left + local.right, window.rect.top + local.bottom};
}

Rect BoxText(const ClientFacts& box) {
  return Rect{kBoxMargin, kBoxCaption, box.rect.Width() - kBoxMargin,
              box.rect.Height() - kBoxButtons};
}

class DesktopMatrixTest : public PetDesktopTest,
                          public ::testing::WithParamInterface<WindowManager> {
 protected:
  const WindowManager& Manager() const override { return GetParam(); }

  void SetUp() override {
    if (access(kXterm, X_OK) != 0) GTEST_SKIP() << "needs xterm";
    PetDesktopTest::SetUp();
  }

  bool WaitForTopLeft(const ClientFacts& window, Point topLeft) {
    return WaitFor(
        [&] {
          std::optional<ClientFacts> now = Current(window);
          return now && now->rect.left == topLeft.x && now->rect.top == topLeft.y;
        },
        kTimeoutMs);
  }
  std::string PlaceOf(const ClientFacts& window) {
    std::optional<ClientFacts> now = Current(window);
    if (!now) return "gone";
    return std::to_string(now->rect.left) + "," + std::to_string(now->rect.top);
  }
  bool WaitUntilActive(unsigned long window) {
    return WaitFor([&] { return View().ActiveWindow() == window; }, kTimeoutMs);
  }
  bool WaitUntilFocused(unsigned long window) {
    return WaitFor([&] { return View().FocusWindow() == window; }, kTimeoutMs);
  }

  // The other program's window once it is managed and shown.
  std::optional<ClientFacts> WaitForWindowOf(const OtherWindow& other) {
    std::optional<ClientFacts> found;
    WaitFor(
        [&] {
          for (const ClientFacts& client :
               View().ClientsOf(static_cast<unsigned long>(other.Pid()))) {
            if (client.viewable) found = client;
          }
          return found.has_value();
        },
        kTimeoutMs);
    return found;
  }
  // An xterm over this window, active: as most managers make a new window,
  // else as a task bar would. A request the manager is still to handle
  // when the pet starts would stamp the terminal's use later than the
  // start, and rightly keep the focus from the pet.
  std::optional<ClientFacts> Cover(const OtherWindow& other) {
    std::optional<ClientFacts> window = WaitForWindowOf(other);
    if (!window) return std::nullopt;
    if (!WaitFor([&] { return View().ActiveWindow() == window->window; }, kFocusOnMapMs)) {
      View().RequestActivate(window->window);
      if (!WaitUntilActive(window->window)) return std::nullopt;
    }
    return window;
  }

  // What the screen shows of a window's area while nothing covers it, the
  // pointer out of the way: once the window has drawn there (the area is no
  // longer one colour) and the screen shows what it drew (a compositor may
  // still be fading it in). Where the screen cannot be read, what the window
  // itself drew.
  std::vector<std::uint32_t> Picture(const ClientFacts& window, const Rect& local) {
    X().MoveTo(kPointerAside);
    std::vector<std::uint32_t> picture;
    WaitFor(
        [&] {
          std::optional<ClientFacts> now = Current(window);
          if (!now) return false;
          const std::vector<std::uint32_t> own = X().WindowPixels(window.window, local);
          if (!GetParam().rootShowsWindows) {
            picture = own;
            return Drawn(own);
          }
          picture = X().Pixels(Within(*now, local));
          return Drawn(picture) && picture == own;
        },
        kTimeoutMs);
    return picture;
  }
  // Whether the user sees that area as it was pictured, or, where the
  // screen cannot be read, whether the window is the active one.
  bool Shows(const ClientFacts& window, const Rect& local,
             const std::vector<std::uint32_t>& picture) {
    if (!GetParam().rootShowsWindows) return View().ActiveWindow() == window.window;
    std::optional<ClientFacts> now = Current(window);
    return now && now->viewable && X().Pixels(Within(*now, local)) == picture;
  }
  bool WaitUntilShown(const ClientFacts& window, const Rect& local,
                      const std::vector<std::uint32_t>& picture) {
    X().MoveTo(kPointerAside);
    return WaitFor([&] { return Shows(window, local, picture); }, kTimeoutMs);
  }

  // A compositor shows a change a moment after the manager makes it.
  bool WaitUntilCovered(const ClientFacts& window, const Rect& local,
                        const std::vector<std::uint32_t>& picture) {
    if (!GetParam().rootShowsWindows) return true;
    return WaitFor([&] { return !Shows(window, local, picture); }, kTimeoutMs);
  }

  // A second start ends with status 0 and the window comes forward as the
  // picture shows it, active.
  void ExpectASecondStartBringsForward(const ClientFacts& window, const Rect& local,
                                       const std::vector<std::uint32_t>& picture,
                                       const std::string& what) {
    std::unique_ptr<PetProcess> second = StartSecondCopy();
    EXPECT_EQ(second->WaitForExit(kTimeoutMs), std::optional<int>(0)) << what;
    EXPECT_TRUE(WaitFor([&] { return View().WmState(window.window) == kNormal; }, kTimeoutMs))
        << what << ": not restored";
    EXPECT_TRUE(WaitUntilShown(window, local, picture)) << what << ": not seen";
    EXPECT_TRUE(WaitUntilActive(window.window)) << what << ": not active";
    EXPECT_FALSE(pet_->WaitForExit(0).has_value()) << "the first copy runs on";
  }

  // Minimised: iconic, or withdrawn where the manager has no such state.
  bool WaitUntilPutAway(const ClientFacts& window) {
    return WaitFor(
        [&] {
          const int state = View().WmState(window.window);
          return GetParam().minimises ? state == kIconic
                                      : state != kNormal && !X().IsShown(window.window);
        },
        kTimeoutMs);
  }

  // The main window at its restored place, managed, active and pictured.
  std::optional<ClientFacts> RestoredMainWindow(Point place, std::vector<std::uint32_t>* picture,
                                                const std::vector<std::string>& environment = {}) {
    StartRestoredPet(place, environment);
    std::optional<ClientFacts> main = WaitForMainWindow();
    // Where a manager maps the window elsewhere, the pet moves it back: a
    // click before that would land on the wrong button.
    const char* missing = nullptr;
    if (!main) {
      missing = "no main window";
    } else if (!WaitFor([&] { return View().WmState(main->window) == kNormal; }, kTimeoutMs)) {
      missing = "the main window is not in normal state";
    } else if (!WaitUntilActive(main->window)) {
      missing = "the main window is not active";
    } else if (!WaitForTopLeft(*main, place)) {
      missing = "the main window is not where it was saved";
    }
    if (missing != nullptr) {
      ADD_FAILURE() << "restored pet: " << missing;
      return std::nullopt;
    }
    if (picture != nullptr) *picture = Picture(*main, kButtonColumn);
    return Current(*main);
  }

  void ExpectACaptionDragKeepsTheGrabbedPixel(int scale) {
    // Another window has the focus when the pet starts.
    OtherWindow other({"-geometry", "20x5+700+500"});
    ASSERT_TRUE(Cover(other));
    const Point place{100, 100};
    StartRestoredPet(place, {"POMURU_SCALE=" + std::to_string(scale)});
    std::optional<ClientFacts> main = WaitForMainWindow();
    ASSERT_TRUE(main);
    // Where it opens is the placement cases' business; the drag starts
    // wherever the window settles.
    WaitForTopLeft(*main, place);
    const Rect start = Current(*main)->rect;
    Point pointer{start.left + kGrab.x * scale, start.top + kGrab.y * scale};
    X().MoveTo(pointer);
    X().PressLeft(true);
    for (int i = 0; i < kSteps; ++i) {
      pointer = Point{pointer.x + kStep.x, pointer.y + kStep.y};
      X().MoveTo(pointer);
    }
    const Point moved{start.left + kSteps * kStep.x, start.top + kSteps * kStep.y};
    EXPECT_TRUE(WaitForTopLeft(*main, moved))
        << "the window should be at " << moved.x << "," << moved.y << ", is at " << PlaceOf(*main);
    X().PressLeft(false);
  }
};

TEST_P(DesktopMatrixTest, APlaceHoldsOverThreeRestarts) {
  StartRestoredPet(kPlace);
  for (int round = 1; round <= 3; ++round) {
    std::optional<ClientFacts> main = WaitForMainWindow();
    ASSERT_TRUE(main) << "round " << round;
    EXPECT_TRUE(WaitForTopLeft(*main, kPlace)) << "round " << round << ": at " << PlaceOf(*main);
    pet_->Signal(SIGTERM);
    ASSERT_EQ(pet_->WaitForExit(kTimeoutMs), std::optional<int>(0)) << "round " << round;
    std::optional<SavedGame> saved = Save();
    ASSERT_TRUE(saved) << "round " << round;
    EXPECT_EQ((Point{saved->windowX, saved->windowY}), kPlace)
        << "round " << round << ": saved " << saved->windowX << "," << saved->windowY;
    StartPet();
  }
}

TEST_P(DesktopMatrixTest, ACaptionDragKeepsTheGrabbedPixelAtScale1) {
  ExpectACaptionDragKeepsTheGrabbedPixel(1);
}

TEST_P(DesktopMatrixTest, ACaptionDragKeepsTheGrabbedPixelAtScale2) {
  ExpectACaptionDragKeepsTheGrabbedPixel(2);
}

TEST_P(DesktopMatrixTest, AMoveByTheWindowManagerIsWhatASaveRecords) {
  std::optional<ClientFacts> main = RestoredMainWindow(kPlace, nullptr);
  ASSERT_TRUE(main);
  const Point target{420, 260};
  // What is tested is the save after the manager's move: a request the
  // manager let pass (seen under a loaded sanitizer build) is made again.
  bool moved = false;
  for (int attempt = 0; attempt < 3 && !moved; ++attempt) {
    View().RequestMove(main->window, target);
    moved = WaitForTopLeft(*main, target);
  }
  ASSERT_TRUE(moved) << "at " << PlaceOf(*main);
  ASSERT_TRUE(SaveWithTheButton(*Current(*main)));
  std::optional<SavedGame> saved = Save();
  ASSERT_TRUE(saved);
  EXPECT_EQ((Point{saved->windowX, saved->windowY}), target)
      << "saved " << saved->windowX << "," << saved->windowY;
}

// A terminal has the keyboard when the pet starts, as when it is started
// from one.
TEST_P(DesktopMatrixTest, TheGreetingHasTheFocusAndThenTheMainWindow) {
  OtherWindow terminal({"-geometry", "20x5+700+500"});
  ASSERT_TRUE(Cover(terminal));
  StartPet();
  std::optional<ClientFacts> greeting = WaitForDialog();
  ASSERT_TRUE(greeting);
  EXPECT_TRUE(WaitUntilActive(greeting->window)) << "the greeting is not active";
  EXPECT_TRUE(WaitUntilFocused(greeting->window)) << "the greeting has not the keyboard";
  ClickBoxOk(*Current(*greeting));
  std::optional<ClientFacts> main = WaitForMainWindow();
  ASSERT_TRUE(main);
  EXPECT_TRUE(WaitUntilActive(main->window)) << "the main window is not active";
  EXPECT_TRUE(WaitUntilFocused(main->window)) << "the main window has not the keyboard";
  EXPECT_FALSE(Current(*main)->HasState("_NET_WM_STATE_DEMANDS_ATTENTION"));
}

TEST_P(DesktopMatrixTest, ACoveredGreetingComesForwardOnASecondStart) {
  StartPet();
  std::optional<ClientFacts> greeting = WaitForDialog();
  ASSERT_TRUE(greeting);
  ASSERT_TRUE(WaitUntilActive(greeting->window));
  const std::vector<std::uint32_t> picture = Picture(*greeting, BoxText(*greeting));
  OtherWindow other({"-geometry", CoveringGeometry(greeting->rect)});
  ASSERT_TRUE(Cover(other));
  ASSERT_TRUE(WaitUntilCovered(*greeting, BoxText(*greeting), picture))
      << "the other window does not cover the greeting";
  ExpectASecondStartBringsForward(*greeting, BoxText(*greeting), picture, "the greeting");
}

TEST_P(DesktopMatrixTest, AltF4AsksWhetherToSave) {
  std::optional<ClientFacts> main = RestoredMainWindow(kPlace, nullptr);
  ASSERT_TRUE(main);
  ASSERT_TRUE(WaitUntilFocused(main->window));
  // kwin hears its shortcuts through a helper its D-Bus session starts on
  // the first chord, which that helper may miss: a user presses again.
  std::optional<ClientFacts> question;
  for (int attempt = 0; attempt < 3 && !question; ++attempt) {
    Chord({"Alt_L", "F4"});
    question = WaitForDialog();
  }
  ASSERT_TRUE(question) << "no question";
  EXPECT_FALSE(pet_->WaitForExit(0).has_value()) << "Alt+F4 ended it at once";
  // Clicked where it shows once the manager has placed and activated it.
  EXPECT_TRUE(WaitUntilActive(question->window)) << "the question is not active";
  ClickBoxNo(*Current(*question));
  EXPECT_EQ(pet_->WaitForExit(kTimeoutMs), std::optional<int>(0));
}

TEST_P(DesktopMatrixTest, SigtermSavesTheGameAsItStands) {
  std::optional<ClientFacts> main = RestoredMainWindow(kPlace, nullptr);
  ASSERT_TRUE(main);
  const std::optional<SavedGame> before = Save();
  ASSERT_TRUE(before);
  // Training raises strength at once and disables the care buttons, which the
  // window's own pixels show even where the screen cannot be read. The pet
  // area alone would not do: its idle animation moves by itself.
  const std::vector<std::uint32_t> enabled = X().WindowPixels(main->window, kStudyButton);
  ClickIn(*main, kTrainButton);
  ASSERT_TRUE(
      WaitFor([&] { return X().WindowPixels(main->window, kStudyButton) != enabled; }, kTimeoutMs))
      << "the training did not begin";
  pet_->Signal(SIGTERM);
  EXPECT_EQ(pet_->WaitForExit(kTimeoutMs), std::optional<int>(0));
  const std::optional<SavedGame> after = Save();
  ASSERT_TRUE(after);
  EXPECT_GT(after->pet.strength, before->pet.strength) << "the training is lost";
}

// Each way on a pet of its own: mutter 43 stops drawing any window that is
// minimised again a moment after it was restored.
TEST_P(DesktopMatrixTest, ASecondStartBringsBackAMinimisedPet) {
  struct Minimise {
    const char* name;
    std::function<void(const ClientFacts&)> minimise;
  };
  std::vector<Minimise> ways = {
      {"its own button", [&](const ClientFacts& main) { ClickIn(main, kMinimiseButton); }}};
  if (GetParam().minimises) {
    ways.push_back({"the window manager",
                    [&](const ClientFacts& main) { View().RequestIconify(main.window); }});
  }
  for (const Minimise& way : ways) {
    std::vector<std::uint32_t> picture;
    std::optional<ClientFacts> main = RestoredMainWindow(kPlace, &picture);
    ASSERT_TRUE(main) << way.name;
    way.minimise(*main);
    ASSERT_TRUE(WaitUntilPutAway(*main)) << way.name;
    ExpectASecondStartBringsForward(*main, kButtonColumn, picture,
                                    std::string("minimised by ") + way.name);
  }
}

TEST_P(DesktopMatrixTest, ASecondStartBringsACoveredPetForward) {
  std::vector<std::uint32_t> picture;
  std::optional<ClientFacts> main = RestoredMainWindow(kPlace, &picture);
  ASSERT_TRUE(main);
  OtherWindow other({"-geometry", CoveringGeometry(main->rect)});
  ASSERT_TRUE(Cover(other));
  ASSERT_TRUE(WaitUntilCovered(*main, kButtonColumn, picture))
      << "the other window does not cover the pet";
  ExpectASecondStartBringsForward(*main, kButtonColumn, picture, "the main window");
}

TEST_P(DesktopMatrixTest, ASecondStartBringsACoveredBoxForward) {
  std::optional<ClientFacts> main = RestoredMainWindow(kPlace, nullptr);
  ASSERT_TRUE(main);
  ClickIn(*main, {26, 175});  // save: "セーブしました。"
  std::optional<ClientFacts> box = WaitForDialog();
  ASSERT_TRUE(box);
  ASSERT_TRUE(WaitUntilActive(box->window));
  const std::vector<std::uint32_t> picture = Picture(*box, BoxText(*box));
  const Rect both{
      std::min(main->rect.left, box->rect.left), std::min(main->rect.top, box->rect.top),
      std::max(main->rect.right, box->rect.right), std::max(main->rect.bottom, box->rect.bottom)};
  OtherWindow other({"-geometry", CoveringGeometry(both)});
  ASSERT_TRUE(Cover(other));
  ExpectASecondStartBringsForward(*box, BoxText(*box), picture, "the box");
}

TEST_P(DesktopMatrixTest, ASecondStartGetsThroughIdleConnections) {
  std::vector<std::uint32_t> picture;
  std::optional<ClientFacts> main = RestoredMainWindow(kPlace, &picture);
  ASSERT_TRUE(main);
  const std::optional<fs::path> socketPath = SocketIn({runtime_.Path(), folder_.Path()});
  ASSERT_TRUE(socketPath) << "the pet listens on no socket";
  IdleConnections idle(*socketPath, kIdleConnections);
  ASSERT_EQ(idle.Count(), kIdleConnections);
  ClickIn(*main, kMinimiseButton);
  ASSERT_TRUE(WaitUntilPutAway(*main));
  ExpectASecondStartBringsForward(*main, kButtonColumn, picture, "past idle connections");
}

TEST_P(DesktopMatrixTest, APinnedPetDoesNotCoverAFullscreenWindow) {
  SavedGame game;
  game.windowX = kPlace.x;
  game.windowY = kPlace.y;
  game.stayOnTop = 1;
  folder_.WriteSave(game);
  StartPet();
  std::optional<ClientFacts> main = WaitForMainWindow();
  ASSERT_TRUE(main);
  ASSERT_TRUE(WaitUntilActive(main->window));
  const std::vector<std::uint32_t> picture = Picture(*main, kButtonColumn);
  std::optional<ClientFacts> fullscreen;
  {
    OtherWindow other({"-fullscreen"});
    std::optional<ClientFacts> window = Cover(other);
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitFor(
        [&] {
          fullscreen = Current(*window);
          return fullscreen && fullscreen->HasState("_NET_WM_STATE_FULLSCREEN") &&
                 fullscreen->rect.left <= main->rect.left &&
                 fullscreen->rect.top <= main->rect.top &&
                 fullscreen->rect.right >= main->rect.right &&
                 fullscreen->rect.bottom >= main->rect.bottom;
        },
        kTimeoutMs))
        << "xterm did not go fullscreen";
    if (GetParam().rootShowsWindows) {
      const Rect area = Within(*main, kButtonColumn);
      EXPECT_TRUE(WaitFor(
          [&] {
            // Beside the pet, the terminal's own pixels, read anew: right
            // after going fullscreen it may not have drawn there yet.
            const std::uint32_t terminal = X().ScreenPixel({area.left - 50, area.bottom + 60});
            for (std::uint32_t pixel : X().Pixels(area)) {
              if (pixel != terminal) return false;
            }
            return true;
          },
          kTimeoutMs))
          << "the pet covers the fullscreen window";
    } else {
      EXPECT_TRUE(WaitUntilActive(fullscreen->window));
    }
  }
  // Once it is gone the pet is on top again.
  EXPECT_TRUE(WaitUntilShown(*main, kButtonColumn, picture) || !GetParam().rootShowsWindows)
      << "the pet did not come back";
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopMatrixTest, ::testing::ValuesIn(WindowManagers()),
                         [](const ::testing::TestParamInfo<WindowManager>& manager) {
                           return manager.param.name;
                         });

}  // namespace
}  // namespace desktop_testing
