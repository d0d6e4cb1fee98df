#pragma once
// Modal dialogs. A dialog is a popup made from a template; RunDialog shows it
// with its own nested message loop, which keeps dispatching every window's
// messages (so timers keep ticking and a further dialog can open on top), and
// returns the value EndDialog gave. The owner is disabled meanwhile.
#include <cstdint>

#include "platform/graphics/Geometry.h"
#include "platform/window/Message.h"

namespace platform {

// A dialog template: the popup's first size (the dialog usually sets its own
// at InitDialog) and whether it is shown once initialised.
void RegisterDialogTemplate(int templateId, int width, int height, bool visible);

// Creates the dialog from the template, sends it InitDialog with lParam =
// createParam and runs it until EndDialog. Returns the end value, or -1 when
// the template is unknown or the dialog cannot be created.
//
// The dialog procedure returns non-zero for a message it handled; for 0 the
// default dialog processing runs: Return sends Command kCommandOk, Escape and
// Close send Command kCommandCancel, the rest is DefaultWindowProc's (a dialog
// is never destroyed by Close).
std::intptr_t RunDialog(int templateId, WindowHandle owner, WindowProc dialogProc,
                        void* createParam);
// Ends the dialog's loop with the value; 1, or 0 for a window that is not a
// running dialog.
int EndDialog(WindowHandle dialog, std::intptr_t result);

}  // namespace platform
