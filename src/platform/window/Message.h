#pragma once
// Window messages: what a window procedure receives, and the helpers that pack
// and unpack their two integer parameters.
#include <cstdint>

#include "platform/graphics/Geometry.h"

namespace platform {

enum class MessageKind : std::uint32_t {
  Create = 1,             // lParam: const CreateData*
  Destroy,                // parent first, then its children
  Close,                  // default: destroy the window
  Paint,                  // the window's picture must be drawn again
  NonClientPaint,         // sent when the window is shown
  Size,                   // wParam: SizeKind, lParam: PackPoint(width, height)
  Activate,               // wParam: 1 active, 0 inactive; lParam: the other window
  KeyDown,                // wParam: key code (Key below)
  Command,                // wParam: command id, lParam: sender's value
  Timer,                  // wParam: timer id
  MouseMove,              // wParam: MouseFlags held, lParam: PackPoint(x, y) in client
  LeftButtonDown,         // as MouseMove
  LeftButtonUp,           // as MouseMove
  LeftButtonDoubleClick,  // only for classes with kClassDoubleClicks
  SystemCommand,          // wParam: SystemCommand
  InitDialog,             // lParam: the dialog's creation parameter
  EndSession,             // the session ends: keep what matters, nobody can answer
  Quit,                   // ends the message loop; wParam: exit code
};

using WindowProc = std::intptr_t (*)(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                                     std::intptr_t lParam);

struct Message {
  WindowHandle window = 0;  // 0 for the quit message
  MessageKind kind = MessageKind::Quit;
  std::uintptr_t wParam = 0;
  std::intptr_t lParam = 0;
};

// What the create message's lParam points to. createParam comes first, as the
// controls read it through the first field.
struct CreateData {
  void* createParam = nullptr;
  WindowHandle parent = 0;
  Rect rect;
};

// Held buttons and keys in a mouse message's wParam. All far below the game's
// command ids, which it also sends as mouse-move wParams.
namespace mouse {
constexpr std::uintptr_t kLeftHeld = 0x01;
constexpr std::uintptr_t kRightHeld = 0x02;
constexpr std::uintptr_t kShiftHeld = 0x04;
constexpr std::uintptr_t kControlHeld = 0x08;
constexpr std::uintptr_t kMiddleHeld = 0x10;
}  // namespace mouse

enum class SystemCommand : std::uintptr_t { Minimise = 1, Restore = 2, Close = 3 };

namespace size {
constexpr std::uintptr_t kRestored = 0;
constexpr std::uintptr_t kMinimised = 1;
}  // namespace size

// Key codes: printable keys are their upper-case ASCII code.
namespace key {
constexpr std::uintptr_t kBackspace = 8;
constexpr std::uintptr_t kTab = 9;
constexpr std::uintptr_t kReturn = 13;
constexpr std::uintptr_t kEscape = 27;
constexpr std::uintptr_t kSpace = 32;
constexpr std::uintptr_t kLeft = 0x100;
constexpr std::uintptr_t kUp = 0x101;
constexpr std::uintptr_t kRight = 0x102;
constexpr std::uintptr_t kDown = 0x103;
}  // namespace key

// Command ids the dialogs' default processing sends for Return and Escape.
constexpr std::uintptr_t kCommandOk = 1;
constexpr std::uintptr_t kCommandCancel = 2;

// x in the low 16 bits, y in the high 16 bits, each as 16-bit two's complement.
constexpr std::intptr_t PackPoint(int x, int y) {
  return static_cast<std::intptr_t>((static_cast<std::uint32_t>(x) & 0xFFFFu) |
                                    ((static_cast<std::uint32_t>(y) & 0xFFFFu) << 16));
}
constexpr int LowWord(std::intptr_t v) { return static_cast<int>(v & 0xFFFF); }
constexpr int HighWord(std::intptr_t v) { return static_cast<int>((v >> 16) & 0xFFFF); }
constexpr int SignedLowWord(std::intptr_t v) { return static_cast<std::int16_t>(v & 0xFFFF); }
constexpr int SignedHighWord(std::intptr_t v) {
  return static_cast<std::int16_t>((v >> 16) & 0xFFFF);
}

}  // namespace platform
