// Starting the program: a new game, a second copy, a missing skin, and the
// simulator's own rules for scripts.
#include <gtest/gtest.h>

#include "DataFolder.h"
#include "DumpReading.h"
#include "SimSession.h"

namespace {

TEST(NewGame, GreetsThenPraisesWithLineZeroAndCareButtonsEnabled) {
  DataFolder folder;
  SimSession sim(folder.Path());

  // Read before any command is sent: the greeting has to be open from the start-up alone.
  const nlohmann::json greeting = sim.Dump();
  ASSERT_EQ(DialogCount(greeting), 1);
  EXPECT_NE(TopDialogText(greeting).find("起動していただき"), std::string::npos);
  EXPECT_EQ(greeting["dialogs"][0]["buttons"], nlohmann::json({"BtnOKWnd"}));
  EXPECT_FALSE(greeting["window"]["visible"]) << "the greeting comes before the window shows";

  sim.Send("click BtnOKWnd");
  const nlohmann::json started = sim.Dump();
  EXPECT_EQ(DialogCount(started), 0);
  EXPECT_EQ(started["game"]["currentAnimation"], 5);
  // The countdown still has the full length of the sequence, so closing the greeting started the
  // animation without using up a tick.
  EXPECT_EQ(started["game"]["animationCountdown"], SequenceLength(5));
  EXPECT_EQ(started["balloon"]["line"], 0);
  EXPECT_EQ(CareButtonsEnabled(started), kAllCareEnabled);
  // The whole object is compared, so a missing or an additional key fails the test as well as a
  // wrong value.
  EXPECT_EQ(started["window"], nlohmann::json({{"x", 48},
                                               {"y", 32},
                                               {"visible", true},
                                               {"minimised", false},
                                               {"topMost", false},
                                               {"active", true}}));
  EXPECT_EQ(started["pet"]["loadedFromSave"], 0);
  EXPECT_EQ(started["game"]["collection"], nlohmann::json(std::vector<int>(24, 0)));
  EXPECT_EQ(started["exited"], false);
  EXPECT_TRUE(started["exitCode"].is_null());
}

TEST(NewGame, CaptionClockStartsAtTheGivenTimeAndMovesWithVirtualTime) {
  DataFolder folder;
  SimSession sim(folder.Path(), {"--clock", "09:58"});
  sim.Send("click BtnOKWnd");
  // Lets one tick pass before the caption is read. The clock is still within 09:58 after it.
  sim.Send("tick 1");
  const std::string before = sim.Dump()["caption"]["text"];
  EXPECT_NE(before.find("１日目"), std::string::npos) << before;
  EXPECT_NE(before.find("午前　９時５８分"), std::string::npos) << before;
  // Two minutes in 600 ticks makes five ticks a second. With the single tick before, 601 ticks are
  // 120.2 seconds, which takes 09:58 to 10:00. Single digits are padded with a full-width space in
  // the caption.
  sim.Send("tick 600");  // two minutes
  const std::string after = sim.Dump()["caption"]["text"];
  EXPECT_NE(after.find("午前１０時　０分"), std::string::npos) << after;
}

TEST(NewGame, SecondCopyOnTheSameFolderEndsAtOnceAndTheFirstRunsOn) {
  DataFolder folder;
  SimSession first(folder.Path());
  first.Send("click BtnOKWnd");
  // The reply also proves that the first copy is up and has handled the click, so the second one
  // really starts while the first is running.
  ASSERT_EQ(first.Dump()["exited"], false);

  // Returns only when the second copy has ended; the first stays alive and waits for its next
  // command.
  const SimResult second = RunSimScript(folder.Path(), "dump\n");
  EXPECT_EQ(second.status, 0);
  ASSERT_EQ(second.dumps.size(), 1u);
  EXPECT_EQ(second.dumps[0]["exited"], true);
  EXPECT_EQ(second.dumps[0]["exitCode"], 0);
  EXPECT_TRUE(second.dumps[0]["messageBoxes"].empty());
  EXPECT_TRUE(second.dumps[0]["dialogs"].empty());
  EXPECT_FALSE(second.dumps[0]["window"]["visible"]);

  // Exactly these five ticks must be counted, so the second copy has neither stopped nor advanced
  // the first.
  first.Send("tick 5");
  const nlohmann::json still = first.Dump();
  EXPECT_EQ(still["exited"], false);
  EXPECT_EQ(still["pet"]["tickCount"], 5);
}

TEST(NewGame, MissingFrameSkinWarnsThenShowsTheErrorBoxAndNoWindow) {
  DataFolder folder;
  folder.Remove("Frame.pm");
  const std::string shot = folder.Path() + "/screen.png";
  // The program has already ended when the script begins. The first dump takes the message boxes,
  // the shot must still work, and the second dump checks that the boxes are not listed again.
  const SimResult run = RunSimScript(folder.Path(), "dump\nshot " + shot + "\ndump\n");
  EXPECT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.dumps.size(), 2u);
  const nlohmann::json& dump = run.dumps[0];
  EXPECT_EQ(dump["exited"], true);
  EXPECT_EQ(dump["exitCode"], 0);
  EXPECT_FALSE(dump["window"]["visible"]);
  ASSERT_EQ(dump["messageBoxes"].size(), 2u);
  const std::string warning = dump["messageBoxes"][0]["text"];
  EXPECT_EQ(dump["messageBoxes"][0]["title"], "リカのぽむる 警告");
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // warning begins with the text; more may follow.
  EXPECT_EQ(warning.rfind("ファイル Frame.pm が開けません。", 0), 0u) << warning;
  EXPECT_EQ(dump["messageBoxes"][1]["title"], "リカのぽむる エラー");
  EXPECT_EQ(dump["messageBoxes"][1]["text"], "リカのぽむるの起動を\n中止します。");
  EXPECT_TRUE(run.dumps[1]["messageBoxes"].empty()) << "boxes are reported once";
  EXPECT_TRUE(folder.Exists("screen.png"));
}

// A script with one faulty command, and the text the error output must contain to point at it.
struct ScriptFault {
  const char* script;
  const char* lineNamed;
};

TEST(SimScript, FaultyCommandsEndTheRunWithStatusTwoNamingTheLine) {
  const ScriptFault faults[] = {
      {"click BtnOKWnd\nfly away\n", "line 2"},
      {"# comment\n\nclick BtnOKWnd\ntick many\n", "line 4"},
      {"click BtnOKWnd\nclick BtnYesWnd\n", "line 2"},
      {"click BtnOKWnd\nkey return\n", "line 2"},
      {"click BtnOKWnd\nmove 10\n", "line 2"},
  };
  for (const ScriptFault& fault : faults) {
    // A new folder for each script, so each run is a new game and opens with the greeting that the
    // first click closes.
    DataFolder folder;
    const SimResult run = RunSimScript(folder.Path(), fault.script);
    EXPECT_EQ(run.status, 2) << fault.script;
    EXPECT_NE(run.errors.find(fault.lineNamed), std::string::npos) << run.errors;
  }
}

TEST(SimScript, AfterTheProgramEndedOnlyDumpAndShotAreAccepted) {
  DataFolder folder;
  folder.Remove("Frame.pm");
  const SimResult run = RunSimScript(folder.Path(), "dump\ntick 1\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.errors.find("line 2"), std::string::npos) << run.errors;
}

}  // namespace
