// The balloon's timing and row layout, and the icons that go with animations.
#include <cstring>
#include <string>

#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "director/DirectorFixture.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "ui/AnimationIcon.h"
#include "ui/Scene.h"
#include "ui/SpeechBalloon.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

namespace director_testing {
namespace {

using platform::Colour;

// Adds two helpers to the shared fixture: one replaces a loaded speech line, the other detects the
// balloon by a single pixel.
class SpeechBalloonTest : public DirectorTest {
 protected:
  // Zeroes the whole field first, so a shorter text leaves no bytes of the line it replaces. A
  // text as long as the field fills it completely and leaves no zero byte at its end, which the
  // 32-byte case below relies on.
  static void SetLine(int index, const std::string& bytes) {
    auto& field = loaded->characterData.speechLines[index];
    field.fill('\0');
    std::memcpy(field.data(), bytes.data(), std::min(bytes.size(), field.size()));
  }

  // Whether the balloon's picture shows in the pet area of the window.
  bool BalloonOnScreen() {
    // The balloon sits at (2, 2) and covers rows 2 to 29 of the pet area, so its row 27 is the
    // last one, below the starts of the text rows at 6, 11 and 16.
    return MainPixels().PixelAt(kPetAreaX + 2 + 59, kPetAreaY + 2 + 27) == kBalloonColour;
  }
};

TEST_F(SpeechBalloonTest, LineWaitsForItsDelayThenShowsForSixteenRepaints) {
  SayLine(60, 6);
  // With a delay of 6, repaints 1 to 6 show nothing and repaints 7 to 22 show the balloon, which
  // makes 16.
  for (int repaint = 1; repaint <= 22; ++repaint) {
    RepaintPetAndGauges();
    EXPECT_EQ(BalloonOnScreen(), repaint >= 7) << "repaint " << repaint;
  }
  // The timer has already run out after repaint 22, though that repaint still drew the balloon;
  // the next one removes it.
  EXPECT_EQ(ui->balloonTimer, -1);
  RepaintPetAndGauges();
  EXPECT_FALSE(BalloonOnScreen());
}

TEST_F(SpeechBalloonTest, FullRepaintShowsTheBalloonWithoutShorteningIt) {
  SayLine(60, 0);
  RepaintPetAndGauges();
  // Without a delay, the first repaint both shows the balloon and takes one off its 16.
  EXPECT_EQ(ui->balloonTimer, 15);
  RepaintScene();
  EXPECT_EQ(ui->balloonTimer, 15);
  EXPECT_TRUE(BalloonOnScreen());
  for (int repaint = 0; repaint < 15; ++repaint) RepaintPetAndGauges();
  EXPECT_EQ(ui->balloonTimer, -1);
}

TEST_F(SpeechBalloonTest, RowsSplitAtTheFirstBackslashN) {
  struct Case {
    std::string line;
    std::string row1, row2;
    int twoLines, row1X, row1Y, row2X, row2Y;
  };
  // Both rows start at x = 32 - 2 * the byte length of the longer row. "B\\nC" is four bytes, so
  // the second case gives 32 - 8 = 24, and 32 bytes give -32, left of the pet area. One row sits
  // at y 11, two at 6 and 16.
  const Case cases[] = {
      {"AB\\nCD", "AB", "CD", 1, 28, 6, 28, 16},
      {"A\\nB\\nC", "A", "B\\nC", 1, 24, 6, 24, 16},
      {"ABCDEFGHIJKL", "ABCDEFGHIJKL", "", 0, 8, 11, 0, 0},
      {"", "", "", 0, 32, 11, 0, 0},
      {std::string(32, 'X'), std::string(32, 'X'), "", 0, -32, 11, 0, 0},
  };
  for (const Case& c : cases) {
    SetLine(7, c.line);
    // Cleared so that the zeros expected for one-row lines cannot be spoiled by the position an
    // earlier two-row case left here.
    ui->balloonRow2X = ui->balloonRow2Y = 0;
    SayLine(7, 0);
    EXPECT_EQ(std::string(ui->balloonRow1.data()), c.row1) << c.line;
    EXPECT_EQ(std::string(ui->balloonRow2.data()), c.row2) << c.line;
    EXPECT_EQ(ui->balloonTwoLines, c.twoLines) << c.line;
    EXPECT_EQ(ui->balloonRow1X, c.row1X) << c.line;
    EXPECT_EQ(ui->balloonRow1Y, c.row1Y) << c.line;
    EXPECT_EQ(ui->balloonRow2X, c.row2X) << c.line;
    EXPECT_EQ(ui->balloonRow2Y, c.row2Y) << c.line;
  }
}

TEST_F(SpeechBalloonTest, LineNumberPastTheTableOnlyClears) {
  // 0xFFFFFFFF is what -1 becomes as an unsigned number.
  for (std::uint32_t line : {315u, 0xFFFFFFFFu}) {
    // A valid line is set first, so that the bad number has something to clear.
    SayLine(3, 0);
    SayLine(line, 0);
    EXPECT_EQ(ui->balloonLine, -1);
    EXPECT_EQ(ui->balloonTimer, -1);
    RepaintPetAndGauges();
    EXPECT_FALSE(BalloonOnScreen());
  }
}

TEST_F(SpeechBalloonTest, NoBalloonOnceThePetHasGone) {
  SayLine(3, 0);
  game->petState.form = kRanAwayForm;
  RepaintPetAndGauges();
  // The timer still holds its full 16: while the pet is gone, a repaint neither draws the balloon
  // nor counts it down.
  EXPECT_EQ(ui->balloonTimer, 16);
  EXPECT_FALSE(BalloonOnScreen());
}

class AnimationIconTest : public DirectorTest {
 protected:
  // The colour at the icon's top-right pixel for a place (2, y) in the pet area.
  platform::Colour IconPixel(int y) {
    return MainPixels().PixelAt(kPetAreaX + 2 + kIconSize - 1, kPetAreaY + y);
  }
};

TEST_F(AnimationIconTest, WakeUpMarkSlidesDownWhileTheBalloonShows) {
  game->currentAnimation = kAnimationWoken;
  SayLine(3, 0);
  const struct {
    int countdown;
    // From countdown 21 down, y is 5 * (21 - countdown) and stops at 75: 20 gives 5, 7 gives 70
    // and 6 gives 75. Countdowns above 21 also give 75.
    int y;
  } cases[] = {{21, 0}, {20, 5}, {7, 70}, {6, 75}, {0, 75}, {22, 75}, {40, 75}};
  for (const auto& c : cases) {
    game->animationCountdown = c.countdown;
    // Each repaint takes one off the timer, so it is refilled to give every case the same balloon.
    ui->balloonTimer = 16;
    RepaintPetAndGauges();
    EXPECT_EQ(loaded->wakeUpMark.y, c.y) << c.countdown;
    // The balloon (rows 2 to 29) is drawn over the mark.
    const bool underBalloon = c.y >= 2 && c.y < 30;
    EXPECT_EQ(IconPixel(c.y) == kWakeUpMarkColour, !underBalloon) << c.countdown;
  }
}

TEST_F(AnimationIconTest, NoWakeUpMarkWhileTheBalloonWaits) {
  game->currentAnimation = kAnimationWoken;
  game->animationCountdown = 10;
  SayLine(3, 5);
  RepaintPetAndGauges();
  // Countdown 10 would put the mark at 5 * (21 - 10) = 55, but this first repaint still falls
  // within the delay of 5.
  EXPECT_NE(IconPixel(55), kWakeUpMarkColour);
}

TEST_F(AnimationIconTest, JoyShowsTheIconOfTheCareWhoseGradeRose) {
  game->currentAnimation = kAnimationJoy;
  game->animationCountdown = 12;
  const struct {
    int command;
    Colour colour;
  } cases[] = {{208, kTrainIconColour},
               {207, kStudyIconColour},
               {201, kCharmIconColour},
               {205, kPraiseIconColour}};
  for (const auto& c : cases) {
    game->gradeUpCommand = c.command;
    RepaintPetAndGauges();
    EXPECT_EQ(IconPixel(20), c.colour) << c.command;
  }
  game->gradeUpCommand = 208;
  // Countdown 12 had the icon at y 20; at 9 and at 3 it is at 5, so it has come to rest by then.
  for (int countdown : {9, 3}) {
    game->animationCountdown = countdown;
    RepaintScene();
    EXPECT_EQ(loaded->trainIcon.y, 5);
    EXPECT_EQ(IconPixel(5), kTrainIconColour) << "full repaint, countdown " << countdown;
  }
}

TEST_F(AnimationIconTest, NoIconForOtherCommandsOrAStoppedClock) {
  game->currentAnimation = kAnimationJoy;
  game->animationCountdown = 12;
  // Neither number is one of the four commands that have an icon, so y 20, where countdown 12
  // would put one, must show none of their colours.
  for (int command : {202, -1}) {
    game->gradeUpCommand = command;
    RepaintPetAndGauges();
    for (Colour icon : {kTrainIconColour, kStudyIconColour, kCharmIconColour, kPraiseIconColour}) {
      EXPECT_NE(IconPixel(20), icon) << command;
    }
  }
  game->gradeUpCommand = 205;
  game->petState.clockRunning = 0;
  SayLine(3, 0);
  RepaintPetAndGauges();
  EXPECT_NE(IconPixel(20), kPraiseIconColour);
  // The balloon does not depend on the clock and is still drawn while it is stopped.
  EXPECT_TRUE(MainPixels().PixelAt(kPetAreaX + 2 + 59, kPetAreaY + 2 + 27) == kBalloonColour);
}

}  // namespace
}  // namespace director_testing
