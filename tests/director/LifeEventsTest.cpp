// The four life events: state first, messages afterwards.
#include <string>
#include <vector>

#include "app/GameTick.h"
#include "data/CharacterData.h"
#include "director/AnimationDirector.h"
#include "director/CommandHandler.h"
#include "director/DirectorFixture.h"
#include "director/LifeEvents.h"
#include "game/GameState.h"
#include "pet/CommandIds.h"
#include "pet/PetState.h"
#include "ui/MainControls.h"
#include "ui/SpeechBalloon.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

namespace director_testing {
namespace {

constexpr int kOk = 1;
constexpr int kYes = 6;
constexpr int kNo = 7;
const std::vector<int> kAllEnabled = {1, 1, 1, 1, 1};
const std::vector<int> kAllDisabled = {0, 0, 0, 0, 0};

using LifeEventsTest = DirectorTest;

TEST_F(LifeEventsTest, EvolutionIsAnnouncedWithItsCollectionMark) {
  // The grade-up command is given a value first, so the -1 below shows that the announcement
  // cleared it.
  game->petState.form = 5;
  game->gradeUpCommand = 208;
  // The answer is queued before the call because the dialog opens and closes inside it.
  AnswerDialogs(1, kOk);
  AnnounceEvolution();
  EXPECT_EQ(game->currentAnimation, kAnimationJoy);
  EXPECT_EQ(game->gradeUpCommand, -1);
  EXPECT_EQ(ui->balloonLine, 12 + 5);
  EXPECT_EQ(game->petState.announcedForm, 5);
  // Walks the whole collection, so a mark written for a wrong form is caught as well as a missing
  // one.
  for (int form = 0; form < 24; ++form) {
    EXPECT_EQ(game->collection[form], form == 5 ? collectionMarks[5] : 0) << form;
  }
  ASSERT_EQ(SeenTexts().size(), 1u);
  EXPECT_EQ(SeenTexts()[0], Flat("Form5 に\nなりました。"));
  EXPECT_EQ(seenDialogs[0].form, 5);
}

TEST_F(LifeEventsTest, DayTwoAnnouncesOnlyAChangedForm) {
  // The first pass changes the form and expects a dialog. In the second the drunk form was already
  // announced, so no answer is queued and none must appear.
  for (PetForm announced : {kStartingForm, kDrunkForm}) {
    // Both passes share one fixture; dialogs and marks from the first would spoil the counts of
    // the second.
    seenDialogs.clear();
    game->collection.fill(0);
    game->petState.form = game->petState.announcedForm = announced;
    // The last tick of day 1: a single GameTick from hour 29, tick 224 must reach day 2.
    game->petState.day = 1;
    game->petState.hour = 29;
    game->petState.tickCount = 224;
    game->petState.addicted = 1;  // the rules then give the drunk form
    game->petState.mood = 250;
    if (announced != kDrunkForm) AnswerDialogs(1, kOk);
    GameTick();
    ASSERT_EQ(game->petState.day, 2);
    ASSERT_EQ(game->petState.form, kDrunkForm);
    EXPECT_EQ(SeenTexts().size(), announced != kDrunkForm ? 1u : 0u) << int(announced);
    EXPECT_EQ(game->petState.announcedForm, kDrunkForm);
    // An unchanged form is not announced again, so its mark stays at the 0 set above.
    EXPECT_EQ(game->collection[kDrunkForm],
              announced != kDrunkForm ? collectionMarks[kDrunkForm] : 0);
  }
}

TEST_F(LifeEventsTest, RunAwayNamesTheLastAnnouncedForm) {
  // The two forms differ on purpose: the message must say Form3, the last one the player was told
  // about, and not Form7.
  game->petState.form = 7;
  game->petState.announcedForm = 3;
  game->petState.affection = 0;
  // Puts a line in the balloon, so that -1 below proves the run-away removed it.
  SayLine(40, 0);
  AnswerDialogs(1, kOk);
  UpdateAnimationState(AnimationUpdate::IfChanged);
  EXPECT_EQ(game->petState.form, kRanAwayForm);
  EXPECT_EQ(game->petState.finished, 1);
  EXPECT_EQ(game->petState.clockRunning, 0);
  EXPECT_EQ(ui->balloonLine, -1);
  EXPECT_EQ(CareButtonsEnabled(), kAllDisabled);
  ASSERT_EQ(SeenTexts().size(), 1u);
  EXPECT_EQ(SeenTexts()[0], Flat("Form3 は\n逃げていきました。"));
  // The pet has already changed form while the message is open, even though the text still uses
  // the old name.
  EXPECT_EQ(seenDialogs[0].form, kRanAwayForm);

  const int hour = game->petState.hour;
  const int ticks = game->petState.tickCount;
  // With the clock stopped, neither hour nor tick may move, and the run-away must not repeat.
  Ticks(300);
  EXPECT_EQ(game->petState.hour, hour);
  EXPECT_EQ(game->petState.tickCount, ticks);
  EXPECT_TRUE(SeenTexts().size() == 1u) << "no second run-away";
}

TEST_F(LifeEventsTest, StarvingPetRunsAwayWhenAffectionIsGone) {
  // Also after the life ended: the unforced update still runs in memory mode.
  for (int memory : {0, 1}) {
    // The first pass ends with a pet that has run away, so the second needs a new one.
    game->petState = PetState{};
    game->memoryMode = memory;
    game->petState.clockRunning = memory == 1 ? 0 : 1;
    game->petState.form = 6;
    game->petState.fullness = 0;
    game->petState.affection = 1;
    game->petState.tickCount = 0;
    // It takes two updates: the first only lowers affection from 1 to 0 and keeps form 6, the next
    // one finds it gone and lets the pet run away. No dialog is expected here, so the answer is
    // queued afterwards.
    UpdateAnimationState(AnimationUpdate::IfChanged);
    EXPECT_EQ(game->petState.affection, 0) << memory;
    EXPECT_EQ(game->petState.form, 6) << memory;
    AnswerDialogs(1, kOk);
    UpdateAnimationState(AnimationUpdate::IfChanged);
    EXPECT_EQ(game->petState.form, kRanAwayForm) << memory;
  }
}

class FarewellTest : public DirectorTest {
 protected:
  // Runs a whole farewell for a form 9 pet. The caller must queue its answers first, since the
  // dialogs open inside FarewellSequence; the texts are collected once it returns.
  void EndTheLife(int affection) {
    game->petState.form = 9;
    game->petState.announcedForm = 9;
    game->petState.affection = static_cast<std::uint8_t>(affection);
    SayLine(50, 0);
    FarewellSequence();
    texts = SeenTexts();
  }

