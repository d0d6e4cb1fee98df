#include "app/MainWindow.h"

#include <cstdio>
#include <optional>

#include "app/Game.h"
#include "app/GameTick.h"
#include "app/StartUp.h"
#include "director/CommandHandler.h"
#include "game/GameState.h"
#include "pet/CommandIds.h"
#include "platform/window/Input.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Painting.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Window.h"
#include "ui/MainControls.h"
#include "ui/Scene.h"
#include "ui/SkinButton.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"
#include "director/GameSaving.h"

using platform::MessageKind;
using platform::Point;
using platform::WindowHandle;

namespace {

// The hint is cleared when the count falls below zero, so a count of 10 lasts eleven ticks, about
// 2.2 seconds at 200 ms a tick.
constexpr std::int32_t kHintTicks = 10;
// The caption strip in client coordinates, both ends included.
constexpr int kDragLeft = 5;
constexpr int kDragRight = 195;
constexpr int kDragTop = 16;
constexpr int kDragBottom = 36;

MainWindowState& State() { return currentGame->mainWindowState; }

bool InDragArea(int x, int y) {
  return x >= kDragLeft && x <= kDragRight && y >= kDragTop && y <= kDragBottom;
}

void RepaintFromPaintMessage(WindowHandle window) {
  platform::BeginPaint(window);
  RepaintScene();
  platform::EndPaint(window);
}

void OnTimer(WindowHandle window) {
  const platform::Rect rect = platform::GetWindowRect(window);
  const Point cursor = platform::GetCursorPos();
  if (rect.Contains(cursor)) {
    State().cursorOutside = 0;
  } else if (State().cursorOutside == 0) {
    ResetAllButtons();
    State().cursorOutside = 1;
  }
  GameTick();
  if (State().hintVisible == 1) {
    --State().hintCountdown;
    if (State().hintCountdown < 0) {
      ui->mainCaptionStrip.ClearHint();
      State().hintCountdown = 0;
    }
  }
}

// The pointer's own place, not the message's: a button's hover notice comes
// in the button's coordinates, and a move queued before the window moved is
// out of date. Either would make the window jump.
void DragWindow(WindowHandle window) {
  const Point screen = platform::GetCursorPos();
  const int left = screen.x - State().dragOffsetX;
  const int top = screen.y - State().dragOffsetY;
  platform::PlaceWindow(window, platform::ZPlace::Keep, left, top, 0, 0, platform::place::kNoSize);
}

void ShowOrClearHint(std::uintptr_t wParam) {
  if (const char* hint = HintText(wParam)) {
    ui->mainCaptionStrip.ShowHint(hint, TextMotion::Wobbling);
    State().hintVisible = 1;
    State().hintCountdown = kHintTicks;
  } else if (State().hintVisible == 1) {
    ui->mainCaptionStrip.ClearHint();
    State().hintVisible = 0;
  }
}

void OnMouseMove(WindowHandle window, std::uintptr_t wParam) {
  ResetAllButtons();
  // The window holds the capture only after a press in the drag area, so the capture itself serves
  // as the sign that a drag is on.
  if (platform::GetCapture() == window) DragWindow(window);
  ShowOrClearHint(wParam);
}

void OnLeftButtonDown(WindowHandle window, std::intptr_t lParam) {
  const int x = platform::LowWord(lParam);
  const int y = platform::HighWord(lParam);
  if (!InDragArea(x, y)) return;
  platform::SetCapture(window);
  State().dragOffsetX = x;
  State().dragOffsetY = y;
}

void OnKeyDown(WindowHandle window, std::uintptr_t key) {
  if (key != platform::key::kSpace) return;
  // Handle has no case for this system command, so the default procedure carries out the
  // minimising once the posted message arrives.
  platform::PostMessage(window, MessageKind::SystemCommand,
                        static_cast<std::uintptr_t>(platform::SystemCommand::Minimise), 0);
}

// Nobody can answer a box now: a save that fails is told on standard error
// and in the exit status. Before start-up is over (the greeting still up) no
// game has begun, and the save there is kept.
void SaveAtSessionEnd() {
  if (State().gameBegun == 0) return;
  if (const std::optional<SaveFailure> failure = SaveRunningGameSilently()) {
    std::fprintf(stderr, "pomuru: the game was not saved: %s: %s\n", failure->path.c_str(),
                 failure->reason.c_str());
    State().sessionSaveFailed = 1;
  }
}

// The desktop's close (Alt+F4, a task bar's menu) is the exit button: the
// question comes first, so no progress goes without being offered a save.
bool IsDesktopClose(MessageKind kind, std::uintptr_t wParam) {
  return kind == MessageKind::SystemCommand &&
         wParam == static_cast<std::uintptr_t>(platform::SystemCommand::Close);
}

void Handle(WindowHandle window, MessageKind kind, std::uintptr_t wParam, std::intptr_t lParam) {
  switch (kind) {
    case MessageKind::EndSession:
      SaveAtSessionEnd();
      break;
    case MessageKind::Destroy:
      Shutdown();
      break;
    case MessageKind::Paint:
      RepaintFromPaintMessage(window);
      break;
    case MessageKind::Size:
    case MessageKind::NonClientPaint:
      RepaintScene();
      break;
    case MessageKind::Activate:
      ui->mainCaptionStrip.SetActive(wParam);
      break;
    case MessageKind::KeyDown:
      OnKeyDown(window, wParam);
      break;
    case MessageKind::Command:
      HandleCommand(wParam, lParam);
      break;
    case MessageKind::Timer:
      OnTimer(window);
      break;
    case MessageKind::MouseMove:
      OnMouseMove(window, wParam);
      break;
    case MessageKind::LeftButtonDown:
      OnLeftButtonDown(window, lParam);
      break;
    case MessageKind::LeftButtonUp:
      if (platform::GetCapture() == window) platform::ReleaseCapture();
      break;
    default:
      break;
  }
}

}  // namespace

