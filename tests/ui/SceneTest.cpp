// The main window's picture, read back as pixels.
#include <string>

#include "data/CharacterData.h"
#include "director/AnimationDirector.h"
#include "director/DirectorFixture.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/window/DrawingContext.h"
#include "platform/window/Painting.h"
#include "ui/Scene.h"
#include "ui/SpeechBalloon.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

namespace director_testing {
namespace {

using platform::Colour;
constexpr Colour kBlack = 0;
// The pet frame's place in the client area: the pet area plus (8, 16).
constexpr int kPetLeft = kPetAreaX + 8;
constexpr int kPetTop = kPetAreaY + 16;

// Compares single pixels of the main window with the known colours of the test pictures, which
// locates each part of the scene to the pixel.
class SceneTest : public DirectorTest {
 protected:
  // Each repaint operation in turn, so both are held to the same picture.
  template <typename Check>
  void ForBothRepaints(Check check) {
    // The full repaint comes first, so the per-tick repaint is checked on top of a complete
    // window. Pixels it leaves alone still hold what the full repaint put there.
    RepaintScene();
    check("full repaint");
    RepaintPetAndGauges();
    check("per-tick repaint");
  }
};

TEST_F(SceneTest, BackgroundPetAreaAndPetFrame) {
  // The form selects the colour of the pet's frame, so PetColour(6) below identifies both the pet
  // and its form.
  game->petState.form = 6;
  StartAnimation(kAnimationIdle);
  ForBothRepaints([&](const char* which) {
    platform::Surface pixels = MainPixels();
    // Past "Back.bmp" the per-tick canvas is black; the full repaint leaves the
    // window background there (a skin draws its pet area black).
    const Colour pastBackground =
        std::string(which) == "full repaint" ? kWindowBackgroundColour : kBlack;
    EXPECT_EQ(pixels.PixelAt(2, 100), kWindowBackgroundColour) << which;
    EXPECT_EQ(pixels.PixelAt(kPetAreaX, kPetAreaY), kBackBmpColour) << which;
    EXPECT_EQ(pixels.PixelAt(kPetAreaX + kBackBmpWidth - 1, kPetAreaY + kBackBmpHeight - 1),
              kBackBmpColour)
        << which;
    EXPECT_EQ(pixels.PixelAt(kPetAreaX + kBackBmpWidth, kPetAreaY + 10), pastBackground) << which;
    // The pet area is 112 pixels square: offset 111 is its last column and 112 is already window
    // background.
    EXPECT_EQ(pixels.PixelAt(kPetAreaX + 111, kPetAreaY + 111), pastBackground) << which;
    EXPECT_EQ(pixels.PixelAt(kPetAreaX + 112, kPetAreaY + 111), kWindowBackgroundColour) << which;
    // The frame's transparent corner shows the background through it.
    EXPECT_EQ(pixels.PixelAt(kPetLeft, kPetTop), kBackBmpColour) << which;
    EXPECT_EQ(pixels.PixelAt(kPetLeft + 1, kPetTop), PetColour(6)) << which;
    EXPECT_EQ(pixels.PixelAt(kPetLeft + kPetFrameSize - 1, kPetTop + kPetFrameSize - 1),
              PetColour(6))
        << which;
    // One pixel past the frame's right edge the background shows again, which fixes the frame's
    // width.
    EXPECT_EQ(pixels.PixelAt(kPetLeft + kPetFrameSize, kPetTop + 5), kBackBmpColour) << which;
  });
}

TEST_F(SceneTest, NoPetOnceItHasGone) {
  for (PetForm gone : {kRanAwayForm, kWentHomeForm}) {
    game->petState.form = gone;
    ForBothRepaints([&](const char* which) {
      platform::Surface pixels = MainPixels();
      EXPECT_EQ(pixels.PixelAt(kPetLeft + 5, kPetTop + 5), kBackBmpColour) << which;
      // x 16 + 33 = 49 is the first stamina pip, lit from 11 points up.
      EXPECT_EQ(pixels.PixelAt(16 + 33, 8), kStaminaPipColour) << "gauges still drawn";
    });
  }
}

TEST_F(SceneTest, BalloonWithItsText) {
  SayLine(10, 0);
  ForBothRepaints([&](const char* which) {
    platform::Surface pixels = MainPixels();
    // These two neighbours fix the edge of the balloon's mask: column 2 still shows the background
    // and column 3 is the first balloon pixel in that row.
    EXPECT_EQ(pixels.PixelAt(kPetAreaX + 2, kPetAreaY + 2), kBackBmpColour) << "masked corner";
    EXPECT_EQ(pixels.PixelAt(kPetAreaX + 3, kPetAreaY + 2), kBalloonColour) << which;
    EXPECT_EQ(pixels.PixelAt(kPetAreaX + 61, kPetAreaY + 29), kBalloonColour) << which;
    // "S010" is one row of 4 bytes at (32 - 8, 11) in the pet area, 16 pixels wide.
    int ink = 0;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 16; ++x) {
        // Each black pixel adds one. Only a lower bound is checked afterwards, so the test does
        // not depend on the exact shape of the glyphs.
        ink += pixels.PixelAt(kPetAreaX + 24 + x, kPetAreaY + 11 + y) == kBlack;
      }
    }
    EXPECT_GT(ink, 10) << which;
    // The pixel just left of the text's first column must be plain balloon, so text starting too
    // far left would fail.
    EXPECT_EQ(pixels.PixelAt(kPetAreaX + 23, kPetAreaY + 15), kBalloonColour) << which;
  });
}