  std::vector<std::string> texts;
};

TEST_F(FarewellTest, HighAffectionStartsANewLife) {
  // 90 is the lowest affection that gives a new life; 89, in the next test, does not. The sixth
  // dialog exists only on this path, where the fifth breaks off.
  AnswerDialogs(6, kOk);
  EndTheLife(90);
  ASSERT_EQ(texts.size(), 6u);
  // The text says リカ, not Form9, although form 9 was the announced one.
  EXPECT_EQ(texts[0],
            Flat("そして…\n\n20日という時間は\nあっという間に過ぎ、\nリカは\n帰っていきました。"));
  EXPECT_EQ(texts[1], Flat("おや？\n\nこんなところに\nリカからの手紙が…"));
  EXPECT_EQ(texts[4], Flat("これより\n思い出鑑賞モードに入り…"));
  EXPECT_EQ(texts[5], "あれっ？？");
  // The went-home form lasts only while the dialogs are open; afterwards the pet is back at the
  // starting form.
  for (const SeenDialog& dialog : seenDialogs) EXPECT_EQ(dialog.form, kWentHomeForm);
  EXPECT_EQ(game->petState.form, kStartingForm);
  EXPECT_EQ(game->petState.day, 0);
  EXPECT_EQ(game->petState.clockRunning, 1);
  EXPECT_EQ(game->currentAnimation, kAnimationPraise);
  EXPECT_EQ(ui->balloonLine, 2);
  EXPECT_EQ(game->memoryMode, 0);
}

TEST_F(FarewellTest, LowAffectionEntersMemoryMode) {
  AnswerDialogs(5, kOk);
  EndTheLife(89);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[4], Flat("これより\n思い出鑑賞モードに入ります。\n\nゲームを再開したいときは、\n"
                           "「始めからやり直す」ボタンを\n押してください。"));
  // Unlike the new life above, this ending gives back the form the pet had before the farewell.
  EXPECT_EQ(game->petState.form, 9);
  EXPECT_EQ(game->currentAnimation, kAnimationIdle);
  EXPECT_EQ(game->memoryMode, 1);
  EXPECT_EQ(game->petState.clockRunning, 0);
  EXPECT_EQ(game->petState.finished, 1);
  EXPECT_EQ(CareButtonsEnabled(), kAllDisabled);

