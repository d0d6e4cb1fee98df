/*
 * Brings up a complete game inside a temporary folder and takes it down again. The constructor
 * copies the data files there and makes it the current folder, because later steps open files by
 * bare name. It then writes a save, creates the window and runs the start-up, stopping at the
 * first that fails and leaving started_ false.
 */
#include "BenchGame.h"

#include <stdlib.h>

#include <filesystem>

#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "data/CharacterArchive.h"
#include "data/FileBytes.h"
#include "data/SaveFile.h"
#include "data/SaveRecord.h"
#include "game/GameState.h"
#include "game/LocalClock.h"
#include "pet/PetState.h"
#include "platform/window/Window.h"
#include "ui/SharedRecords.h"

namespace {

constexpr const char* kDataFiles[] = {"Rika.pm", "Frame.pm", "Button.pm", "Back.bmp"};
constexpr int kClientSide = 200;

// The character id is read from the copied archive so that the save matches it. Nothing is written
// if that archive cannot be read or decoded.
bool WriteFreshSave() {
  std::vector<std::uint8_t> archive;
  std::string error;
  CharacterArchive character;
  if (!ReadFileBytes("Rika.pm", archive, error)) return false;
  if (!DecodeCharacterArchive(archive, character).Ok()) return false;
  PetState fresh;
  fresh.Init();
  SaveRecord record;
  record.characterId = character.characterId;
  record.windowX = 48;
  record.windowY = 32;
  fresh.Pack(record.packedPet);
  return WriteBytesToFile(kSaveFileName, record.Encode(), error) != 0;
}

bool CreateMainWindow() {
  if (!platform::RegisterWindowClass(kMainWindowClass, platform::classStyle::kDoubleClicks,
                                     MainWindowProc)) {
    return false;
  }
  game->mainWindow = platform::CreateWindow(kMainWindowClass, appTitle, platform::style::kPopup, 48,
                                            32, kClientSide, kClientSide, 0, nullptr);
  return game->mainWindow != 0;
}

}  // namespace

BenchGame::BenchGame() {
  // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
  char pattern[] = "/tmp/pomuru-bench-XXXXXX";
  folder_ = mkdtemp(pattern);
  for (const char* name : kDataFiles) {
    std::filesystem::copy_file(std::filesystem::path(POMURU_DATA_DIR) / name,
                               std::filesystem::path(folder_) / name);
  }
  std::filesystem::current_path(folder_);
  // Minute 720, noon, has to be set before StartUp runs.
  game->virtualStartMinute = 12 * 60;
  if (!WriteFreshSave() || !CreateMainWindow() || !StartUp(1)) return;
  platform::ShowWindow(game->mainWindow, platform::ShowCommand::Show);
  backend_.RunUntilIdle();
  started_ = true;
}

BenchGame::~BenchGame() {
  if (started_) platform::DestroyWindow(game->mainWindow);
  backend_.RunUntilIdle();
  // The current folder belongs to the whole process, so it is moved away before the folder is
  // deleted.
  std::filesystem::current_path("/");
  std::filesystem::remove_all(folder_);
}

void BenchGame::HoldOrdinaryDay() {
  game->petState.day = 0;  // the day that ends is day 1: no evolution
  // Ticks can change these values, so the benchmarks reset them before each iteration.
  game->petState.fullness = 60;
  game->petState.affection = 60;
}
