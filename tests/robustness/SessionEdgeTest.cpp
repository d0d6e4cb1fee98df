// The edges of a run: the session ending before a game has begun or with a
// save that cannot be written, a screen smaller than a dialog, and a data
// file that goes while the pet runs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "DataFolder.h"
#include "SimSession.h"

namespace {

// No game has begun while the greeting is up: nothing is saved.
TEST(SessionEdge, EndingDuringTheGreetingSavesNothing) {
  DataFolder folder;
  SimSession sim(folder.Path());
  ASSERT_EQ(sim.Dump()["dialogs"].size(), 1u) << "the greeting";
  sim.Send("end-session");
  EXPECT_EQ(sim.Dump()["exitCode"], 0);
  EXPECT_EQ(sim.Finish(), 0);
  EXPECT_FALSE(folder.Exists("SaveData.dat"));
}

TEST(SessionEdge, AFailedSaveAtTheEndIsToldAndTheOldSaveStays) {
  DataFolder folder;
  SavedGame saved;
  saved.pet.brains = 61;
  folder.WriteSave(saved);
  SimSession sim(folder.Path());
  sim.Send("click BtnTrainWnd");
  ASSERT_EQ(sim.Dump()["pet"]["loadedFromSave"], 1);
  chmod((folder.Path() + "/SaveData.dat").c_str(), 0444);
  sim.Send("end-session");
  EXPECT_EQ(sim.Dump()["exitCode"], 1);
  EXPECT_EQ(sim.Finish(), 0);
  const std::string errors = sim.Errors();
  EXPECT_NE(errors.find(folder.Path() + "/SaveData.dat: Permission denied"), std::string::npos)
      << errors;
  ASSERT_TRUE(folder.ReadSave().has_value());
  EXPECT_EQ(folder.ReadSave()->pet.brains, 61);
}

// A screen smaller than the greeting: its top-left corner, caption and
// start of text stay on screen.
TEST(SessionEdge, ADialogLargerThanTheScreenStartsOnIt) {
  DataFolder folder;
  SimSession sim(folder.Path(), {"--screen", "160x120"});
  const nlohmann::json dump = sim.Dump();
  ASSERT_EQ(dump["dialogs"].size(), 1u);
  const nlohmann::json& greeting = dump["dialogs"][0];
  EXPECT_EQ(greeting["x"], 0) << greeting;
  EXPECT_EQ(greeting["y"], 0) << greeting;
  EXPECT_EQ(sim.Finish(), 0);
}

// Every animation change reads the character archive again: gone, it is
// warned about once, not at each change.
TEST(SessionEdge, ACharacterArchiveGoneWhileRunningIsWarnedAboutOnce) {
  DataFolder folder;
  folder.WriteSave(SavedGame{});
  SimSession sim(folder.Path());
  ASSERT_TRUE(sim.Dump()["messageBoxes"].empty());
  folder.Remove("Rika.pm");
  for (const char* care : {"click BtnTrainWnd", "tick 40", "click BtnStudyWnd", "tick 40",
                           "click BtnCharmWnd", "tick 40"}) {
    sim.Send(care);
  }
  const nlohmann::json boxes = sim.Dump()["messageBoxes"];
  ASSERT_EQ(boxes.size(), 1u) << boxes;
  EXPECT_EQ(boxes[0]["text"].get<std::string>().rfind("ファイル Rika.pm が開けません。", 0), 0u);
  EXPECT_EQ(sim.Finish(), 0);
}

}  // namespace
