/*
 * Keeps the list that maps a window handle to its dialog object, in order of registration. Lookup
 * and removal take the first match from the front and accept a null dialogRecords, while adding
 * and viewing need it set. The view copies captions and texts into strings of its own.
 */
#include "dialogs/OpenDialogs.h"

#include <algorithm>

#include "dialogs/DialogWindow.h"

DialogRecords* dialogRecords = nullptr;

void AddOpenDialog(platform::WindowHandle window, DialogWindow* dialog) {
  // The entry does not own the dialog, which must outlive it: ViewOpenDialogs dereferences the
  // pointer.
  dialogRecords->openDialogs.push_back(OpenDialog{window, dialog});
}

void RemoveOpenDialog(platform::WindowHandle window) {
  if (dialogRecords == nullptr) return;
  auto found = std::find_if(dialogRecords->openDialogs.begin(), dialogRecords->openDialogs.end(),
                            [window](const OpenDialog& d) { return d.window == window; });
  if (found != dialogRecords->openDialogs.end()) dialogRecords->openDialogs.erase(found);
}

DialogWindow* FindOpenDialog(platform::WindowHandle window) {
  if (dialogRecords == nullptr) return nullptr;
  for (const OpenDialog& open : dialogRecords->openDialogs) {
    if (open.window == window) return open.dialog;
  }
  return nullptr;
}

std::vector<OpenDialogView> ViewOpenDialogs() {
  std::vector<OpenDialogView> views;
  for (const OpenDialog& open : dialogRecords->openDialogs) {
    const DialogWindow& dialog = *open.dialog;
    OpenDialogView view;
    view.window = open.window;
    view.caption = dialog.captionText;
    for (const DialogText& text : dialog.texts) {
      // Empty slots are skipped, so filled slots 0 and 2 become entries 0 and 1.
      if (text.text) view.texts.emplace_back(text.text.get());
    }
    for (const DialogButton& button : dialog.buttons) {
      if (button.button) view.buttonClasses.emplace_back(button.className ? button.className : "");
    }
    views.push_back(std::move(view));
  }
  return views;
}