  // The schedule runs on: idle until tick 70, then a replayed animation.
  game->petState.tickCount = 60;
  // Fifteen ticks lead from 60 to 75. The shortest sequence outside the standing animations lasts
  // 10 ticks, so one begun at 70 is still playing.
  Ticks(15);
  EXPECT_NE(game->currentAnimation, kAnimationIdle);
}

TEST_F(LifeEventsTest, StartOverAnsweredYesGivesAFreshPet) {
  game->petState.form = 11;
  game->petState.day = 9;
  game->petState.tickCount = 100;
  game->petState.clockRunning = 0;
  // All four flags start at 1, so the zero sum below shows that each was cleared.
  game->exhausted = game->nightSleep = game->nightDisturbed = game->memoryMode = 1;
  // A mark earned in an earlier life must outlast the new start.
  game->collection[4] = collectionMarks[4];
  SetCareButtons(CareButtons::AllDisabled);
  AnswerDialogs(1, kYes);
  StartOver();
  EXPECT_EQ(SeenTexts(), std::vector<std::string>{"始めからやり直しますか？"});
  EXPECT_EQ(game->petState.form, kStartingForm);
  EXPECT_EQ(game->petState.day, 0);
  EXPECT_EQ(game->petState.tickCount, 0);
  EXPECT_EQ(game->petState.clockRunning, 1);
  EXPECT_EQ(game->exhausted + game->nightSleep + game->nightDisturbed + game->memoryMode, 0);
  EXPECT_EQ(game->currentAnimation, kAnimationPraise);
  EXPECT_EQ(ui->balloonLine, 1);
  EXPECT_EQ(CareButtonsEnabled(), kAllEnabled);
  EXPECT_EQ(game->collection[4], collectionMarks[4]);
}

TEST_F(LifeEventsTest, StartOverAnsweredNoChangesNothing) {
  game->petState.form = 11;
  game->petState.day = 9;
  game->memoryMode = 1;
  // With No, the pet, its day and memory mode stay as set above, and no praise animation starts.
  AnswerDialogs(1, kNo);
  StartOver();
  EXPECT_EQ(game->petState.form, 11);
  EXPECT_EQ(game->petState.day, 9);
  EXPECT_EQ(game->memoryMode, 1);
  EXPECT_EQ(game->currentAnimation, kAnimationIdle);
}

TEST_F(LifeEventsTest, GradeUpPendingBeforeStartOverPlaysAfterIt) {
  // Training at strength 38 leaves a grade-up waiting. StartOver replaces the pet but not the
  // waiting grade-up, so joy follows once the 13 ticks of praise are over, still with command 208.
  game->petState.strength = 38;
  HandleCommand(kCommandTrain, 1);
  AnswerDialogs(1, kYes);
  StartOver();
  Ticks(kSequenceLengths[kAnimationPraise]);
  EXPECT_EQ(game->currentAnimation, kAnimationJoy);
  EXPECT_EQ(game->gradeUpCommand, 208);
}

}  // namespace
}  // namespace director_testing
