// pomuru-dialog-shots [OUTPUT_FOLDER [DATA_FOLDER]]
//
// Opens each skinned screen on the headless desktop with the data files of
// DATA_FOLDER (default: the build's data folder) and writes OUTPUT_FOLDER/
// <screen>.png (default: the current folder) of the dialog once it is shown.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Game.h"
#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "dialogs/CollectionScreen.h"
#include "dialogs/CreditsScreen.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/GreetingScreen.h"
#include "dialogs/LetterScreen.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/OpenDialogs.h"
#include "dialogs/StatusScreen.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/window/MessageLoop.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Window.h"
#include "platform/headless/HeadlessBackend.h"
#include "ui/SharedRecords.h"

namespace {

// The name becomes both the picture's file name and the label in error output. show opens the
// screen and returns its result once the screen has ended.
struct Screen {
  const char* name;
  std::function<int()> show;
};

// Writes the top dialog's picture once its loop is idle, then ends it.
bool Shoot(platform::HeadlessBackend& desktop, const Screen& screen, const std::string& folder) {
  std::string path = folder + "/" + screen.name + ".png";
  bool written = false;
  // Queued before show() is called, because show() does not return until the dialog has been
  // closed, and this action is what closes it. With no dialog open it leaves written false, so the
  // screen counts as failed.
  desktop.WhenIdle([&] {
    if (dialogRecords->openDialogs.empty()) return;
    platform::WindowHandle dialog = dialogRecords->openDialogs.back().window;
    written = desktop.WriteWindowPng(dialog, path) == 1;
    // Posted after the picture is taken, and even when writing failed, so that the dialog still
    // ends and show() can return.
    platform::PostMessage(dialog, platform::MessageKind::Command, kDialogOk, 0);
  });
  int result = screen.show();
  // A result of -1 counts as "not shown" only if the action is still waiting, meaning the idle
  // point was never reached. Otherwise the outcome depends on whether the picture was written.
  if (result == -1 && desktop.PendingIdleActions() > 0) {
    std::fprintf(stderr, "%s: not shown\n", screen.name);
    return false;
  }
  if (written) std::printf("%s\n", path.c_str());
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  // Made absolute before chdir below. Started in /work with "shots", the pictures go to
  // /work/shots and not into a folder under the data folder.
  std::string output = std::filesystem::absolute(argc > 1 ? argv[1] : ".").string();
  std::string data = argc > 2 ? argv[2] : POMURU_DATA_DIR;
  std::filesystem::create_directories(output);
  if (chdir(data.c_str()) != 0) {
    std::fprintf(stderr, "cannot enter %s\n", data.c_str());
    return 1;
  }

  platform::HeadlessBackend desktop;
  Game running;
  platform::RegisterWindowClass("ShotsMainWnd", 0, platform::DefaultWindowProc);
  game->mainWindow = platform::CreateWindow("ShotsMainWnd", appTitle,
                                            platform::style::kPopup | platform::style::kVisible, 48,
                                            32, 200, 200, 0, nullptr);
  // The character archive is loaded only if the frame skin was; either failure ends the run before
  // a screen is opened.
  if (!LoadFrameSkin(*loaded, game->mainWindow) || !LoadCharacterArchive(loaded->dataFolders, loaded->characterData)) {
    std::fprintf(stderr, "Frame.pm and Rika.pm are needed in %s\n", data.c_str());
    return 1;
  }
  // Init comes first so that it cannot replace the fixed values set after it, which give the
  // screens the same pet state on each run.
  game->petState.Init();
  game->petState.affection = 75;
  game->petState.announcedForm = 3;

  // The first two screens need arguments, so lambdas wrap them to fit the no-argument show; the
  // others are used directly.
  const std::vector<Screen> screens = {
      {"message", [] { return ShowMessage(platform::Sjis("セーブしました。"), appTitle); }},
      {"question", [] { return AskYesNo(platform::Sjis("始めからやり直しますか？"), appTitle); }},
      {"status", ShowStatusScreen},
      {"collection", ShowCollectionScreen},
      {"greeting", ShowGreeting},
      {"letter", ShowLetter},
      {"credits", ShowCredits},
  };
  int failures = 0;
  // A failed screen adds 1 and the loop goes on, so one failure does not cost the remaining
  // pictures. Two failures still give exit status 1, not 2.
  for (const Screen& screen : screens) failures += Shoot(desktop, screen, output) ? 0 : 1;
  // The window system is reset before the data is released, and the data goes in the reverse order
  // of loading: characters first, then the skin.
  platform::ResetWindowSystem();
  ReleaseCharacterData(loaded->characterData);
  ReleaseFrameSkin(*loaded);
  return failures == 0 ? 0 : 1;
}
