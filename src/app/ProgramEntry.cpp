#include "app/ProgramEntry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "app/BuiltInIcon.h"
#include "app/Game.h"
#include "app/MainWindow.h"
#include "app/SecondStart.h"
#include "app/StartUp.h"
#include "data/DataFolders.h"
#include "data/ErrorReport.h"
#include "data/LoadedData.h"
#include "game/GameState.h"
#include "game/LocalClock.h"
#include "platform/window/Backend.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/InstanceSocket.h"
#include "platform/window/MessageLoop.h"
#include "platform/graphics/PngFile.h"
#include "platform/system/SessionEnd.h"
#include "platform/text/ShiftJis.h"
#include "platform/graphics/Surface.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"
#include "ui/SharedRecords.h"

namespace {

constexpr const char* kWindowIconFile = "WindowIcon.png";
constexpr int kLockFailedExitCode = 1;
constexpr char kLockFailedText[] =
    "二重起動を防ぐロックを\nセーブフォルダにかけられません。\n\n%s\n(%s)\n\n%sを起動できません。";

// The folder whose lock makes this copy the one: the save's, whatever the
// environment says. Named in full, as messages show it.
std::string LockedFolder(const DataFolders& folders) {
  const std::string& folder = folders.saveFolder;
  std::error_code unknown;
  const std::filesystem::path working = std::filesystem::current_path(unknown);
  return folder.empty() && !unknown ? working.string() : folder;
}

// Where this start was made and when: the launcher's click time when its
// startup id carries one, else the desktop's clock now.
platform::ActivationRequest ThisStart() {
  platform::Backend& desktop = platform::TheBackend();
  platform::ActivationRequest request =
      platform::RequestForStart(desktop.DisplayName(), std::getenv("DESKTOP_STARTUP_ID"));
  if (!request.userTime) request.userTime = desktop.ServerTimeNow();
  return request;
}

// The exit code when this copy must not run. A second start hands over to the
// copy that runs and tells its user what became of it; a lock that cannot be
// had at all is reported, so that it does not pass for a second copy.
std::optional<int> RefusedByInstanceLock(const DataFolders& folders) {
  // The folder must be there to be locked; a save needs it anyway. Without
  // it the lock below fails and says so.
  static_cast<void>(MakeSaveFolder(folders));
  const platform::InstanceLockResult lock = platform::AcquireInstanceLock(LockedFolder(folders));
  if (lock.outcome == platform::LockOutcome::Taken) {
    const std::string ownDisplay = platform::TheBackend().DisplayName();
    platform::ListenForSecondCopies(lock.path, [ownDisplay](const auto& request) {
      return AnswerSecondStart(ownDisplay, request);
    });
    return std::nullopt;
  }
  if (lock.outcome == platform::LockOutcome::HeldElsewhere) {
    return HandOverToRunningCopy(lock.path, ThisStart(), stderr);
  }
  ShowError(kLockFailedText, lock.path.c_str(), lock.reason.c_str(), kAppTitleText);
  return kLockFailedExitCode;
}

bool CreateMainWindow(GameState& state) {
  state.mainWindow = platform::CreateWindow(kMainWindowClass, appTitle, platform::style::kPopup,
                                            platform::kDefaultPosition, platform::kDefaultPosition,
                                            kMainClientSide, kMainClientSide, 0, nullptr);
  return state.mainWindow != 0;
}

// The desktop's picture of the program: the data folder's, else the one
// built into the program. Without either the desktop shows its own, and
// the reason is told.
void SetMainWindowIcon(const Game& running) {
  const std::span<const std::uint8_t> builtIn(kWindowIconPng, kWindowIconPngSize);
  platform::Surface icon;
  const std::string path = running.loadedData.dataFolders.DataPath(kWindowIconFile);
  if (platform::ReadPngWithAlpha(path, &icon) == 1 ||
      platform::ReadPngWithAlpha(builtIn, &icon) == 1) {
    platform::SetWindowIcon(running.gameState.mainWindow, icon);
    return;
  }
  std::fprintf(stderr, "pomuru: no window icon: neither %s nor the built-in one reads\n",
               path.c_str());
}

void PlaceAndShowMainWindow(const GameState& state) {
  const platform::ZPlace z =
      state.stayOnTop == 1 ? platform::ZPlace::TopMost : platform::ZPlace::Top;
  platform::PlaceWindowAtDesktopOrigin(state.mainWindow, z, {state.windowX, state.windowY});
  platform::ShowWindow(state.mainWindow, platform::ShowCommand::Show);
  platform::UpdateWindow(state.mainWindow);
}

int RunMessageLoop() {
  platform::Message message;
  while (platform::GetMessage(message)) platform::DispatchMessage(message);
  return static_cast<int>(message.wParam);
}

int RunGame(Game& running, const ProgramOptions& options) {
  if (!CreateMainWindow(running.gameState)) return 0;
  SetMainWindowIcon(running);
  // Start-up and the window procedures reach the running Game's records
  // through the shared pointers, which the Game points at itself.
  if (!StartUp(options.randomSeed.value_or(platform::TickCount()))) {
    Shutdown();
    return 0;
  }
  running.mainWindowState.gameBegun = 1;
  PlaceAndShowMainWindow(running.gameState);
  const int exitCode = RunMessageLoop();
  return running.mainWindowState.sessionSaveFailed == 1 ? kSessionSaveFailedExitCode : exitCode;
}

}  // namespace

int RunProgram(Game& running, const ProgramOptions& options) {
  running.gameState.virtualStartMinute = options.clockStartMinute;
  if (const std::optional<int> refused = RefusedByInstanceLock(running.loadedData.dataFolders)) {
    return *refused;
  }
  // A shutdown, a logout or an interrupt saves rather than loses the game.
  platform::CatchSessionEndSignals();
  const bool registered =
      platform::RegisterWindowClass(kMainWindowClass, platform::classStyle::kDoubleClicks,
                                    MainWindowProc) != 0;
  const int exitCode = registered ? RunGame(running, options) : 0;
  platform::StopListeningForSecondCopies();
  return exitCode;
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
