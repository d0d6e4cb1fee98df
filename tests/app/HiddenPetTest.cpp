// A pet nobody can see, in-process on a headless desktop: while minimised or
// covered it draws and presents nothing, and back in view it is presented
// whole once, with the pixels and the random sequence of a twin that stayed
// in view (same seed, same script).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "DataFolder.h"
#include "app/Game.h"
#include "app/ProgramEntry.h"
#include "game/GameState.h"
#include "platform/window/Input.h"
#include "platform/system/InstanceLock.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Painting.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "ui/UiRecords.h"

namespace {

constexpr int kHiddenMs = 5030;  // ends between two ticks and two strip redraws

// How a pet leaves the view and comes back, and what its twin in view goes
// through meanwhile (a minimised window also loses the focus).
struct Hiding {
  const char* name;
  std::function<void(platform::WindowHandle)> hide;
  std::function<void(platform::WindowHandle)> show;
  std::function<void(platform::WindowHandle)> twinHide;
  std::function<void(platform::WindowHandle)> twinShow;
};

const std::vector<Hiding>& Hidings() {
  static const std::vector<Hiding> hidings = {
      {"minimised", [](platform::WindowHandle w) { platform::DeliverMinimise(w); },
       [](platform::WindowHandle w) { platform::DeliverRestore(w); },
       [](platform::WindowHandle w) { platform::DeliverActivation(w, false); },
       [](platform::WindowHandle w) { platform::DeliverActivation(w, true); }},
      {"covered", [](platform::WindowHandle w) { platform::DeliverHiddenByDesktop(w, true); },
       [](platform::WindowHandle w) { platform::DeliverHiddenByDesktop(w, false); },
       [](platform::WindowHandle) {}, [](platform::WindowHandle) {}},
  };
  return hidings;
}

struct RunResult {
  platform::Surface picture;
  std::uint32_t nextRandom = 0;
  // Measured only while hidden.
  int presentsWhileHidden = 0;
  bool drewWhileHidden = false;
  std::vector<std::int64_t> wakeUpsWhileHidden;
  // Measured only on the return.
  int presentsOnReturn = 0;
  platform::Rect returnChange;
};

class HiddenPetTest : public ::testing::Test {
 protected:
  HiddenPetTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.Path());
    folder_.WriteSave(SavedGame{});
  }
  ~HiddenPetTest() override {
    platform::ReleaseInstanceLocks();
    std::filesystem::current_path(previous_);
  }

  // The pet runs 3 s in view, then 5 s hidden (or, for the twin, through
  // what hiding does to it), then comes back.
  RunResult Run(const Hiding& hiding, bool twin) {
    platform::HeadlessBackend desktop;
    Game running;
    RunResult result;
    std::uint64_t mainVersion = 0;
    std::uint64_t stripVersion = 0;
    int presents = 0;
    auto window = [&] { return running.gameState.mainWindow; };
    auto versions = [&] {
      mainVersion = platform::WindowBuffer(window())->Version();
      stripVersion = platform::WindowBuffer(running.uiRecords.mainCaptionStrip.window)->Version();
    };
    desktop.WhenIdle([&] { desktop.LetTimePass(3010); });
    desktop.WhenIdle([&] {
      desktop.PresentCount();
      (twin ? hiding.twinHide : hiding.hide)(window());
      desktop.LetTimePass(40);
    });
    desktop.WhenIdle([&] {
      presents = desktop.PresentCount();
      versions();
      desktop.LetTimePass(kHiddenMs);
    });
    // When the loop would wake next, looked at every 100 ms.
    for (int step = 0; step < 6; ++step) {
      desktop.WhenIdle([&] {
        result.wakeUpsWhileHidden.push_back(platform::NextWakeUpMs());
        desktop.LetTimePass(100);
      });
    }
    desktop.WhenIdle([&] { desktop.LetTimePass(30); });
    desktop.WhenIdle([&] {
      result.presentsWhileHidden = desktop.PresentCount() - presents;
      const std::uint64_t mainBefore = mainVersion;
      const std::uint64_t stripBefore = stripVersion;
      versions();
      result.drewWhileHidden = mainVersion != mainBefore || stripVersion != stripBefore;
      presents = desktop.PresentCount();
      (twin ? hiding.twinShow : hiding.show)(window());
    });
    desktop.WhenIdle([&] {
      result.presentsOnReturn = desktop.PresentCount() - presents;
      result.returnChange = desktop.LastPresentedChange();
      result.picture = desktop.WindowPixels(window());
      result.nextRandom = running.gameState.random.Next();
      platform::PostQuitMessage(0);
    });
    ProgramOptions options;
    options.randomSeed = 24;
    options.clockStartMinute = 600;
    EXPECT_EQ(RunProgram(running, options), 0);
    EXPECT_EQ(desktop.PendingIdleActions(), 0u) << "the script ran to its end";
    platform::ReleaseInstanceLocks();
    return result;
  }

 private:
  DataFolder folder_;
  std::filesystem::path previous_;
};

bool SamePixels(const platform::Surface& a, const platform::Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      if (a.PixelAt(x, y) != b.PixelAt(x, y)) return false;
    }
  }
  return true;
}

TEST_F(HiddenPetTest, HiddenPetIdlesAndComesBackAsItsTwinInView) {
  for (const Hiding& hiding : Hidings()) {
    SCOPED_TRACE(hiding.name);
    const RunResult hidden = Run(hiding, false);
    const RunResult twin = Run(hiding, true);
    EXPECT_EQ(hidden.presentsWhileHidden, 0);
    EXPECT_FALSE(hidden.drewWhileHidden);
    for (std::int64_t wakeUp : hidden.wakeUpsWhileHidden) {
      EXPECT_EQ((wakeUp - hidden.wakeUpsWhileHidden.front()) % 200, 0)
          << "only the game tick wakes a hidden pet";
    }
    EXPECT_EQ(hidden.presentsOnReturn, 1);
    EXPECT_EQ(hidden.returnChange, (platform::Rect{0, 0, 200, 200}));
    EXPECT_TRUE(SamePixels(hidden.picture, twin.picture));
    EXPECT_EQ(hidden.nextRandom, twin.nextRandom) << "the random sequence moved on alike";
    EXPECT_GT(twin.presentsWhileHidden, 0) << "the twin in view kept presenting";
  }
}

}  // namespace
