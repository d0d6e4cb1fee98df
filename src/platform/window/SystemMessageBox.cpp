/*
 * Opens the backend's message box and turns the message loop until it closes or the quit message
 * comes; both give 1.
 */
#include "platform/window/SystemMessageBox.h"

#include "platform/window/MessageLoop.h"

namespace platform {

int ShowSystemMessageBox(MessageBoxKind kind, std::string_view titleSjis,
                         std::string_view textSjis) {
  Backend& backend = TheBackend();
  int box = backend.OpenMessageBox(kind, titleSjis, textSjis);
  if (box == 0) return 0;
  while (backend.MessageBoxOpen(box)) {
    if (!RunLoopTurn()) break;
  }
  return 1;
}

}  // namespace platform
