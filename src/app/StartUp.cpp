#include "app/StartUp.h"

#include <algorithm>

#include "data/BitmapLoader.h"
#include "data/CharacterData.h"
#include "data/ErrorReport.h"
#include "data/FrameSkin.h"
#include "data/SaveFile.h"
#include "dialogs/GreetingScreen.h"
#include "director/AnimationDirector.h"
#include "game/GameState.h"
#include "game/GameTimer.h"
#include "pet/CommandIds.h"
#include "pet/PetState.h"
#include "platform/core/MessageLoop.h"
#include "platform/core/Random.h"
#include "platform/core/Region.h"
#include "platform/core/ShiftJis.h"
#include "platform/core/Timers.h"
#include "platform/core/Window.h"
#include "ui/MainControls.h"
#include "ui/Scene.h"
#include "ui/SkinButton.h"
#include "ui/SpeechBalloon.h"

namespace {

constexpr int kClientSide = 200;
constexpr int kCornerEllipse = 32;
// windowRegion only records that the region was set: the window owns it.
constexpr std::uint32_t kRegionSet = 1;

void SetStartValues() {
  collection.fill(0);
  windowX = kDefaultWindowX;
  windowY = kDefaultWindowY;
  stayOnTop = 0;
}

int LoadDataAndControls() {
  if (ShapeMainWindow() == 0) return 0;
  if (LoadFrameSkin() == 0) return 0;
  if (LoadCharacterArchive() == 0) return 0;
  petState.Init();
  LoadGame();  // a missing or foreign save leaves the fresh state
  if (LoadButtonSkin() == 0) return 0;
  return InitSceneAndTimer();
}

// The window opens wholly on one connected monitor, or at the default place:
// a save from a larger zoom, a monitor since unplugged or a place half off
// the edge would leave part of the pet, or all of it, out of reach.
void CheckPositionOnScreen() {
  const platform::Rect window = platform::GetWindowRect(mainWindow);
  const platform::Rect placed{windowX, windowY, windowX + window.Width(),
                              windowY + window.Height()};
  if (WhollyOnAMonitor(placed, platform::GetMonitorRects())) return;
  windowX = kDefaultWindowX;
  windowY = kDefaultWindowY;
}

void EnterMemoryModeIfFinished() {
  if (petState.finished == 0) return;
  SetCareButtons(0, 1);
  petState.clockRunning = 0;
  memoryMode = 1;
}

void ShowFirstScene() {
  if (petState.loadedFromSave == 0) {
    ShowGreeting();
    StartAnimation(kAnimationPraise);
    SayLine(0, 0);
  } else {
    UpdateAnimationState(1);
  }
}

}  // namespace

bool WhollyOnAMonitor(const platform::Rect& window, const std::vector<platform::Rect>& monitors) {
  return std::any_of(monitors.begin(), monitors.end(), [&](const platform::Rect& monitor) {
    return window.left >= monitor.left && window.top >= monitor.top &&
           window.right <= monitor.right && window.bottom <= monitor.bottom;
  });
}

int StartUp(std::uint32_t randomSeed) {
  platform::SeedRandom(randomSeed);
  SetStartValues();
  int result = LoadDataAndControls();
  if (result == 0) ShowError(platform::Sjis("%sの起動を\n中止します。"), appTitle);
  CheckPositionOnScreen();
  return result;
}

int ShapeMainWindow() {
  const platform::Rect client = platform::GetClientRect(mainWindow);
  const int left = client.left + platform::GetSystemMetric(platform::Metric::FrameWidth);
  const int top = client.top + platform::GetSystemMetric(platform::Metric::FrameHeight) +
                  platform::GetSystemMetric(platform::Metric::CaptionHeight);
  const platform::Region region = platform::Region::RoundRect(
      {left, top, left + kClientSide + 1, top + kClientSide + 1}, kCornerEllipse, kCornerEllipse);
  if (platform::SetWindowRegion(mainWindow, region, true) == 0) {
    ShowWarning("%s", platform::Sjis("ウィンドウ領域の設定に\n失敗しました。"));
    return 0;
  }
  windowRegion = kRegionSet;
  return 1;
}

int InitSceneAndTimer() {
  EnterMemoryModeIfFinished();
  if (CreateSceneCanvases() == 0) {
    ShowWarning("%s", platform::Sjis("描画デバイスの設定に\n失敗しました。"));
    return 0;
  }
  LoadPetAreaBackground();  // without it the scene draws no background
  ShowFirstScene();
  platform::SetTimer(mainWindow, kGameTimerId, kGameTickPeriodMs);
  return 1;
}

void Shutdown() {
  platform::KillTimer(mainWindow, kGameTimerId);
  ReleaseFrameSkin();
  ReleaseCharacterData();
  platform::PostQuitMessage(0);
}
