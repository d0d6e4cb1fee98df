// pomuru-sim: the program on a virtual screen and a virtual clock, driven by
// a script; see Simulator.h and SimOptions.h.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "ScriptReader.h"
#include "SimOptions.h"
#include "Simulator.h"
#include "app/ProgramEntry.h"
#include "platform/system/StandardOptions.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// unique_ptr does not call its deleter for a null pointer, so fclose is never given null when no
// script was opened.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

int main(int argc, char** argv) {
  // A standard option that was answered ends the run here with its own status, before the
  // simulator's options are parsed.
  if (const auto answered =
          platform::AnswerStandardOption(argc, argv, "pomuru-sim", SimHelp(), stdout)) {
    return *answered;
  }
  const std::optional<SimOptions> options = ParseSimOptions(argc, argv);
  if (!options) return 2;
  // Must be read before the data folder becomes the current one below; afterwards the user's
  // folder would be lost.
  const std::string startFolder = std::filesystem::current_path().string();

  // Opened before the folder change so that a relative script path is resolved from where the user
  // started. Without a script path the pointer stays null and is passed to ScriptReader like that.
  // Declared ahead of script and simulator, the file is closed after both are destroyed.
  std::unique_ptr<std::FILE, FileCloser> scriptFile;
  if (options->scriptPath) {
    scriptFile.reset(std::fopen(options->scriptPath->c_str(), "re"));
    if (!scriptFile) {
      std::fprintf(stderr, "pomuru-sim: cannot read %s\n", options->scriptPath->c_str());
      return 2;
    }
  }
  std::error_code error;
  // The error_code form reports a failure here instead of throwing, so it ends with status 2 like
  // the other start failures.
  std::filesystem::current_path(options->dataFolder, error);
  if (error) {
    std::fprintf(stderr, "pomuru-sim: cannot enter %s\n", options->dataFolder.c_str());
    return 2;
  }
  platform::HeadlessBackend backend;
  backend.SetScreenSize(options->screenWidth, options->screenHeight);
  ScriptReader script(scriptFile.get());
  Simulator simulator(backend, script, startFolder);
  ProgramOptions program;
  program.randomSeed = options->seed;
  program.clockStartMinute = options->clockMinute;
  return simulator.Run(program);
}
