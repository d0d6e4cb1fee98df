// What the desktop around the program asks of it: its close button, the end
// of the session, and a second start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "DumpReading.h"
#include "RestoredPet.h"

namespace {

TEST(DesktopClose, AsksTheExitQuestionAndSavesOnYes) {
  SavedPet pet;
  // Differs from the fresh pet's 30, so the value found at the end can only come from this pet.
  pet.brains = 44;
  RestoredPet run(pet);
  SimSession& sim = *run.sim;
  ASSERT_EQ(sim.Dump()["pet"]["brains"], 44);
  // With the old file gone, the save read at the end must have been written after the answer yes.
  // The dump above has to come first, as it shows that the pet was loaded.
  run.folder.Remove("SaveData.dat");  // the pet was read; the file goes
  sim.Send("close");
  const nlohmann::json asked = sim.Dump();
  EXPECT_FALSE(asked["exited"]) << "a close is no quit";
  EXPECT_EQ(TopDialogText(asked), "終了する前にセーブしますか？");
  // The main window is hidden while the question is open.
  EXPECT_FALSE(asked["window"]["visible"]);
  sim.Send("close");
  EXPECT_EQ(DialogCount(sim.Dump()), 1) << "a second close while it asks changes nothing";
  // The yes both saves and ends the run with 0.
  sim.Send("click BtnYesWnd");
  EXPECT_EQ(sim.Dump()["exitCode"], 0);
  EXPECT_EQ(sim.Finish(), 0);
  const std::optional<SavedGame> saved = run.folder.ReadSave();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->pet.brains, 44);
}

// The session ends with and without a dialog open: the state as it stands is
// saved without a word, and the run ends with 0.
struct EndingMoment {
  // The name labels failures, the commands in before bring the program to the moment, and
  // dialogsOpen checks that they did.
  const char* name;
  std::vector<std::string> before;
  int dialogsOpen;
};

TEST(SessionEnd, SavesSilentlyWhateverIsOpenAndTheNextStartResumes) {
  const EndingMoment moments[] = {
      {"playing", {"tick 3"}, 0},
      {"exit question", {"click BtnExitWnd"}, 1},
      {"status screen", {"click BtnInfoWnd"}, 1},
  };
  for (const EndingMoment& moment : moments) {
    SavedPet pet;
    pet.brains = 31;
    // Every moment gets its own folder and its own run, since ending the session ends the program.
    RestoredPet run(pet);
    SimSession& sim = *run.sim;
    ASSERT_EQ(sim.Dump()["pet"]["brains"], 31);
    run.folder.Remove("SaveData.dat");
    // Studying changes the pet after loading, so a save of the state as first read would be
    // noticed.
    sim.Send("click BtnStudyWnd");
    for (const std::string& line : moment.before) sim.Send(line);
    // Taken right before the end, so the saved value is compared with the state as it stood and
    // not with a fixed number.
    const nlohmann::json before = sim.Dump();
    ASSERT_EQ(DialogCount(before), moment.dialogsOpen) << moment.name;
    sim.Send("end-session");
    const nlohmann::json ended = sim.Dump();
    EXPECT_TRUE(ended["exited"]) << moment.name;
    EXPECT_EQ(ended["exitCode"], 0) << moment.name;
    // A message box here could hold up the end of the session.
    EXPECT_TRUE(ended["messageBoxes"].empty()) << moment.name;
    EXPECT_EQ(sim.Finish(), 0) << moment.name;
    const std::optional<SavedGame> saved = run.folder.ReadSave();
    ASSERT_TRUE(saved.has_value()) << moment.name;
    EXPECT_EQ(saved->pet.brains, before["pet"]["brains"]) << moment.name;
    EXPECT_GT(saved->pet.brains, 31) << moment.name << ": the study counts";
  }
}

// No game has begun while the greeting is up: the save stays as it was, and
// the next start greets again.
TEST(SessionEnd, DuringTheGreetingNothingIsSavedAndTheNextStartGreetsAgain) {
  DataFolder folder;
  {
    SimSession sim(folder.Path());
    ASSERT_EQ(DialogCount(sim.Dump()), 1) << "the greeting";
    sim.Send("end-session");
    EXPECT_EQ(sim.Dump()["exitCode"], 0);
    EXPECT_EQ(sim.Finish(), 0);
  }
  EXPECT_FALSE(folder.ReadSave().has_value());
  SimSession again(folder.Path());
  const nlohmann::json greeted = again.Dump();
  EXPECT_EQ(DialogCount(greeted), 1);
  EXPECT_EQ(greeted["pet"]["loadedFromSave"], 0);
}

// Nobody can read a box then: one line on standard error names the file and
// the reason, the exit status is not 0, and the old save stays as it was.
TEST(SessionEnd, AnUnwritableSaveIsToldOnStandardErrorAndInTheExitStatus) {
  SavedPet pet;
  pet.brains = 44;
  RestoredPet run(pet);
  run.sim->Send("click BtnStudyWnd");
  run.sim->Dump();
  std::filesystem::permissions(run.folder.Path() + "/SaveData.dat",
                               std::filesystem::perms::owner_read);
  run.sim->Send("end-session");
  const nlohmann::json ended = run.sim->Dump();
  EXPECT_TRUE(ended["messageBoxes"].empty());
  EXPECT_EQ(ended["exitCode"], 1);
  EXPECT_EQ(run.sim->Finish(), 0);
  const std::string errors = run.sim->Errors();
  EXPECT_NE(errors.find("/SaveData.dat: Permission denied\n"), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  ASSERT_TRUE(run.folder.ReadSave().has_value());
  EXPECT_EQ(run.folder.ReadSave()->pet.brains, 44);
}

TEST(SecondStart, BringsAMinimisedPetBackAndLeavesTheFirstRunning) {
  SavedPet pet;
  RestoredPet run(pet);
  SimSession& sim = *run.sim;
  sim.Send("minimise");
  ASSERT_TRUE(sim.Dump()["window"]["minimised"]);
  // The second start must hand over to the running program, which restores and activates its
  // window instead of ending.
  sim.Send("second-start");
  const nlohmann::json forward = sim.Dump();
  EXPECT_FALSE(forward["exited"]);
  EXPECT_FALSE(forward["window"]["minimised"]);
  EXPECT_TRUE(forward["window"]["visible"]);
  EXPECT_TRUE(forward["window"]["active"]);
  // One tick must add exactly one to the pet's clock, which shows that the first program still
  // runs at its normal pace.
  sim.Send("tick 1");
  EXPECT_EQ(sim.Dump()["pet"]["tickCount"], forward["pet"]["tickCount"].get<int>() + 1)
      << "the first copy runs on";
}

}  // namespace
