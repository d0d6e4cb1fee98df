#pragma once
// The dialogs whose windows exist right now, bottom first. The one dialog
// procedure finds each window's object here, since the object comes with the
// initialisation message only.
#include <string>
#include <vector>

#include "platform/graphics/Geometry.h"

class DialogWindow;

struct OpenDialog {
  platform::WindowHandle window = 0;
  DialogWindow* dialog = nullptr;
};

// The dialogs' records. One lives in the Game, which points `dialogRecords`
// at it.
struct DialogRecords {
  std::vector<OpenDialog> openDialogs;
};

// The dialog records of the running Game; null between games.
extern DialogRecords* dialogRecords;

void AddOpenDialog(platform::WindowHandle window, DialogWindow* dialog);
void RemoveOpenDialog(platform::WindowHandle window);
// The first dialog registered for the window, or null.
DialogWindow* FindOpenDialog(platform::WindowHandle window);

// What a script driver may read of an open dialog. Texts are Shift-JIS.
struct OpenDialogView {
  platform::WindowHandle window = 0;
  std::string caption;                     // empty without a caption strip
  std::vector<std::string> texts;          // in slot order
  std::vector<std::string> buttonClasses;  // in slot order
};

// Every open dialog, bottom first.
std::vector<OpenDialogView> ViewOpenDialogs();
