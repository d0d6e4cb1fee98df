// Saving, restoring, the screen check of a restored position, and the exit
// sequence.
#include <gtest/gtest.h>

#include "DumpReading.h"
#include "RestoredPet.h"

namespace {

TEST(SaveAndRestore, SavedGameRestartsFromTheSaveWithoutGreeting) {
  // The folder outlives both sessions. The inner block ends the first one before the second
  // starts, since a second copy on a folder in use ends at once.
  DataFolder folder;
  {
    SimSession sim(folder.Path());
    sim.Send("click BtnOKWnd");
    sim.Send("click BtnTrainWnd");
    sim.Send(Ticks(3));
    sim.Send("click BtnSaveWnd");
    const nlohmann::json confirmed = sim.Dump();
    EXPECT_EQ(TopDialogText(confirmed), "セーブしました。");
    sim.Send("click BtnOKWnd");
    sim.Send("quit");
    EXPECT_EQ(sim.Finish(), 0);
  }
  // Reads the file itself before the restart, so a fault in writing can be told from a fault in
  // restoring.
  const std::optional<SavedGame> saved = folder.ReadSave();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->windowX, 48);
  EXPECT_EQ(saved->windowY, 32);
  EXPECT_EQ(saved->pet.strength, 32);

  SimSession again(folder.Path());
  const nlohmann::json restored = again.Dump();
  EXPECT_EQ(DialogCount(restored), 0);
  EXPECT_EQ(restored["pet"]["loadedFromSave"], 1);
  EXPECT_EQ(restored["pet"]["strength"], 32);
  EXPECT_EQ(restored["pet"]["stamina"], 80);
  EXPECT_EQ(restored["game"]["currentAnimation"], 9);
  EXPECT_EQ(CareButtonsEnabled(restored), kAllCareEnabled);
  EXPECT_TRUE(restored["window"]["visible"]);
}

TEST(SaveAndRestore, FinishedSaveOpensInMemoryViewing) {
  SavedPet pet;
  pet.form = 7;
  pet.finishedByte = 1;
  RestoredPet run(pet);
  SimSession& sim = *run.sim;
  // This tick counts towards the later total: 1 + 74 gives the tick count of 75 expected below,
  // past tick 70 where the replays begin.
  sim.Send(Ticks(1));
  const nlohmann::json viewing = sim.Dump();
  EXPECT_EQ(DialogCount(viewing), 0);
  EXPECT_EQ(viewing["game"]["memoryMode"], 1);
  EXPECT_EQ(viewing["pet"]["clockRunning"], 0);
  EXPECT_EQ(viewing["pet"]["form"], 7);
  EXPECT_EQ(viewing["game"]["currentAnimation"], 9);
  EXPECT_EQ(CareButtonsEnabled(viewing), kAllCareDisabled);
  const std::string caption = viewing["caption"]["text"];
  EXPECT_EQ(caption.find("日目"), std::string::npos) << caption;

  // From tick 70 of the hour the idle pet replays one of its animations.
  sim.Send(Ticks(74));
  const nlohmann::json replay = sim.Dump();
  EXPECT_EQ(replay["pet"]["tickCount"], 75);
  const int replayed = replay["game"]["currentAnimation"];
  // The test does not fix which animation is replayed. It accepts seven of them and leaves out 4
  // and also 9, the one the viewing starts in, so staying idle fails.
  EXPECT_TRUE(replayed == 1 || replayed == 2 || replayed == 3 || replayed == 5 || replayed == 6 ||
              replayed == 7 || replayed == 8)
      << replayed;

  // The hours still turn; the days do not.
  sim.Send(Ticks(225 * 31));
  const nlohmann::json later = sim.Dump();
  EXPECT_EQ(later["pet"]["day"], 0);
  EXPECT_EQ(later["pet"]["hour"], 1);
}

// A position in the save file and the place where the window must then open.
struct SavedPlace {
  int x;
  int y;
  int expectedX;
  int expectedY;
};

// The virtual screen is 1024 by 768 and the window 200 by 200.
TEST(SaveAndRestore, SavedPositionNotWhollyOnTheScreenFallsBackToTheDefault) {
  // The largest position that fits is 1024 - 200 = 824 by 768 - 200 = 568. At x = 825 the right
  // edge would be 1025, one pixel too far, and at y = -1 the top is one pixel off. (1023, 767)
  // shows a single pixel, which is not enough.
  const SavedPlace places[] = {{1024, 10, 48, 32},   {10, 768, 48, 32}, {1023, 767, 48, 32},
                               {825, 10, 48, 32},    {-30, 10, 48, 32}, {10, -1, 48, 32},
                               {824, 568, 824, 568}, {0, 0, 0, 0}};
  for (const SavedPlace& place : places) {
    SavedGame game;
    game.windowX = place.x;
    game.windowY = place.y;
    RestoredPet run(game);
    const nlohmann::json dump = run.sim->Dump();
    EXPECT_EQ(dump["window"]["x"], place.expectedX) << place.x << "," << place.y;
    EXPECT_EQ(dump["window"]["y"], place.expectedY) << place.x << "," << place.y;
  }
}

// The flag has to reach two places: the window's own state and the look of the button that toggles
// it.
TEST(SaveAndRestore, PinnedSaveOpensTopMostWithThePinPressed) {
  SavedGame game;
  game.stayOnTop = 1;
  RestoredPet run(game);
  const nlohmann::json dump = run.sim->Dump();
  EXPECT_TRUE(dump["window"]["topMost"]);
  EXPECT_TRUE(dump["buttons"]["BtnTopMostWnd"]["toggled"]);
}

// A button of the exit question and whether a save file must exist afterwards.
struct ExitAnswer {
  const char* button;
  bool saves;
};

TEST(Exit, AsksWhetherToSaveWithTheWindowHiddenThenEnds) {
  for (const ExitAnswer answer : {ExitAnswer{"BtnYesWnd", true}, ExitAnswer{"BtnNoWnd", false}}) {
    SavedPet pet;
    pet.brains = 44;
    RestoredPet run(pet);
    SimSession& sim = *run.sim;
    // Getting the 44 back proves that the save has been read, so the file can now be removed. From
    // then on, a file in the folder can only come from the answer to the exit question.
    ASSERT_EQ(sim.Dump()["pet"]["brains"], 44);
    run.folder.Remove("SaveData.dat");  // the pet was read; the file goes
    sim.Send("click BtnExitWnd");
    const nlohmann::json asked = sim.Dump();
    EXPECT_EQ(TopDialogText(asked), "終了する前にセーブしますか？");
    EXPECT_FALSE(asked["window"]["visible"]);
    const int tick = asked["pet"]["tickCount"];
    sim.Send(Ticks(10));
    EXPECT_EQ(sim.Dump()["pet"]["tickCount"], tick) << "no tick while it asks";

    sim.Send(std::string("click ") + answer.button);
    const nlohmann::json ended = sim.Dump();
    EXPECT_EQ(ended["exited"], true) << answer.button;
    EXPECT_EQ(ended["exitCode"], 0);
    // Waits until the process is gone, so the folder is looked at only after the last write to it.
    EXPECT_EQ(sim.Finish(), 0);
    const std::optional<SavedGame> saved = run.folder.ReadSave();
    EXPECT_EQ(saved.has_value(), answer.saves) << answer.button;
    // After the answer no there is no save to look into; after yes the file must hold this pet's
    // value of 44.
    if (saved) {
      EXPECT_EQ(saved->pet.brains, 44);
    }
  }
}

}  // namespace
