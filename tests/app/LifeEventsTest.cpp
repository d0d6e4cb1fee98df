// The events that change the course of a life: running away, evolving, the
// farewell after a whole life, and starting over.
#include <gtest/gtest.h>

#include "DumpReading.h"
#include "RestoredPet.h"
#include "platform/text/ShiftJis.h"

namespace {

// The name is stored in Shift-JIS and the dumps are compared in UTF-8, hence the conversion. The
// index is not range-checked here; the tests pass 0 and 1.
std::string FormName(int form) {
  return platform::FromShiftJis(DefaultCharacter().formNames[form].data());
}

TEST(LifeEvents, StarvingPetLosesAffectionHourlyThenRunsAway) {
  SavedPet pet;
  pet.fullness = 0;
  // Affection 2 is just enough to see each step: the start-up update leaves 1, the first tick
  // leaves 0 and the second tick, starting from 0, makes the pet run away.
  pet.affection = 2;
  RestoredPet run(pet);
  SimSession& sim = *run.sim;
  const nlohmann::json start = sim.Dump();
  EXPECT_EQ(start["pet"]["affection"], 1) << "the start-up update counts as one";
  EXPECT_EQ(start["game"]["currentAnimation"], 3);

  sim.Send(Ticks(1));
  const nlohmann::json hungry = sim.Dump();
  EXPECT_EQ(hungry["pet"]["affection"], 0);
  EXPECT_EQ(DialogCount(hungry), 0);

  sim.Send(Ticks(1));
  const nlohmann::json gone = sim.Dump();
  EXPECT_EQ(gone["pet"]["form"], 24);
  EXPECT_EQ(gone["pet"]["finished"], 1);
  EXPECT_EQ(gone["pet"]["clockRunning"], 0);
  // The box uses the name of form 0, although pet.form already reads 24 in the same dump.
  EXPECT_EQ(TopDialogText(gone), FormName(0) + " は\n逃げていきました。");
  EXPECT_EQ(CareButtonsEnabled(gone), kAllCareDisabled);

  // Once the tick that ran the event is over, only the caption clock goes on.
  sim.Send("click BtnOKWnd");
  const nlohmann::json closed = sim.Dump();
  EXPECT_EQ(DialogCount(closed), 0);
  // At 200 ms a tick, 300 ticks are 60 seconds, so the caption must show another minute while the
  // pet's own clock and frames stay where the closed dump had them.
  sim.Send(Ticks(300));
  const nlohmann::json later = sim.Dump();
  EXPECT_EQ(later["pet"]["tickCount"], closed["pet"]["tickCount"]);
  EXPECT_EQ(later["pet"]["hour"], closed["pet"]["hour"]);
  EXPECT_EQ(later["game"]["frameIndex"], closed["game"]["frameIndex"]);
  EXPECT_NE(later["caption"]["text"], closed["caption"]["text"]) << "a minute has passed";
}

TEST(LifeEvents, EvolutionOnDayTwoIsAnnouncedWithItsCollectionMark) {
  SavedPet pet;
  pet.day = 1;
  // An in-game hour is 225 ticks. From hour 29 of day 1, 224 ticks stop just short of the new day
  // and one more brings day 2 with the evolution.
  pet.hour = 29;
  pet.affection = 20;  // neglected: form 1 at the next evolution
  RestoredPet run(pet);
  SimSession& sim = *run.sim;
  sim.Send(Ticks(224));
  EXPECT_EQ(DialogCount(sim.Dump()), 0);

  sim.Send(Ticks(1));
  const nlohmann::json evolved = sim.Dump();
  EXPECT_EQ(evolved["pet"]["day"], 2);
  EXPECT_EQ(evolved["pet"]["form"], 1);
  EXPECT_EQ(evolved["pet"]["announcedForm"], 1);
  EXPECT_EQ(evolved["game"]["currentAnimation"], 4);
  EXPECT_EQ(evolved["game"]["gradeUpCommand"], -1) << "no grade-up icon for an evolution";
  EXPECT_EQ(evolved["balloon"]["line"], 12 + 1);
  EXPECT_EQ(TopDialogText(evolved), FormName(1) + " に\nなりました。");
  const nlohmann::json& marks = evolved["game"]["collection"];
  // Exactly one mark may be set. The loop covers forms 0 to 23; 24 and 25, which the other tests
  // see on running away and at the farewell, lie outside it.
  for (int form = 0; form < 24; ++form) {
    if (form == 1) {
      EXPECT_NE(marks[form], 0);
    } else {
      EXPECT_EQ(marks[form], 0) << "form " << form;
    }
  }

  // The box is modal but the game goes on under it, without announcing again.
  sim.Send(Ticks(10));
  const nlohmann::json under = sim.Dump();
  EXPECT_EQ(DialogCount(under), 1);
  // The evolution came on the 225th tick, so reading 10 after ten more shows that tickCount
  // started again from 0 with the new hour.
  EXPECT_EQ(under["pet"]["tickCount"], 10);
  sim.Send("click BtnOKWnd");
  EXPECT_EQ(DialogCount(sim.Dump()), 0);
}

// Plays a whole life of 135,000 ticks, five in-game hours at a time: closes
// every announcement and gives a drink in the daytime whenever the pet is
// hungry, so it neither starves nor gets drunk. Returns the first dump that
// shows the farewell's first box.
nlohmann::json PlayToTheFarewell(SimSession& sim) {
  const std::string farewell = "そして…";
  // 120 rounds of 1,125 ticks make the 135,000; the bound allows one round more, so a farewell
  // that comes slightly late is still found.
  for (int played = 0; played < 135000 + 1125; played += 1125) {
    sim.Send(Ticks(1125));
    nlohmann::json dump = sim.Dump();
    // Searching only at position 0 makes this a prefix test. It comes before the clicks below, so
    // the farewell box is still open when the caller gets the dump.
    if (TopDialogText(dump).rfind(farewell, 0) == 0) return dump;
    for (int open = DialogCount(dump); open > 0; --open) sim.Send("click BtnOKWnd");
    // The boxes closed above may have changed the state, so the decision to give a drink rests on
    // a new dump. At most one drink is given per round.
    dump = sim.Dump();
    const int hour = dump["pet"]["hour"];
    const bool daytime = hour >= 5 && hour < 20;
    if (daytime && dump["pet"]["fullness"] < 40 && dump["game"]["currentAnimation"] == 9) {
      sim.Send("click BtnDrinkWnd");
    }
  }
  return sim.Dump();
}

// Closes boxes until one starting with `text` is on top; its dump.
nlohmann::json CloseBoxesUntil(SimSession& sim, const std::string& text) {
  // Ten clicks at most keep a missing text from looping for ever; the caller's ASSERT then fails
  // on the last dump. A match anywhere in the top box counts, and that box is left open.
  for (int i = 0; i < 10; ++i) {
    nlohmann::json dump = sim.Dump();
    if (TopDialogText(dump).find(text) != std::string::npos) return dump;
    sim.Send("click BtnOKWnd");
  }
  return sim.Dump();
}

TEST(LifeEvents, WholeLifeWithHighAffectionEndsInANewLife) {
  SavedPet pet;
  pet.affection = 95;
  pet.fullness = 100;
  RestoredPet run(pet);
  SimSession& sim = *run.sim;
  const nlohmann::json farewell = PlayToTheFarewell(sim);
  ASSERT_EQ(farewell["pet"]["day"], 20) << farewell.dump();
  EXPECT_EQ(farewell["pet"]["form"], 25);
  // The two whole-life tests lie on either side of affection 90: at least 90 here, where a new
  // life follows, and below 90 in the memory viewing case.
  EXPECT_GE(farewell["pet"]["affection"], 90);

  const nlohmann::json surprise = CloseBoxesUntil(sim, "あれっ？？");
  ASSERT_EQ(TopDialogText(surprise), "あれっ？？");
  sim.Send("click BtnOKWnd");
  const nlohmann::json reborn = sim.Dump();
  EXPECT_EQ(DialogCount(reborn), 0);
  EXPECT_EQ(reborn["pet"]["form"], 0);
  EXPECT_EQ(reborn["pet"]["day"], 0);
  EXPECT_EQ(reborn["pet"]["clockRunning"], 1);
  EXPECT_EQ(reborn["game"]["memoryMode"], 0);
  EXPECT_EQ(reborn["game"]["currentAnimation"], 5);
  EXPECT_EQ(reborn["balloon"]["line"], 2);
}

TEST(LifeEvents, WholeLifeWithLowAffectionEndsInMemoryViewing) {
  SavedPet pet;
  pet.affection = 40;
  pet.fullness = 100;
  RestoredPet run(pet);
  SimSession& sim = *run.sim;
  const nlohmann::json farewell = PlayToTheFarewell(sim);
  ASSERT_EQ(farewell["pet"]["day"], 20) << farewell.dump();
  EXPECT_LT(farewell["pet"]["affection"], 90);
  // During a farewell pet.form can read 25, as in the test above, so the form that memory viewing
  // must show is taken from announcedForm.
  const int finalForm = farewell["pet"]["announcedForm"];

  const nlohmann::json memory = CloseBoxesUntil(sim, "思い出鑑賞モードに入ります。");
  ASSERT_NE(TopDialogText(memory).find("「始めからやり直す」"), std::string::npos);
  sim.Send("click BtnOKWnd");
  sim.Send(Ticks(1));
  const nlohmann::json viewing = sim.Dump();
  EXPECT_EQ(DialogCount(viewing), 0);
  EXPECT_EQ(viewing["game"]["memoryMode"], 1);
  EXPECT_EQ(viewing["pet"]["form"], finalForm);
  EXPECT_EQ(viewing["pet"]["finished"], 1);
  EXPECT_EQ(viewing["pet"]["clockRunning"], 0);
  EXPECT_EQ(CareButtonsEnabled(viewing), kAllCareDisabled);
}

TEST(LifeEvents, StartOverAsksAndOnlyYesResetsThePet) {
  SavedPet pet;
  pet.strength = 70;
  pet.day = 5;
  RestoredPet run(pet);
  SimSession& sim = *run.sim;

  sim.Send("click BtnNewWnd");
  const nlohmann::json asked = sim.Dump();
  EXPECT_EQ(TopDialogText(asked), "始めからやり直しますか？");
  // The last entry is the topmost dialog. The arrays compare in order, so Yes has to come before
  // No.
  EXPECT_EQ(asked["dialogs"].back()["buttons"], nlohmann::json({"BtnYesWnd", "BtnNoWnd"}));
  sim.Send("click BtnNoWnd");
  const nlohmann::json kept = sim.Dump();
  EXPECT_EQ(DialogCount(kept), 0);
  EXPECT_EQ(kept["pet"]["strength"], 70);
  EXPECT_EQ(kept["pet"]["day"], 5);

  sim.Send("click BtnNewWnd");
  sim.Send("click BtnYesWnd");
  const nlohmann::json fresh = sim.Dump();
  EXPECT_EQ(DialogCount(fresh), 0);
  // Strength 30 differs from the restored 70, so this tells a real reset from a pet that was
  // merely kept.
  EXPECT_EQ(fresh["pet"]["strength"], 30);
  EXPECT_EQ(fresh["pet"]["day"], 0);
  EXPECT_EQ(fresh["pet"]["tickCount"], 0);
  EXPECT_EQ(fresh["game"]["currentAnimation"], 5);
  EXPECT_EQ(fresh["balloon"]["line"], 1);
  EXPECT_EQ(CareButtonsEnabled(fresh), kAllCareEnabled);
  EXPECT_TRUE(run.folder.ReadSave()->pet.strength == 70) << "start over does not save";
}

}  // namespace
