#include "app/ProgramEntry.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/Game.h"
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "data/DataFolders.h"
#include "data/ErrorReport.h"
#include "data/LoadedData.h"
#include "game/GameState.h"
#include "game/LocalClock.h"
#include "platform/core/InstanceLock.h"
#include "platform/core/InstanceSocket.h"
#include "platform/core/MessageLoop.h"
#include "platform/core/PngFile.h"
#include "platform/core/SessionEnd.h"
#include "platform/core/ShiftJis.h"
#include "platform/core/Surface.h"
#include "platform/core/Timers.h"
#include "platform/core/Window.h"

namespace {

constexpr const char* kInstanceLockName = "PomuRikaInst";
constexpr int kClientSide = 200;
constexpr const char* kWindowIconFile = "WindowIcon.png";
constexpr int kLockFailedExitCode = 1;
constexpr const char* kLockFailedText =
    "二重起動を防ぐロックファイルを\n開けません。\n\n%s\n(%s)\n\n%sを起動できません。";

// The exit code when this copy must not run. A second copy leaves without a
// word once it has knocked on the first; a lock that cannot be had at
// all is reported, so that it does not pass for a second copy.
std::optional<int> RefusedByInstanceLock() {
  const platform::InstanceLockResult lock = platform::AcquireInstanceLock(kInstanceLockName);
  if (lock.outcome == platform::LockOutcome::Taken) {
    platform::ListenForSecondCopies(lock.path, BringMainWindowForward);
    return std::nullopt;
  }
  // A start from the menu must visibly do something: the running copy is
  // asked to come forward before this one leaves.
  if (lock.outcome == platform::LockOutcome::HeldElsewhere) {
    platform::KnockOnFirstCopy(lock.path);
    return 0;
  }
  ShowError(platform::Sjis(kLockFailedText), lock.path.c_str(), lock.reason.c_str(), appTitle);
  return kLockFailedExitCode;
}

int CreateMainWindow() {
  game->mainWindow = platform::CreateWindow(kMainWindowClass, appTitle, platform::style::kPopup,
                                            platform::kDefaultPosition, platform::kDefaultPosition,
                                            kClientSide, kClientSide, 0, nullptr);
  return game->mainWindow != 0 ? 1 : 0;
}

// The desktop's picture of the program: the data folder's, else the one
// built into the program. Without either the desktop shows its own, and
// the reason is told.
void SetMainWindowIcon(std::span<const std::uint8_t> builtIn) {
  platform::Surface icon;
  const std::string path = loaded->dataFolders.DataPath(kWindowIconFile);
  if (platform::ReadPngWithAlpha(path, &icon) == 1 ||
      (!builtIn.empty() && platform::ReadPngWithAlpha(builtIn, &icon) == 1)) {
    platform::SetWindowIcon(game->mainWindow, icon);
    return;
  }
  std::fprintf(stderr, "pomuru: no window icon: %s cannot be read and none is built in\n",
               path.c_str());
}

void PlaceAndShowMainWindow() {
  const platform::ZPlace z =
      game->stayOnTop == 1 ? platform::ZPlace::TopMost : platform::ZPlace::Top;
  platform::PlaceWindowAtDesktopOrigin(game->mainWindow, z, {game->windowX, game->windowY});
  platform::ShowWindow(game->mainWindow, platform::ShowCommand::Show);
  platform::UpdateWindow(game->mainWindow);
}

int RunMessageLoop() {
  platform::Message message;
  while (platform::GetMessage(message)) platform::DispatchMessage(message);
  return static_cast<int>(message.wParam);
}

int RunGame(const ProgramOptions& options) {
  if (CreateMainWindow() == 0) return 0;
  SetMainWindowIcon(options.builtInIcon);
  if (StartUp(options.randomSeed.value_or(platform::TickCount())) == 0) {
    Shutdown();
    return 0;
  }
  PlaceAndShowMainWindow();
  return RunMessageLoop();
}

}  // namespace

int RunProgram(Game& /*running*/, const ProgramOptions& options) {
  if (options.clockStartMinute) UseVirtualTimeOfDay(*options.clockStartMinute);
  if (const std::optional<int> refused = RefusedByInstanceLock()) return *refused;
  // A shutdown, a logout or an interrupt saves rather than loses the game.
  platform::CatchSessionEndSignals();
  if (platform::RegisterWindowClass(kMainWindowClass, platform::classStyle::kDoubleClicks,
                                    MainWindowProc) == 0) {
    return 0;
  }
  return RunGame(options);
}

int RunProgram(const ProgramOptions& options) {
  Game running(options.folders);
  const int result = RunProgram(running, options);
  // A window that outlived the loop (a failed start-up) goes while its
  // records still exist.
  if (platform::IsWindow(running.gameState.mainWindow)) {
    platform::DestroyWindow(running.gameState.mainWindow);
  }
  return result;
}
