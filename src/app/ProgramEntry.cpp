#include "app/ProgramEntry.h"

#include <optional>

#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "data/DataFolders.h"
#include "data/ErrorReport.h"
#include "game/GameState.h"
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
// There are no module handles here; any non-zero value marks the program's.
constexpr std::uint32_t kProgramInstance = 1;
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
  const int width = kClientSide + 2 * platform::GetSystemMetric(platform::Metric::FrameWidth);
  const int height = kClientSide + 2 * platform::GetSystemMetric(platform::Metric::FrameHeight) +
                     platform::GetSystemMetric(platform::Metric::CaptionHeight);
  mainWindow = platform::CreateWindow(kMainWindowClass, appTitle, platform::style::kPopup,
                                      platform::kDefaultPosition, platform::kDefaultPosition, width,
                                      height, 0, nullptr);
  appInstance = kProgramInstance;
  return mainWindow != 0 ? 1 : 0;
}

// The desktop's picture of the program. Without the file (a data folder from
// elsewhere) the desktop keeps its own picture: nothing to report.
void SetMainWindowIcon() {
  platform::Surface icon;
  if (platform::ReadPngWithAlpha(dataFolders.DataPath(kWindowIconFile), &icon) == 1) {
    platform::SetWindowIcon(mainWindow, icon);
  }
}

void PlaceAndShowMainWindow() {
  const platform::ZPlace z = stayOnTop == 1 ? platform::ZPlace::TopMost : platform::ZPlace::Top;
  platform::PlaceWindow(mainWindow, z, windowX, windowY, 0, 0, platform::place::kNoSize);
  platform::ShowWindow(mainWindow, platform::ShowCommand::Show);
  platform::UpdateWindow(mainWindow);
}

int RunMessageLoop() {
  platform::Message message;
  while (platform::GetMessage(message)) platform::DispatchMessage(message);
  return static_cast<int>(message.wParam);
}

}  // namespace

int RunProgram(const ProgramOptions& options) {
  if (const std::optional<int> refused = RefusedByInstanceLock()) return *refused;
  // A shutdown, a logout or an interrupt saves rather than loses the game.
  platform::CatchSessionEndSignals();
  if (platform::RegisterWindowClass(kMainWindowClass, platform::classStyle::kDoubleClicks,
                                    MainWindowProc) == 0) {
    return 0;
  }
  if (CreateMainWindow() == 0) return 0;
  SetMainWindowIcon();
  if (StartUp(options.randomSeed.value_or(platform::TickCount())) == 0) {
    Shutdown();
    return 0;
  }
  PlaceAndShowMainWindow();
  return RunMessageLoop();
}
