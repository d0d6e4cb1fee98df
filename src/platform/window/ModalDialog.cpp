/*
 * Runs popups modally on the shared message loop. RunDialog creates the window, attaches a
 * DialogState to its record and turns the loop until that state is marked ended, the window is
 * gone or the quit message comes. Once the state is attached, DialogClassProc offers messages to
 * the caller's procedure first and falls back on default handling, which turns Return, Escape and
 * Close into Command messages that close nothing by themselves. EndDialog only marks the state, so
 * the window outlives that call and RunDialog destroys it after reading the result.
 */
#include "platform/window/ModalDialog.h"

#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"
#include "platform/window/WindowSystem.h"

namespace platform {
namespace {

constexpr const char* kDialogClass = "platform.Dialog";

std::intptr_t DefaultDialogProc(WindowHandle dialog, MessageKind kind, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  // The commands go through SendMessage, so they come back to DialogClassProc and the dialog's own
  // procedure can act on them.
  switch (kind) {
    case MessageKind::KeyDown:
      if (wParam == key::kReturn) SendMessage(dialog, MessageKind::Command, kCommandOk, 0);
      if (wParam == key::kEscape) SendMessage(dialog, MessageKind::Command, kCommandCancel, 0);
      return 0;
    case MessageKind::Close:
      SendMessage(dialog, MessageKind::Command, kCommandCancel, 0);
      return 0;
    default:
      return DefaultWindowProc(dialog, kind, wParam, lParam);
  }
}

// The class procedure of every dialog: the dialog's own procedure first.
std::intptr_t DialogClassProc(WindowHandle dialog, MessageKind kind, std::uintptr_t wParam,
                              std::intptr_t lParam) {
  WindowRecord* record = FindWindow(dialog);
  if (record != nullptr && record->dialog && record->dialog->dialogProc != nullptr) {
    std::intptr_t handled = record->dialog->dialogProc(dialog, kind, wParam, lParam);
    if (handled != 0) return handled;
  }
  return DefaultDialogProc(dialog, kind, wParam, lParam);
}

bool IsRunning(WindowHandle dialog) {
  WindowRecord* record = FindWindow(dialog);
  return record != nullptr && record->dialog && !record->dialog->ended;
}

// Disables the owner for the dialog's life; an owner already disabled (by an
// outer dialog) stays as the outer dialog left it.
class OwnerDisabler {
 public:
  explicit OwnerDisabler(WindowHandle owner) : owner_(owner), wasEnabled_(IsWindowEnabled(owner)) {
    if (wasEnabled_) EnableWindow(owner_, false);
  }
  ~OwnerDisabler() {
    if (wasEnabled_) EnableWindow(owner_, true);
  }
  OwnerDisabler(const OwnerDisabler&) = delete;
  OwnerDisabler& operator=(const OwnerDisabler&) = delete;

 private:
  WindowHandle owner_;
  bool wasEnabled_;
};

}  // namespace

void RegisterDialogTemplate(int templateId, int width, int height, bool visible) {
  System().dialogTemplates[templateId] = DialogTemplateRecord{width, height, visible};
}

std::intptr_t RunDialog(int templateId, WindowHandle owner, WindowProc dialogProc,
                        void* createParam) {
  auto& system = System();
  auto found = system.dialogTemplates.find(templateId);
  if (found == system.dialogTemplates.end() || dialogProc == nullptr) return -1;
  if (owner != 0 && !IsWindow(owner)) return -1;
  DialogTemplateRecord dialogTemplate = found->second;
  // From the second dialog on the class already exists and this call changes nothing.
  RegisterWindowClass(kDialogClass, 0, DialogClassProc);

  WindowHandle dialog =
      CreateWindow(kDialogClass, "", style::kPopup, kDefaultPosition, kDefaultPosition,
                   dialogTemplate.width, dialogTemplate.height, owner, createParam);
  if (dialog == 0) return -1;
  // Create and Size were sent inside CreateWindow, before this state existed, so dialogProc sees
  // neither of them.
  FindWindow(dialog)->dialog = std::make_unique<DialogState>(DialogState{dialogProc, false, 0});

  std::intptr_t result = -1;
  {
    // The block ends before the dialog is destroyed, so the owner is enabled again by the time it
    // is activated.
    OwnerDisabler disabler(owner);
    SendMessage(dialog, MessageKind::InitDialog, 0, reinterpret_cast<std::intptr_t>(createParam));
    // EndDialog may already have been called during InitDialog; then the dialog is not shown here
    // and the loop is skipped, yet its result still counts.
    if (IsRunning(dialog) && dialogTemplate.visible) {
      ShowWindow(dialog, ShowCommand::Show);
      UpdateWindow(dialog);
    }
    while (IsRunning(dialog)) {
      if (!RunLoopTurn()) break;
    }
    // The result stays -1 if the dialog was destroyed while the loop ran; a quit before EndDialog
    // gives the state's initial 0.
    if (WindowRecord* record = FindWindow(dialog)) result = record->dialog->result;
  }
  // The owner comes back before the dialog goes, so it does not flicker.
  if (IsWindowVisible(owner) && GetActiveWindow() == dialog) SetActiveWindow(owner);
  DestroyWindow(dialog);
  return result;
}

int EndDialog(WindowHandle dialog, std::intptr_t result) {
  WindowRecord* record = FindWindow(dialog);
  if (record == nullptr || !record->dialog) return 0;
  record->dialog->ended = true;
  record->dialog->result = result;
  return 1;
}

}  // namespace platform
