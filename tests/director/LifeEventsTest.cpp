// The four life events: state first, messages afterwards.
#include <string>
#include <vector>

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

namespace director_testing {
namespace {

// The answers that AnswerDialogs posts to a dialog.
constexpr int kOk = 1;
constexpr int kYes = 6;
constexpr int kNo = 7;
const std::vector<int> kAllEnabled = {1, 1, 1, 1, 1};
const std::vector<int> kAllDisabled = {0, 0, 0, 0, 0};

using LifeEventsTest = DirectorTest;

TEST_F(LifeEventsTest, EvolutionIsAnnouncedWithItsCollectionMark) {
  petState.form = 5;
  gradeUpCommand = 208;
  AnswerDialogs(1, kOk);
  AnnounceEvolution();
  EXPECT_EQ(currentAnimation, kAnimationJoy);
  EXPECT_EQ(gradeUpCommand, -1);
  EXPECT_EQ(balloonLine, 12 + 5);
  EXPECT_EQ(petState.announcedForm, 5);
  for (int form = 0; form < 24; ++form) {
    EXPECT_EQ(collection[form], form == 5 ? collectionMarks[5] : 0) << form;
  }
  ASSERT_EQ(SeenTexts().size(), 1u);
  EXPECT_EQ(SeenTexts()[0], Flat("Form5 に\nなりました。"));
  EXPECT_EQ(seenDialogs[0].form, 5);
}

// The same evolution runs twice, once from the starting form and once with the drunk form already
// announced. The second time there must be no dialog and no new collection mark.
TEST_F(LifeEventsTest, DayTwoAnnouncesOnlyAChangedForm) {
  for (PetForm announced : {kStartingForm, kDrunkForm}) {
    seenDialogs.clear();
    collection.fill(0);
    petState.form = petState.announcedForm = announced;
    petState.day = 1;
    petState.hour = 29;
    // Hour 29 with tick 224 is the last tick of a day, so the single Tick below ends day 1.
    petState.tickCount = 224;
    petState.addicted = 1;  // the rules then give the drunk form
    petState.mood = 250;
    // No answer is queued when no dialog is expected, because a callback that finds none open
    // fails the test.
    if (announced != kDrunkForm) AnswerDialogs(1, kOk);
    Tick();
    ASSERT_EQ(petState.day, 2);
    ASSERT_EQ(petState.form, kDrunkForm);
    EXPECT_EQ(SeenTexts().size(), announced != kDrunkForm ? 1u : 0u) << int(announced);
    EXPECT_EQ(petState.announcedForm, kDrunkForm);
    EXPECT_EQ(collection[kDrunkForm], announced != kDrunkForm ? collectionMarks[kDrunkForm] : 0);
  }
}

TEST_F(LifeEventsTest, RunAwayNamesTheLastAnnouncedForm) {
  petState.form = 7;
  petState.announcedForm = 3;
  petState.affection = 0;
  SayLine(40, 0);
  AnswerDialogs(1, kOk);
  UpdateAnimationState(0);
  EXPECT_EQ(petState.form, kRanAwayForm);
  EXPECT_EQ(petState.finished, 1);
  EXPECT_EQ(petState.clockRunning, 0);
  EXPECT_EQ(balloonLine, -1);
  EXPECT_EQ(CareButtonsEnabled(), kAllDisabled);
  ASSERT_EQ(SeenTexts().size(), 1u);
  EXPECT_EQ(SeenTexts()[0], Flat("Form3 は\n逃げていきました。"));
  // The form had already changed when the dialog opened, so a tick that arrives while the player
  // reads it finds the life ended.
  EXPECT_EQ(seenDialogs[0].form, kRanAwayForm);

  const int hour = petState.hour;
  const int ticks = petState.tickCount;
  // Longer than an hour's 225 ticks, so a clock that still ran would change the hour. No answer is
  // queued for a second dialog either.
  Ticks(300);
  EXPECT_EQ(petState.hour, hour);
  EXPECT_EQ(petState.tickCount, ticks);
  EXPECT_TRUE(SeenTexts().size() == 1u) << "no second run-away";
}

// The last affection point and the running away fall into separate updates: the first takes
// affection from 1 to 0 and keeps form 6, and the next one finds 0 and ends the life.
TEST_F(LifeEventsTest, StarvingPetRunsAwayWhenAffectionIsGone) {
  // Also after the life ended: the unforced update still runs in memory mode.
  for (int memory : {0, 1}) {
    petState = PetState{};
    memoryMode = memory;
    petState.clockRunning = memory == 1 ? 0 : 1;
    petState.form = 6;
    petState.fullness = 0;
    petState.affection = 1;
    petState.tickCount = 0;
    UpdateAnimationState(0);
    EXPECT_EQ(petState.affection, 0) << memory;
    EXPECT_EQ(petState.form, 6) << memory;
    AnswerDialogs(1, kOk);
    UpdateAnimationState(0);
    EXPECT_EQ(petState.form, kRanAwayForm) << memory;
  }
}

class FarewellTest : public DirectorTest {
 protected:
  // Returns after the whole farewell, so the answers must be queued before the call. The texts are
  // collected at the end, when all the dialogs have been seen.
  void EndTheLife(int affection) {
    petState.form = 9;
    petState.announcedForm = 9;
    petState.affection = static_cast<std::uint8_t>(affection);
    SayLine(50, 0);
    FarewellSequence();
    texts = SeenTexts();
  }

