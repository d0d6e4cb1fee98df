// Save records at and past the ends of every field, through the real
// start-up: each opens a game that play could have reached, never a stuck or
// undefined one; and a farewell cut short by the session's end comes again.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "DataFolder.h"
#include "TimedSimRun.h"

namespace {

// Both tests write a SavedGame into a DataFolder, run the program on that folder with a short
// script and judge it by the JSON dumps that come back. The first walks kRecords, where an edit
// that spoils a default save is paired with a check of the outcome; the limits common to all
// records are tested on the dump before any tick, the record's own check on the one after two
// ticks. The second runs the program twice on one folder, so the second start reads what the first
// left behind.
constexpr int kLimitSeconds = 60;
// FarewellShown knows the farewell by this fragment alone, so it must stay in step with the
// wording the game shows.
constexpr const char* kWentHome = "帰っていきました。";

struct ExtremeRecord {
  const char* name;
  // Applied to a default SavedGame before it is written, so fields it leaves alone keep their
  // defaults.
  std::function<void(SavedGame&)> edit;
  // What the restored game must hold besides staying within every range.
  std::function<void(const nlohmann::json& pet, const nlohmann::json& dump)> expect;
};

// Mood gets the same byte as the rest although its limit is 250 and theirs 100, so 255 lies past
// the end of all seven.
void SetEveryGauge(SavedPet& pet, std::uint8_t value) {
  for (std::uint8_t* gauge : {&pet.brains, &pet.strength, &pet.charm, &pet.fullness,
                              &pet.stamina, &pet.mood, &pet.affection}) {
    *gauge = value;
  }
}

// Looks for the fragment inside each text of each open dialog, so words around it or further
// dialogs do not matter.
bool FarewellShown(const nlohmann::json& dump) {
  for (const nlohmann::json& dialog : dump["dialogs"]) {
    for (const nlohmann::json& text : dialog["texts"]) {
      if (text.get<std::string>().find(kWentHome) != std::string::npos) return true;
    }
  }
  return false;
}

// Checks both coordinates even where the record spoils just one.
void ExpectDefaultPlace(const nlohmann::json&, const nlohmann::json& dump) {
  EXPECT_EQ(dump["window"]["x"], 48);
  EXPECT_EQ(dump["window"]["y"], 32);
}

void ExpectFarewell(const nlohmann::json& pet, const nlohmann::json& dump) {
  EXPECT_TRUE(FarewellShown(dump)) << dump["dialogs"];
  EXPECT_EQ(pet["form"], 25) << "going home";
}

// Holds whether the save had the finished byte set or not: the pet ends up finished, with day and
// affection at 0 and no dialog open.
void ExpectRanAway(const nlohmann::json& pet, const nlohmann::json& dump) {
  EXPECT_EQ(pet["form"], 24);
  EXPECT_EQ(pet["finished"], 1);
  EXPECT_EQ(pet["day"], 0);
  EXPECT_EQ(pet["affection"], 0);
  EXPECT_TRUE(dump["dialogs"].empty()) << dump["dialogs"];
}

// The values sit just past a limit and at the type's end: hours 30 and 255 must both come back as
// 29. INT32_MAX - 100 still fits its field, but adding more than 100 to it would overflow a 32-bit
// int.
const ExtremeRecord kRecords[] = {
    {"x at INT32_MAX", [](SavedGame& s) { s.windowX = INT32_MAX; }, ExpectDefaultPlace},
    {"x at INT32_MIN", [](SavedGame& s) { s.windowX = INT32_MIN; }, ExpectDefaultPlace},
    {"y at INT32_MAX", [](SavedGame& s) { s.windowY = INT32_MAX; }, ExpectDefaultPlace},
    {"y at INT32_MIN", [](SavedGame& s) { s.windowY = INT32_MIN; }, ExpectDefaultPlace},
    {"INT32_MAX - 100 both", [](SavedGame& s) { s.windowX = s.windowY = INT32_MAX - 100; },
     ExpectDefaultPlace},
    {"day 21", [](SavedGame& s) { s.pet.day = 21; }, ExpectFarewell},
    {"day 255", [](SavedGame& s) { s.pet.day = 255; }, ExpectFarewell},
    {"hour 30", [](SavedGame& s) { s.pet.hour = 30; },
     [](const nlohmann::json& pet, const nlohmann::json&) { EXPECT_EQ(pet["hour"], 29); }},
    {"hour 255", [](SavedGame& s) { s.pet.hour = 255; },
     [](const nlohmann::json& pet, const nlohmann::json&) { EXPECT_EQ(pet["hour"], 29); }},
    {"form 24 not finished", [](SavedGame& s) { s.pet.form = 24; }, ExpectRanAway},
    {"form 24 finished", [](SavedGame& s) { s.pet.form = 24, s.pet.finishedByte = 1; },
     ExpectRanAway},
    {"form 25 not finished", [](SavedGame& s) { s.pet.form = 25, s.pet.day = 20; },
     ExpectFarewell},
    {"form 255 not finished", [](SavedGame& s) { s.pet.form = 255; }, ExpectFarewell},
    {"form 255 finished", [](SavedGame& s) { s.pet.form = 255, s.pet.finishedByte = 1; },
     [](const nlohmann::json& pet, const nlohmann::json& dump) {
       // The finished byte decides what form 255 becomes: with 0 the farewell and form 25, with 1
       // form 0 in memory mode.
       EXPECT_EQ(pet["form"], 0);
       EXPECT_EQ(dump["game"]["memoryMode"], 1);
     }},
    {"finished byte 255", [](SavedGame& s) { s.pet.finishedByte = 255; },
     [](const nlohmann::json& pet, const nlohmann::json&) { EXPECT_EQ(pet["finished"], 1); }},
    {"every gauge 0", [](SavedGame& s) { SetEveryGauge(s.pet, 0); },
     [](const nlohmann::json&, const nlohmann::json&) {}},
    {"every gauge 255", [](SavedGame& s) { SetEveryGauge(s.pet, 255); },
     [](const nlohmann::json& pet, const nlohmann::json&) {
       // Brains stands for the six gauges that end at 100; mood has its own ceiling.
       EXPECT_EQ(pet["brains"], 100);
       EXPECT_EQ(pet["mood"], 250);
     }},
    {"stay-on-top 7", [](SavedGame& s) { s.stayOnTop = 7; },
     [](const nlohmann::json&, const nlohmann::json& dump) {
       // Any nonzero byte counts as on: 7 comes back as 1, and the window itself must be topmost
       // too.
       EXPECT_EQ(dump["game"]["stayOnTop"], 1);
       EXPECT_TRUE(dump["window"]["topMost"]);
     }},
};

// Tests upper ends only; the gauges are unsigned bytes in the save.
void ExpectWithinRanges(const nlohmann::json& pet) {
  for (const char* gauge : {"brains", "strength", "charm", "fullness", "stamina", "affection"}) {
    EXPECT_LE(pet[gauge].get<int>(), 100) << gauge;
  }
  EXPECT_LE(pet["mood"].get<int>(), 250);
  EXPECT_LE(pet["day"].get<int>(), 20);
  EXPECT_LE(pet["hour"].get<int>(), 29);
  EXPECT_LE(pet["form"].get<int>(), 25);
  EXPECT_LE(pet["finished"].get<int>(), 1);
}

TEST(ExtremeSave, EveryRecordOpensAGamePlayCouldReach) {
  for (const ExtremeRecord& record : kRecords) {
    SCOPED_TRACE(record.name);
    DataFolder folder;
    SavedGame saved;
    record.edit(saved);
    folder.WriteSave(saved);
    const TimedSimResult run = RunSimWithTimeLimit(folder.Path(), "dump\ntick 2\ndump\n",
                                                   kLimitSeconds);
    // These must hold before the dumps are indexed. A failure leaves the whole test, so later
    // records are not tried.
    ASSERT_FALSE(run.timedOut);
    ASSERT_EQ(run.signal, 0) << run.errors;
    ASSERT_EQ(run.dumps.size(), 2u) << run.errors;
    const nlohmann::json& started = run.dumps[0];
    const nlohmann::json& ticked = run.dumps[1];
    EXPECT_EQ(ticked["exited"], false);
    EXPECT_TRUE(started["messageBoxes"].empty()) << started["messageBoxes"];
    // Without this, a new game started in place of the save would pass the range checks as well.
    EXPECT_EQ(started["pet"]["loadedFromSave"], 1);
    ExpectWithinRanges(started["pet"]);
    record.expect(ticked["pet"], ticked);
  }
}

// The session ends while the farewell's first box is up: the next start
// says the farewell again, with the final form, and its letter comes.
TEST(ExtremeSave, AFarewellCutShortBySessionEndComesAgain) {
  // Shared by both runs: the save written at the session's end is the input of the second start.
  DataFolder folder;
  SavedGame saved;
  saved.pet.day = 19;
  saved.pet.hour = 29;
  saved.pet.affection = 50;
  saved.pet.form = 7;
  folder.WriteSave(saved);
  // The last hour of day 19 ends: day 20 is over, the farewell begins.
  const TimedSimResult first =
      RunSimWithTimeLimit(folder.Path(), "tick 225\ndump\nend-session\ndump\n", kLimitSeconds);
  ASSERT_EQ(first.dumps.size(), 2u) << first.errors;
  ASSERT_TRUE(FarewellShown(first.dumps[0])) << first.dumps[0]["dialogs"];
  EXPECT_EQ(first.dumps[1]["exitCode"], 0);
  const std::optional<SavedGame> kept = folder.ReadSave();
  ASSERT_TRUE(kept.has_value());
  EXPECT_EQ(kept->pet.form, 7) << "the final form, not the going-home mark";
  EXPECT_EQ(kept->pet.day, 20);
  // Still unfinished on day 20, so the next start has a farewell left to say.
  EXPECT_EQ(kept->pet.finishedByte, 0);

  const TimedSimResult again = RunSimWithTimeLimit(
      folder.Path(), "tick 1\ndump\nclick BtnOKWnd\nclick BtnOKWnd\ndump\n", kLimitSeconds);
  ASSERT_EQ(again.dumps.size(), 2u) << again.errors;
  EXPECT_TRUE(FarewellShown(again.dumps[0])) << again.dumps[0]["dialogs"];
  EXPECT_EQ(again.dumps[0]["pet"]["announcedForm"], 7);
  // Past the two boxes: the letter of form 7.
  const nlohmann::json& letter = again.dumps[1]["dialogs"];
  // Both clicks closed their boxes, and the letter is the one dialog left.
  ASSERT_EQ(letter.size(), 1u) << letter;
  EXPECT_EQ(again.dumps[1]["pet"]["announcedForm"], 7);
}

}  // namespace
