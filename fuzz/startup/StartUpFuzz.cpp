// Any bytes as the save file, through the whole start-up on the headless
// desktop and a few in-game hours after it: no fault, no hang, and the game
// that opens holds only what play could have reached.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Game.h"
#include "app/ProgramEntry.h"
#include "game/GameState.h"
#include "platform/system/InstanceLock.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

constexpr int kPlayedMs = 200 * 10;  // ten ticks: the first runs a farewell that is due
constexpr int kFarthest = 32767;

bool WithinRanges(const GameState& state) {
  const PetState& pet = state.petState;
  return pet.day <= 20 && pet.hour <= 29 && pet.form <= 25 && pet.finished <= 1 &&
         pet.brains <= 100 && pet.strength <= 100 && pet.charm <= 100 && pet.fullness <= 100 &&
         pet.stamina <= 100 && pet.affection <= 100 && pet.mood <= 250 &&
         state.windowX >= -kFarthest && state.windowX <= kFarthest &&
         state.windowY >= -kFarthest && state.windowY <= kFarthest &&
         (state.stayOnTop == 0 || state.stayOnTop == 1);
}

std::string workFolder;

void RemoveWorkFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(workFolder, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A folder of our own with the default data files: the save goes there.
  char pattern[] = "/tmp/pomuru-fuzz-startup-XXXXXX";
  const char* folder = mkdtemp(pattern);
  if (folder == nullptr) std::abort();
  workFolder = folder;
  std::atexit(RemoveWorkFolder);
  for (const char* name : {"Rika.pm", "Frame.pm", "Button.pm", "Back.bmp"}) {
    std::filesystem::copy_file(std::filesystem::path(POMURU_DATA_DIR) / name,
                               std::filesystem::path(folder) / name);
  }
  std::filesystem::current_path(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream("SaveData.dat", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  bool kept = true;
  {
    platform::HeadlessBackend desktop;
    // Whatever opens (the greeting, a farewell box) waits while time passes;
    // then the run ends.
    desktop.WhenIdle([&desktop] { desktop.LetTimePass(kPlayedMs); });
    desktop.WhenIdle([] { platform::PostQuitMessage(0); });
    Game running;
    ProgramOptions options;
    options.randomSeed = 1;
    RunProgram(running, options);
    kept = WithinRanges(running.gameState);
    platform::ResetWindowSystem();
    platform::ReleaseInstanceLocks();
  }
  if (!kept) __builtin_trap();
  return 0;
}
