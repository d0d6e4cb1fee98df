#include "dialogs/OpenDialogs.h"

#include <algorithm>

#include "dialogs/DialogWindow.h"

std::vector<OpenDialog> openDialogs;

void AddOpenDialog(platform::WindowHandle window, DialogWindow* dialog) {
  openDialogs.push_back(OpenDialog{window, dialog});
}

void RemoveOpenDialog(platform::WindowHandle window) {
  auto found = std::find_if(openDialogs.begin(), openDialogs.end(),
                            [window](const OpenDialog& d) { return d.window == window; });
  if (found != openDialogs.end()) openDialogs.erase(found);
}

DialogWindow* FindOpenDialog(platform::WindowHandle window) {
  for (const OpenDialog& open : openDialogs) {
    if (open.window == window) return open.dialog;
  }
  return nullptr;
}

std::vector<OpenDialogView> ViewOpenDialogs() {
  std::vector<OpenDialogView> views;
  for (const OpenDialog& open : openDialogs) {
    const DialogWindow& dialog = *open.dialog;
    OpenDialogView view;
    view.window = open.window;
    view.caption = dialog.captionText;
    for (const DialogText& text : dialog.texts) {
      if (text.text) view.texts.emplace_back(text.text.get());
    }
    for (const DialogButton& button : dialog.buttons) {
      if (button.button) view.buttonClasses.emplace_back(button.className ? button.className : "");
    }
    views.push_back(std::move(view));
  }
  return views;
}
