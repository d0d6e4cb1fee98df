// pomuru: the program on the real desktop.
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "app/Autostart.h"
#include "app/ProgramEntry.h"
#include "data/DataFolders.h"
#include "platform/window/Backend.h"
#include "platform/system/StandardOptions.h"
#include "platform/window/Window.h"
#include "platform/x11/CreateDesktopBackend.h"

namespace {

constexpr const char* kHelp =
    "usage: pomuru [--autostart on|off]\n"
    "\n"
    "A desktop virtual pet: raise Rika through one life of 20 in-game days.\n"
    "\n"
    "  --autostart on   start the pet with the desktop session\n"
    "  --autostart off  stop doing so\n"
    "  --help           show this help\n"
    "  --version        show the version\n";

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = platform::AnswerStandardOption(argc, argv, "pomuru", kHelp, stdout)) {
    return *answered;
  }
  // Beside its data files it keeps everything there; installed, it reads its
  // share folder and saves in the user's data folder.
  ProgramOptions options;
  options.folders = ChooseDataFolders(argc > 0 ? argv[0] : nullptr);
  // The one option is for desktop integration and needs no display.
  if (argc > 1) return RunAutostartOption(argc, argv, options.folders, stdout, stderr);
  // A write to a display that has gone must fail, not end the program with
  // SIGPIPE before the session's end has saved the game.
  std::signal(SIGPIPE, SIG_IGN);
  std::string error;
  std::unique_ptr<platform::Backend> desktop = platform::CreateDesktopBackend(&error);
  if (!desktop) {
    std::fprintf(stderr, "pomuru: no desktop to run on: %s\n", error.c_str());
    return 1;
  }
  platform::SetBackend(desktop.get());
  const int exitCode = RunProgram(options);
  // The windows go while the desktop they live on still exists.
  platform::ResetWindowSystem();
  platform::SetBackend(nullptr);
  return exitCode;
}
