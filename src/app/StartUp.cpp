#include "app/StartUp.h"

#include <algorithm>

#include "data/BitmapLoader.h"
#include "data/CharacterData.h"
#include "data/ErrorReport.h"
#include "data/FrameSkin.h"
#include "data/SaveFile.h"
#include "data/SaveRecordCheck.h"
#include "dialogs/GreetingScreen.h"
#include "director/AnimationDirector.h"
#include "game/GameState.h"
#include "game/GameTimer.h"
#include "pet/CommandIds.h"
#include "pet/PetState.h"
#include "platform/window/MessageLoop.h"
#include "platform/graphics/Region.h"
#include "platform/system/SessionEnd.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"
#include "ui/MainControls.h"
#include "ui/Scene.h"
#include "ui/SkinButton.h"
#include "ui/SpeechBalloon.h"
#include "ui/SpeechLines.h"
#include "ui/SharedRecords.h"

namespace {

constexpr int kCornerEllipse = 32;

void SetStartValues() {
  game->collection.fill(0);
  game->windowX = kDefaultWindowX;
  game->windowY = kDefaultWindowY;
  game->stayOnTop = 0;
}

bool LoadFrameSkinStep() { return LoadFrameSkin(*loaded, game->mainWindow); }

bool LoadCharacterStep() {
  return LoadCharacterArchive(loaded->dataFolders, loaded->characterData);
}

// A step like the others, though it cannot fail.
bool LoadSaveIntoFreshPet() {
  game->petState.Init();
  // A missing or foreign save leaves the fresh state.
  if (const std::optional<SaveRecord> saved = LoadGame(loaded->dataFolders))
    ApplyRecord(*saved, loaded->characterData.characterId, *game);
  return true;
}

// A session that ends meanwhile stops the start-up between steps (and the
// picture loads within them): nothing is shown and nothing saved.
bool LoadDataAndControls() {
  for (bool (*step)() : {ShapeMainWindow, LoadFrameSkinStep, LoadCharacterStep,
                         LoadSaveIntoFreshPet, LoadButtonSkin, InitSceneAndTimer}) {
    if (platform::SessionEndPending() || !step()) return false;
  }
  return true;
}

// The window opens wholly on one connected monitor, or at the default place:
// a save from a larger screen, a monitor since unplugged or a place half off
// the edge would leave part of the pet, or all of it, out of reach. The
// remembered place is in the desktop's pixels, whatever the zoom. Any stored
// position is kept within reach first, so the sums cannot overflow.
void CheckPositionOnScreen() {
  const platform::Rect window = platform::GetWindowRect(game->mainWindow);
  const platform::Point corner = platform::DesktopToScreen(
      {std::clamp(game->windowX, -kFarthestWindowPosition, kFarthestWindowPosition),
       std::clamp(game->windowY, -kFarthestWindowPosition, kFarthestWindowPosition)});
  const platform::Rect placed{corner.x, corner.y, corner.x + window.Width(),
                              corner.y + window.Height()};
  if (WhollyOnAMonitor(placed, platform::GetMonitorRects())) return;
  game->windowX = kDefaultWindowX;
  game->windowY = kDefaultWindowY;
}

void EnterMemoryModeIfFinished() {
  if (game->petState.finished == 0) return;
  SetCareButtons(CareButtons::AllDisabled);
  game->petState.clockRunning = 0;
  game->memoryMode = 1;
}

void ShowFirstScene() {
  if (game->petState.loadedFromSave == 0) {
    ShowGreeting();
    StartAnimation(kAnimationPraise);
    SayLine(kGreetingLine, 0);
  } else {
    UpdateAnimationState(AnimationUpdate::Restart);
  }
}

}  // namespace

bool WhollyOnAMonitor(const platform::Rect& window, const std::vector<platform::Rect>& monitors) {
  return std::any_of(monitors.begin(), monitors.end(), [&](const platform::Rect& monitor) {
    return window.left >= monitor.left && window.top >= monitor.top &&
           window.right <= monitor.right && window.bottom <= monitor.bottom;
  });
}

bool StartUp(std::uint32_t randomSeed) {
  game->random.Seed(randomSeed);
  SetStartValues();
  const bool started = LoadDataAndControls();
  // Nobody is left to read the box when the session ended.
  if (!started && !platform::SessionEndPending()) {
    ShowError("%sの起動を\n中止します。", kAppTitleText);
  }
  CheckPositionOnScreen();
  return started;
}

bool ShapeMainWindow() {
  const platform::Rect client = platform::GetClientRect(game->mainWindow);
  const platform::Region region = platform::Region::RoundRect(
      {client.left, client.top, client.left + kMainClientSide + 1, client.top + kMainClientSide + 1},
      kCornerEllipse, kCornerEllipse);
  if (platform::SetWindowRegion(game->mainWindow, region, true) == 0) {
    ShowWarning("ウィンドウ領域の設定に\n失敗しました。");
    return false;
  }
  return true;
}

bool InitSceneAndTimer() {
  EnterMemoryModeIfFinished();
  if (CreateSceneCanvases() == 0) {
    ShowWarning("描画デバイスの設定に\n失敗しました。");
    return false;
  }
  // Optional: without it the scene draws no background.
  static_cast<void>(LoadPetAreaBackground(*loaded, game->mainWindow));
  ShowFirstScene();
  platform::SetTimer(game->mainWindow, kGameTimerId, kGameTickPeriodMs);
  return true;
}

void Shutdown() {
  platform::KillTimer(game->mainWindow, kGameTimerId);
  ReleaseFrameSkin(*loaded);
  ReleaseCharacterData(loaded->characterData);
  platform::PostQuitMessage(0);
}