  std::vector<std::string> texts;
};

TEST_F(FarewellTest, HighAffectionStartsANewLife) {
  AnswerDialogs(6, kOk);
  EndTheLife(90);
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0],
            Flat("そして…\n\n20日という時間は\nあっという間に過ぎ、\nリカは\n帰っていきました。"));
  EXPECT_EQ(texts[1], Flat("おや？\n\nこんなところに\nリカからの手紙が…"));
  EXPECT_EQ(texts[4], Flat("これより\n思い出鑑賞モードに入り…"));
  EXPECT_EQ(texts[5], "あれっ？？");
  // All six dialogs see the form of a pet that went home, so the new pet is created after the last
  // one is closed.
  for (const SeenDialog& dialog : seenDialogs) EXPECT_EQ(dialog.form, kWentHomeForm);
  EXPECT_EQ(petState.form, kStartingForm);
  EXPECT_EQ(petState.day, 0);
  EXPECT_EQ(petState.clockRunning, 1);
  EXPECT_EQ(currentAnimation, kAnimationPraise);
  EXPECT_EQ(balloonLine, 2);
  EXPECT_EQ(memoryMode, 0);
}

TEST_F(FarewellTest, LowAffectionEntersMemoryMode) {
  AnswerDialogs(5, kOk);
  EndTheLife(89);
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[4], Flat("これより\n思い出鑑賞モードに入ります。\n\nゲームを再開したいときは、\n"
                           "「始めからやり直す」ボタンを\n押してください。"));
  // The form used during the dialogs was temporary: memory mode shows the pet in form 9 again.
  EXPECT_EQ(petState.form, 9);
  EXPECT_EQ(currentAnimation, kAnimationIdle);
  EXPECT_EQ(memoryMode, 1);
  EXPECT_EQ(petState.clockRunning, 0);
  EXPECT_EQ(petState.finished, 1);
  EXPECT_EQ(CareButtonsEnabled(), kAllDisabled);

  // The schedule runs on: idle until tick 70, then a replayed animation.
  petState.tickCount = 60;
  // The schedule sees ticks 60 to 74. A replay begins at 70, and since the schedule runs after the
  // animation step, one that has already ended is followed by another at 74.
  Ticks(15);
  EXPECT_NE(currentAnimation, kAnimationIdle);
}

// Everything about the old life is set to unusual values first, so each reset is visible. The
// collection is the exception: its marks outlive the pet.
TEST_F(LifeEventsTest, StartOverAnsweredYesGivesAFreshPet) {
  petState.form = 11;
  petState.day = 9;
  petState.tickCount = 100;
  petState.clockRunning = 0;
  exhausted = nightSleep = nightDisturbed = memoryMode = 1;
  collection[4] = collectionMarks[4];
  SetCareButtons(0, 1);
  AnswerDialogs(1, kYes);
  StartOver();
  EXPECT_EQ(SeenTexts(), std::vector<std::string>{"始めからやり直しますか？"});
  EXPECT_EQ(petState.form, kStartingForm);
  EXPECT_EQ(petState.day, 0);
  EXPECT_EQ(petState.tickCount, 0);
  EXPECT_EQ(petState.clockRunning, 1);
  // One sum checks four flags that were all set to 1 above.
  EXPECT_EQ(exhausted + nightSleep + nightDisturbed + memoryMode, 0);
  EXPECT_EQ(currentAnimation, kAnimationPraise);
  EXPECT_EQ(balloonLine, 1);
  EXPECT_EQ(CareButtonsEnabled(), kAllEnabled);
  EXPECT_EQ(collection[4], collectionMarks[4]);
}

TEST_F(LifeEventsTest, StartOverAnsweredNoChangesNothing) {
  petState.form = 11;
  petState.day = 9;
  memoryMode = 1;
  AnswerDialogs(1, kNo);
  StartOver();
  EXPECT_EQ(petState.form, 11);
  EXPECT_EQ(petState.day, 9);
  EXPECT_EQ(memoryMode, 1);
  EXPECT_EQ(currentAnimation, kAnimationIdle);
}

// Starting over resets the pet but not the waiting grade-up. Praise plays its 13 ticks, then joy
// follows for the training done in the previous life, still with command 208.
TEST_F(LifeEventsTest, GradeUpPendingBeforeStartOverPlaysAfterIt) {
  petState.strength = 38;
  HandleCommand(kCommandTrain, 1);
  AnswerDialogs(1, kYes);
  StartOver();
  Ticks(kSequenceLengths[kAnimationPraise]);
  EXPECT_EQ(currentAnimation, kAnimationJoy);
  EXPECT_EQ(gradeUpCommand, 208);
}

}  // namespace
}  // namespace director_testing
