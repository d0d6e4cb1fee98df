#pragma once
// The system's own message box: a title, Shift-JIS text (line feeds break
// lines), one OK button, no owner. It runs its own nested loop, so timers keep
// ticking while it is open.
#include <string_view>

#include "platform/window/Backend.h"

namespace platform {

// Returns 1 once the box is closed; 0 when none could be shown, in which case
// the caller goes on as if it had been closed.
int ShowSystemMessageBox(MessageBoxKind kind, std::string_view titleSjis,
                         std::string_view textSjis);

}  // namespace platform
