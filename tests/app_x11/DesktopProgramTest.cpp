// The real program, pomuru, on a private X server: it opens its rounded
// window at the default place with its icon and the caption clock drawn,
// answers a click on the train button, and ends with status 0 after exit and
// No.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <thread>

#include "TestTimeout.h"
#include "XvfbServer.h"

#include <X11/keysym.h>
#include "data/FrameSkinArchive.h"

namespace {

using platform::Point;
using platform::Rect;
using platform::testing::ShownWindow;
using platform::testing::XvfbServer;

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr const char* kTitle = "リカのぽむる";
// A box's buttons sit in its bottom row: 48 x 32, 6 pixels above the edge;
// OK in the middle, No 12 pixels right of it.
constexpr int kBoxButtonCentreFromBottom = 6 + 16;
constexpr int kNoButtonCentreRightOfMiddle = 12 + 24;

bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::milliseconds(platform::testing::ScaledTimeoutMs(milliseconds));
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return condition();
}

class ProgramFolder {
 public:
  // withIcon: off leaves WindowIcon.png out, as a copy without its data does.
  explicit ProgramFolder(bool withIcon = true) {
    char pattern[] = "/tmp/pomuru-x11-test-XXXXXX";
    path_ = mkdtemp(pattern);
    for (const char* name : {"Rika.pm", "Frame.pm", "Button.pm", "Back.bmp", "WindowIcon.png"}) {
      if (!withIcon && std::string_view(name) == "WindowIcon.png") continue;
      std::filesystem::copy_file(std::filesystem::path(POMURU_DATA_DIR) / name,
                                 std::filesystem::path(path_) / name);
    }
  }
  ~ProgramFolder() { std::filesystem::remove_all(path_); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// pomuru started in the folder on the display; killed if the test leaves it running.
class ProgramProcess {
 public:
  ProgramProcess(const std::string& folder, const std::string& display) {
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(folder.c_str()) != 0) _exit(126);
      setenv("DISPLAY", display.c_str(), 1);
      setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);  // its own instance lock
      execl(POMURU_PROGRAM, "pomuru", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~ProgramProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  // The exit status once it ended within the time; nothing otherwise.
  std::optional<int> WaitForExit(int milliseconds) {
    std::optional<int> status;
    WaitFor(
        [&] {
          int raw = 0;
          if (waitpid(pid_, &raw, WNOHANG) != pid_) return false;
          pid_ = -1;
          status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
          return true;
        },
        milliseconds);
    return status;
  }

 private:
  pid_t pid_ = -1;
};

std::optional<ShownWindow> FindShown(XvfbServer& x,
                                     const std::function<bool(const ShownWindow&)>& match) {
  for (const ShownWindow& window : x.ShownWindows()) {
    if (match(window)) return window;
  }
  return std::nullopt;
}

// The first matching window once it has stayed in one place for 200 ms: a
// box is placed after it appears, and a click must not land before that.
std::optional<ShownWindow> WaitForWindow(XvfbServer& x,
                                         const std::function<bool(const ShownWindow&)>& match) {
  std::optional<ShownWindow> settled;
  std::optional<ShownWindow> last;
  int stableFor = 0;
  WaitFor(
      [&] {
        const std::optional<ShownWindow> now = FindShown(x, match);
        stableFor = now && last && now->rect == last->rect ? stableFor + 1 : 0;
        last = now;
        if (stableFor >= 10) settled = now;
        return settled.has_value();
      },
      5000);
  return settled;
}

std::uint32_t ToScreenPixel(platform::Colour colour) {
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

platform::Colour CaptionTextColour() {
  std::ifstream file(std::filesystem::path(POMURU_DATA_DIR) / "Frame.pm", std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
  FrameSkinArchive skin;
  DecodeFrameSkinArchive(bytes, skin);
  return skin.skinColours[1];
}

Point BottomRowButton(const Rect& box, int rightOfMiddle) {
  return {box.left + box.Width() / 2 + rightOfMiddle, box.bottom - kBoxButtonCentreFromBottom};
}

bool IsMainWindow(const ShownWindow& w) {
  return w.title == kTitle && w.rect.Width() == 200 && w.rect.Height() == 200;
}

// The default art's 32 x 32 icon, its cut corner clear and its middle opaque.
void ExpectDefaultIcon(const std::vector<unsigned long>& icon) {
  constexpr unsigned long kIconSide = 32;
  ASSERT_EQ(icon.size(), 2 + kIconSide * kIconSide);
  EXPECT_EQ(icon[0], kIconSide);
  EXPECT_EQ(icon[1], kIconSide);
  EXPECT_EQ(icon[2] >> 24, 0u);
  EXPECT_EQ(icon[2 + kIconSide * kIconSide / 2 + kIconSide / 2] >> 24, 0xFFu);
}

TEST(DesktopProgram, OpensRoundedAtTheDefaultPlaceAnswersTrainAndExitsWithNo) {
  if (!XvfbServer::IsInstalled()) GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
  XvfbServer x;
  std::string error;
  ASSERT_TRUE(x.Start(&error)) << error;
  const std::string display = x.DisplayName();
  ProgramFolder folder;
  ProgramProcess program(folder.Path(), display);

  // A new game greets first; the main window shows once the greeting is closed.
  // Dialogs carry the program's title too; the main window is the 200 x 200 one.
  const auto isMain = IsMainWindow;
  const auto isDialog = [&](const ShownWindow& w) { return !isMain(w); };
  const auto greeting = WaitForWindow(x, isDialog);
  ASSERT_TRUE(greeting.has_value()) << "no greeting box";
  x.Click(BottomRowButton(greeting->rect, 0));

  const auto main = WaitForWindow(x, isMain);
  ASSERT_TRUE(main.has_value()) << "no main window";
  EXPECT_EQ(main->rect, (Rect{48, 32, 248, 232}));

  ExpectDefaultIcon(main->icon);

  // Rounded: the corners show the desktop, the middle of an edge the skin.
  for (Point corner : {Point{48, 32}, Point{247, 32}, Point{48, 231}, Point{247, 231}}) {
    EXPECT_EQ(x.Pixels({corner.x, corner.y, corner.x + 1, corner.y + 1})[0], kWhite)
        << corner.x << "," << corner.y;
  }
  EXPECT_NE(x.Pixels({148, 33, 149, 34})[0], kWhite);

  // The caption strip's clock text: ink of the caption colour (white while
  // the window is inactive), and it scrolls.
  const Rect strip{48 + 5, 32 + 16, 48 + 143, 32 + 36};
  const std::uint32_t ink = ToScreenPixel(CaptionTextColour());
  std::vector<std::uint32_t> first;
  ASSERT_TRUE(WaitFor(
      [&] {
        first = x.Pixels(strip);
        return std::count_if(first.begin(), first.end(),
                             [&](std::uint32_t p) { return p == ink || p == kWhite; }) >= 20;
      },
      2000))
      << "no caption text";
  EXPECT_TRUE(WaitFor([&] { return x.Pixels(strip) != first; }, 2000))
      << "the caption stands still";

  // Train: the pet area changes within a second.
  const Rect petArea{48 + 15, 32 + 42, 48 + 127, 32 + 154};
  const std::vector<std::uint32_t> before = x.Pixels(petArea);
  x.Click({48 + 162, 32 + 55});
  EXPECT_TRUE(WaitFor([&] { return x.Pixels(petArea) != before; }, 1000));

  // Exit, then No: the process ends with status 0.
  x.Click({48 + 185, 32 + 26});
  const auto question = WaitForWindow(x, isDialog);
  ASSERT_TRUE(question.has_value()) << "no save question";
  EXPECT_FALSE(FindShown(x, isMain).has_value()) << "the main window hides before it asks";
  x.Click(BottomRowButton(question->rect, kNoButtonCentreRightOfMiddle));
  EXPECT_EQ(program.WaitForExit(5000), std::optional<int>(0));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder.Path()) / "SaveData.dat"));
}

// The icon travels inside the program: a folder without its file still
// gives the window the same picture.
TEST(DesktopProgram, WithoutItsIconFileTheWindowHasTheBuiltInIcon) {
  if (!XvfbServer::IsInstalled()) GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
  XvfbServer x;
  std::string error;
  ASSERT_TRUE(x.Start(&error)) << error;
  ProgramFolder folder(false);
  ProgramProcess program(folder.Path(), x.DisplayName());
  const auto greeting = WaitForWindow(x, [](const ShownWindow& w) { return !IsMainWindow(w); });
  ASSERT_TRUE(greeting.has_value()) << "no greeting box";
  x.Click(BottomRowButton(greeting->rect, 0));
  const auto main = WaitForWindow(x, IsMainWindow);
  ASSERT_TRUE(main.has_value()) << "no main window";
  ExpectDefaultIcon(main->icon);
}

// A screen the pet cannot draw on (8-bit colour): started from a menu it
// must still say why it does not come up, in a box, and end with 1 once the
// box is closed.
TEST(DesktopProgram, OnAScreenWithoutColourEnoughItSaysSoInABox) {
  if (!XvfbServer::IsInstalled()) GTEST_SKIP() << "Xvfb is not installed (package xvfb)";
  XvfbServer x;
  std::string error;
  platform::testing::XvfbOptions options;
  options.depth = 8;
  options.composite = false;
  ASSERT_TRUE(x.Start(&error, options)) << error;
  ProgramFolder folder;
  ProgramProcess program(folder.Path(), x.DisplayName());
  const auto box = WaitForWindow(x, [](const ShownWindow& w) { return w.title == kTitle; });
  ASSERT_TRUE(box.has_value()) << "no box";
  EXPECT_LT(box->rect.Height(), 200);
  x.TypeKey(XK_Return);
  EXPECT_EQ(program.WaitForExit(5000), std::optional<int>(1));
}

}  // namespace