TEST_F(SceneTest, GaugePipsEveryElevenPoints) {
  // One pip per full eleven points, by integer division: 10 gives 0, 11 gives 1, 21 gives 1, 22
  // gives 2, and 99 and 100 both give 9.
  const struct {
    int stamina;
    int fullness;
    int staminaPips;
    int fullnessPips;
  } cases[] = {{100, 10, 9, 0}, {99, 11, 9, 1}, {21, 22, 1, 2}, {0, 100, 0, 9}};
  for (const auto& c : cases) {
    game->petState.stamina = static_cast<std::uint8_t>(c.stamina);
    game->petState.fullness = static_cast<std::uint8_t>(c.fullness);
    ForBothRepaints([&](const char* which) {
      platform::Surface pixels = MainPixels();
      for (int i = 0; i < 10; ++i) {
        const bool stamina = i < c.staminaPips;
        const bool fullness = i < c.fullnessPips;
        if (i < 9) {
          // Stamina fills leftwards from x 49 and fullness rightwards from x 148, four pixels a
          // pip, so their ninth pips are at 49 - 32 = 17 and 148 + 32 = 180.
          EXPECT_EQ(pixels.PixelAt(49 - 4 * i, 8) == kStaminaPipColour, stamina)
              << which << " stamina " << c.stamina << " pip " << i;
          EXPECT_EQ(pixels.PixelAt(148 + 4 * i, 12) == kFullnessPipColour, fullness)
              << which << " fullness " << c.fullness << " pip " << i;
        }
      }
      EXPECT_EQ(pixels.PixelAt(51, 8), kStaminaGaugeColour) << which;
      EXPECT_EQ(pixels.PixelAt(146, 8), kFullnessGaugeColour) << which;
    });
  }
  game->petState.stamina = 100;
  RepaintPetAndGauges();
  EXPECT_EQ(MainPixels().PixelAt(17, 8), kStaminaPipColour) << "leftmost pip at client x 17";
  EXPECT_EQ(MainPixels().PixelAt(16, 8), kStaminaGaugeColour);
}

TEST_F(SceneTest, NothingIsPresentedBeforeTheCanvasesExist) {
  // Without a canvas the repaint must report 0, yet still empty its sprite queue, or the entries
  // would remain for a later repaint.
  ui->sceneCanvas.Release();
  EXPECT_EQ(RepaintScene(), 0);
  EXPECT_EQ(ui->sceneCanvas.spriteQueue[0].colour, 0u) << "the queue was emptied";
}

TEST_F(SceneTest, PerTickRepaintTouchesOnlyThePetAreaAndTheGauges) {
  const Colour marker = platform::MakeColour(1, 2, 3);
  {
    // The block ends the context's life before the repaint below draws to the same window.
    platform::DrawingContext context = platform::GetWindowContext(game->mainWindow);
    context.FillRect(platform::Rect{0, 0, 200, 200}, marker);
  }
  RepaintPetAndGauges();
  platform::Surface pixels = MainPixels();
  // The last two points lie one pixel left of and one pixel below the pet area, so a repaint too
  // large by one pixel on those sides would erase the marker.
  for (platform::Point outside :
       {platform::Point{5, 100}, platform::Point{130, 100}, platform::Point{70, 10},
        platform::Point{100, 39}, platform::Point{14, 42}, platform::Point{15, 154}}) {
    EXPECT_EQ(pixels.PixelAt(outside.x, outside.y), marker) << outside.x << "," << outside.y;
  }
  // Opposite corners of the pet area, the stamina gauge and the fullness gauge. A rectangle too
  // small at one of these corners would leave the marker there.
  for (platform::Point inside :
       {platform::Point{15, 42}, platform::Point{126, 153}, platform::Point{16, 5},
        platform::Point{63, 15}, platform::Point{136, 5}, platform::Point{183, 15}}) {
    EXPECT_NE(pixels.PixelAt(inside.x, inside.y), marker) << inside.x << "," << inside.y;
  }
}

}  // namespace
}  // namespace director_testing
