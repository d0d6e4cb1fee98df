#pragma once
// The window system's process-wide state, shared by the core's .cpp files.
// Not for game code: the public calls are in Window.h, MessageLoop.h, Timers.h,
// Input.h, Painting.h and ModalDialog.h.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.h"
#include "platform/window/Message.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/Surface.h"

namespace platform {

struct WindowClassRecord {
  std::string name;
  std::uint32_t styles = 0;
  WindowProc proc = nullptr;
};

// A running modal dialog.
struct DialogState {
  WindowProc dialogProc = nullptr;
  bool ended = false;
  std::intptr_t result = 0;
};

struct WindowRecord {
  WindowHandle handle = 0;
  WindowClassRecord windowClass;
  std::string title;
  std::uint32_t style = 0;
  WindowHandle parent = 0;  // child windows only
  WindowHandle owner = 0;   // top-level windows only
  Rect rect;                // screen coordinates for top-level, parent's client for children
  bool visible = false;
  bool enabled = true;
  bool minimised = false;
  bool topMost = false;
  bool needsPaint = false;
  // Top-level windows: the desktop shows none of it though it is shown and
  // not minimised (covered on a desktop without a compositor, unmapped by the
  // window manager). Nothing is presented to it meanwhile.
  bool hiddenByDesktop = false;
  bool destroying = false;       // its destroy message has been or is being sent
  bool dead = false;             // its destroy message returned: the procedure is not called again
  std::optional<Region> region;  // window coordinates
  Surface surface;               // the window's own pixels
  std::vector<WindowHandle> children;  // bottom to top
  std::unique_ptr<DialogState> dialog;

  // Top-level windows: the composed picture and what changed in it since the
  // last composition, in window coordinates. The picture is the backend's
  // when it offers one (composedInto), else the core's own.
  Surface composed;
  Surface* composedInto = nullptr;
  Region changed;
  bool needsCompose = false;

  bool IsChild() const { return parent != 0; }
};

struct TimerRecord {
  WindowHandle window = 0;
  std::uintptr_t id = 0;
  std::int64_t periodMs = 0;
  std::int64_t dueMs = 0;
  std::uint64_t order = 0;  // breaks ties between timers due at the same time
  bool wakesWhileUnseen = true;
};

struct MouseClickMemory {
  WindowHandle window = 0;
  std::int64_t timeMs = -1;
  Point screen;
};

struct DialogTemplateRecord {
  int width = 0;
  int height = 0;
  bool visible = true;
};

// A posted message. Mouse input keeps its screen point so that its client
// position is worked out when it is taken: a window dragged by earlier moves
// of the same batch must not see later ones in stale coordinates.
struct QueuedMessage {
  Message message;
  std::optional<Point> screen;
};

struct WindowSystem {
  std::map<std::string, WindowClassRecord> classes;
  std::map<int, DialogTemplateRecord> dialogTemplates;
  std::map<WindowHandle, std::unique_ptr<WindowRecord>> windows;
  // The same records by handle, null once removed: the loop looks windows
  // up many times a wake-up.
  std::vector<WindowRecord*> byHandle;
  std::vector<WindowHandle> topLevels;  // bottom to top; top-most ones last
  WindowHandle nextHandle = 1;          // never reused, not even after a reset
  std::deque<QueuedMessage> posted;
  std::vector<TimerRecord> timers;
  std::uint64_t nextTimerOrder = 0;
  // Some window may need a paint: false once a look found none, so the
  // loop does not walk every window on every turn.
  bool paintAsked = false;
  WindowHandle capture = 0;
  WindowHandle active = 0;
  std::uintptr_t heldButtons = 0;
  MouseClickMemory lastClick;
};

WindowSystem& System();
// The live record of a window, or null for 0, unknown or destroyed handles.
WindowRecord* FindWindow(WindowHandle window);
bool IsWindowAlive(WindowHandle window);
// Queues mouse input for a window at a screen point.
void PostMouseMessage(WindowHandle window, MessageKind kind, std::uintptr_t wParam, Point screen);
// Calls the window's procedure unless the window is gone.
std::intptr_t CallWindowProc(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                             std::intptr_t lParam);
// The top-level window a window belongs to (itself for a top-level one).
WindowRecord* TopLevelOf(WindowRecord* record);
// The window's top-left corner in screen coordinates.
Point ScreenOrigin(const WindowRecord& record);
// Marks part of a window (window coordinates) as changed for the next composition.
void MarkChanged(WindowRecord& record, Rect area);
void MarkAllChanged(WindowRecord& record);
// What the backend knows of a top-level window, and telling it a new one.
struct TopLevelState;
TopLevelState TopLevelStateOf(const WindowRecord& record);
void NotifyTopLevelChanged(const WindowRecord& record);
// Visible, with every ancestor visible, and its top-level window not minimised.
bool IsShowing(const WindowRecord& record);
// Showing, and its top-level window not hidden by the desktop: its pixels can be seen.
bool IsSeen(const WindowRecord& record);
// The window gets a Paint message when the loop next looks.
void AskForPaint(WindowRecord& record);
// The window and its children paint again, and their picture is composed whole.
void MarkNeedsPaintTree(WindowRecord& record);
// Makes the window's top-level window inactive if it is the active one.
void Deactivate(WindowHandle window);
// Releases the capture if the window or one of its descendants holds it.
void DropCaptureWithin(WindowHandle window);

}  // namespace platform
