/*
 * Draws the main window's picture in two ways from the same game state. RepaintScene composes
 * background, pet, icon, balloon and gauges on one canvas, while RepaintPetAndGauges presents the
 * pet area and the gauges on small canvases of their own. The pip functions serve both: they take
 * the gauge's corner, which is (0, 0) on a gauge's own canvas and the gauge's place in the window
 * on the scene. CreateSceneCanvases has to succeed before either is used.
 */
#include "ui/Scene.h"

#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "ui/AnimationIcon.h"
#include "ui/SpeechBalloon.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

namespace {

constexpr int kGaugeWidth = 48;
constexpr int kGaugeHeight = 11;
constexpr int kStaminaGaugeX = 16;
constexpr int kFullnessGaugeX = 136;
constexpr int kGaugeY = 5;
constexpr int kBalloonFontHeight = 8;
constexpr int kNoFont = -1;
constexpr int kFontWeight = 400;
// Nine pips fit a gauge: stamina's run from x 33 down to 1, fullness's from 11 up to 43, within a
// width of 48.
constexpr int kGaugePointsPerPip = 11;
constexpr int kPipSpacing = 4;
constexpr int kPipY = 3;               // in the gauge
constexpr int kFirstStaminaPipX = 33;  // the stamina gauge fills from the right
constexpr int kFirstFullnessPipX = 11;

// Forms from kRanAwayForm upwards have no pet drawn, though the icon and balloon are still queued.
bool PetShown() { return game->petState.form < kRanAwayForm; }

// Rounds down: 10 points show no pip, 11 show one and 98 show eight.
int PipCount(std::uint8_t gauge) { return gauge / kGaugePointsPerPip; }

// Pips relative to the gauge's own top-left corner at (originX, originY).
void QueueStaminaPips(Canvas& canvas, int originX, int originY) {
  for (int i = 0; i < PipCount(game->petState.stamina); ++i) {
    canvas.QueueSpriteAt(loaded->staminaPip, originX + kFirstStaminaPipX - kPipSpacing * i,
                         originY + kPipY, 0);
  }
}

void QueueFullnessPips(Canvas& canvas, int originX, int originY) {
  for (int i = 0; i < PipCount(game->petState.fullness); ++i) {
    canvas.QueueSpriteAt(loaded->fullnessPip, originX + kFirstFullnessPipX + kPipSpacing * i,
                         originY + kPipY, 0);
  }
}

bool Loaded(const Sprite& sprite) { return sprite.colour != 0; }

int PresentPetArea() {
  if (Loaded(loaded->petAreaBackground)) ui->petCanvas.QueueSprite(loaded->petAreaBackground, 0);
  const Sprite* frame = FrameSprite(loaded->characterData, game->currentAnimation, game->frameIndex);
  if (PetShown() && frame != nullptr) ui->petCanvas.QueueSprite(*frame, 1);
  QueueAnimationIcon(kOnPetCanvas);
  QueueBalloon(kOnPetCanvas);
  return ui->petCanvas.Present();
}

// A gauge's frame follows from its pips alone: most ticks it is not queued.
int PresentGauge(Canvas& canvas, std::uint8_t gauge, const Sprite& background,
                 void (*queuePips)(Canvas&, int, int)) {
  // The pip count serves as the frame's key. Values 55 to 65 all give 5, so a change among them
  // draws nothing and counts as success. Anything else the picture came to depend on would have to
  // be part of this key.
  const auto pips = static_cast<std::uint64_t>(PipCount(gauge));
  if (canvas.ShowsFrameFrom(pips)) return 1;
  canvas.QueueSprite(background, 0);
  queuePips(canvas, 0, 0);
  return canvas.PresentFrom(pips);
}

int PresentStaminaGauge() {
  return PresentGauge(ui->staminaGaugeCanvas, game->petState.stamina,
                      loaded->staminaGaugeBackground, QueueStaminaPips);
}

int PresentFullnessGauge() {
  return PresentGauge(ui->fullnessGaugeCanvas, game->petState.fullness,
                      loaded->fullnessGaugeBackground, QueueFullnessPips);
}

}  // namespace

int CreateSceneCanvases() {
  // The chain stops at the first canvas that fails: later ones are not created, and earlier ones
  // are left as they are. The gauges hold only pictures, so they ask for no font.
  return ui->sceneCanvas.Create(game->mainWindow, 0, 0, kMainClientSide, kMainClientSide,
                                kBalloonFontHeight, kFontWeight) &&
         ui->petCanvas.Create(game->mainWindow, kPetAreaX, kPetAreaY, kPetAreaSize, kPetAreaSize,
                              kBalloonFontHeight, kFontWeight) &&
         ui->staminaGaugeCanvas.Create(game->mainWindow, kStaminaGaugeX, kGaugeY, kGaugeWidth,
                                       kGaugeHeight, kNoFont, kFontWeight) &&
         ui->fullnessGaugeCanvas.Create(game->mainWindow, kFullnessGaugeX, kGaugeY, kGaugeWidth,
                                        kGaugeHeight, kNoFont, kFontWeight);
}

int RepaintScene() {
  ui->sceneCanvas.QueueSprite(loaded->windowBackground, 0);
  if (Loaded(loaded->petAreaBackground)) {
    ui->sceneCanvas.QueueSpriteAt(loaded->petAreaBackground, kPetAreaX, kPetAreaY, 0);
  }
  const Sprite* frame = FrameSprite(loaded->characterData, game->currentAnimation, game->frameIndex);
  if (PetShown() && frame != nullptr) {
    // A frame's position is relative to the pet area, so the area's corner is added here: a frame
    // at x 10 lands at 25 in the window.
    ui->sceneCanvas.QueueSpriteAt(*frame, kPetAreaX + frame->x, kPetAreaY + frame->y, 1);
  }
  QueueAnimationIcon(kOnSceneCanvas);
  QueueBalloon(kOnSceneCanvas);
  ui->sceneCanvas.QueueSpriteAt(loaded->staminaGaugeBackground, kStaminaGaugeX, kGaugeY, 0);
  QueueStaminaPips(ui->sceneCanvas, kStaminaGaugeX, kGaugeY);
  ui->sceneCanvas.QueueSpriteAt(loaded->fullnessGaugeBackground, kFullnessGaugeX, kGaugeY, 0);
  QueueFullnessPips(ui->sceneCanvas, kFullnessGaugeX, kGaugeY);
  // Kept now, so that the caller gets the scene's own result and not that of the small canvases
  // presented after it.
  const int result = ui->sceneCanvas.Present();
  // A window back in view shows the pet area and gauges of the last tick, as
  // it would have without hiding, not the frame the next tick will show.
  ui->petCanvas.PresentHeld();
  ui->staminaGaugeCanvas.PresentHeld();
  ui->fullnessGaugeCanvas.PresentHeld();
  return result;
}

int RepaintPetAndGauges() {
  // Each part is presented whatever the one before it returned, so a failure in the pet area does
  // not hold back the gauges.
  PresentPetArea();
  PresentStaminaGauge();
  return PresentFullnessGauge();
}
