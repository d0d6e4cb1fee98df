// A session-end signal that arrives while start-up loads: the load stops at
// its next step, shows nothing, and leaves the save as it was.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DataFolder.h"
#include "app/Game.h"
#include "app/ProgramEntry.h"
#include "game/GameState.h"
#include "platform/system/InstanceLock.h"
#include "platform/window/MessageLoop.h"
#include "platform/system/SessionEnd.h"
#include "platform/window/Window.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(SignalDuringLoad, StopsTheStartUpWithoutABoxOrASave) {
  DataFolder folder;
  SavedGame saved;
  saved.pet.brains = 77;
  folder.WriteSave(saved);
  const std::string save = folder.Path() + "/SaveData.dat";
  const std::string before = ReadBytes(save);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());

  platform::HeadlessBackend desktop;
  desktop.WhenIdle([] { platform::PostQuitMessage(0); });
  // The signal is caught and waits in its pipe, as one that comes mid-load.
  ASSERT_EQ(platform::CatchSessionEndSignals(), 1);
  std::raise(SIGTERM);
  int exitCode = -1;
  {
    Game running;
    ProgramOptions options;
    options.randomSeed = 1;
    exitCode = RunProgram(running, options);
    EXPECT_FALSE(platform::IsWindowVisible(running.gameState.mainWindow));
  }
  platform::ResetSessionEnd();
  platform::ResetWindowSystem();
  platform::ReleaseInstanceLocks();
  std::filesystem::current_path(previous);

  EXPECT_EQ(exitCode, 0);
  EXPECT_TRUE(desktop.MessageBoxes().empty()) << desktop.MessageBoxes().front().text;
  EXPECT_EQ(ReadBytes(save), before);
}

}  // namespace