const char* HintText(std::uintptr_t wParam) {
  switch (wParam) {
    case kCommandCharm:
      return platform::Sjis("ゆうわくする");
    case kCommandDrink:
      return platform::Sjis("のむ");
    case kCommandPraise:
      return platform::Sjis("ほめる");
    case kCommandStudy:
      return platform::Sjis("おべんきょう");
    case kCommandTrain:
      return platform::Sjis("トレーニング");
    case kCommandStatus:
      return platform::Sjis("情報を見る");
    case kCommandSave:
      return platform::Sjis("セーブする");
    case kCommandStartOver:
      return platform::Sjis("始めからやり直す");
    case kCommandCollection:
      return platform::Sjis("コレクションを見る");
    case kCommandExit:
      return platform::Sjis("終了する");
    case kCommandMinimise:
      return platform::Sjis("最小化する");
    case kCommandStayOnTop:
      return game->stayOnTop == 1 ? platform::Sjis("常駐を解除する")
                                  : platform::Sjis("画面に常駐する");
    case kCommandMainCaption:
      return platform::Sjis("移動する");
    default:
      return nullptr;
  }
}

void BringMainWindowForward(const platform::ActivationRequest& request) {
  // While a dialog runs, it comes forward in the window's place.
  platform::BringWindowForward(game->mainWindow, request);
}

std::intptr_t MainWindowProc(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                             std::intptr_t lParam) {
  // A window that outlives its Game gets default processing.
  if (currentGame == nullptr) return platform::DefaultWindowProc(window, kind, wParam, lParam);
  if (IsDesktopClose(kind, wParam)) {
    HandleCommand(kCommandExit, 0);
    return 0;
  }
  Handle(window, kind, wParam, lParam);
  return platform::DefaultWindowProc(window, kind, wParam, lParam);
}
