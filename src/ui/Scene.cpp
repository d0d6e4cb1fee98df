/*
 * Draws the window's picture by two routes from the same pet state: one canvas for the whole
 * client area, or three small ones for the parts that change. Either way sprites are queued from
 * back to front and then presented. The small canvases count from their own corner, while the
 * scene canvas needs each area's origin added, which is why the pip helpers take an origin.
 * CreateSceneCanvases must have succeeded before either route is used.
 */
#include "ui/Scene.h"

#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "ui/AnimationIcon.h"
#include "ui/SpeechBalloon.h"

Canvas sceneCanvas;
Canvas petCanvas;
Canvas staminaGaugeCanvas;
Canvas fullnessGaugeCanvas;

namespace {

constexpr int kClientSize = 200;
constexpr int kGaugeWidth = 48;
constexpr int kGaugeHeight = 11;
constexpr int kStaminaGaugeX = 16;
constexpr int kFullnessGaugeX = 136;
constexpr int kGaugeY = 5;
constexpr int kBalloonFontHeight = 8;
// The gauges show no text, so their canvases are made without a font.
constexpr int kNoFont = -1;
constexpr int kFontWeight = 400;
constexpr int kGaugePointsPerPip = 11;
constexpr int kPipSpacing = 4;
constexpr int kPipY = 3;               // in the gauge
constexpr int kFirstStaminaPipX = 33;  // the stamina gauge fills from the right
constexpr int kFirstFullnessPipX = 11;

bool PetShown() { return petState.form < kRanAwayForm; }

// Rounds down: 10 points give no pip, 11 give one and 99 give nine.
int PipCount(std::uint8_t gauge) { return gauge / kGaugePointsPerPip; }

// Pips relative to the gauge's own top-left corner at (originX, originY).
void QueueStaminaPips(Canvas& canvas, int originX, int originY) {
  // Fills leftwards: stamina 33 gives three pips, at x 33, 29 and 25. A ninth would stand at x 1.
  for (int i = 0; i < PipCount(petState.stamina); ++i) {
    canvas.QueueSpriteAt(staminaPip, originX + kFirstStaminaPipX - kPipSpacing * i, originY + kPipY,
                         0);
  }
}

// Fills rightwards: fullness 25 gives two pips, at x 11 and 15.
void QueueFullnessPips(Canvas& canvas, int originX, int originY) {
  for (int i = 0; i < PipCount(petState.fullness); ++i) {
    canvas.QueueSpriteAt(fullnessPip, originX + kFirstFullnessPipX + kPipSpacing * i,
                         originY + kPipY, 0);
  }
}

// Colour 0 marks a sprite without a picture; the pet area background is optional and is skipped
// then.
bool Loaded(const Sprite& sprite) { return sprite.colour != 0; }

// The balloon is queued last so that it covers the pet. Queueing it in this mode also uses up one
// tick of its countdown.
int PresentPetArea() {
  if (Loaded(petAreaBackground)) petCanvas.QueueSprite(petAreaBackground, 0);
  const Sprite* frame = CurrentFrameSprite();
  if (PetShown() && frame != nullptr) petCanvas.QueueSprite(*frame, 1);
  QueueAnimationIcon(kOnPetCanvas);
  QueueBalloon(kOnPetCanvas);
  return petCanvas.Present();
}

int PresentStaminaGauge() {
  staminaGaugeCanvas.QueueSprite(staminaGaugeBackground, 0);
  QueueStaminaPips(staminaGaugeCanvas, 0, 0);
  return staminaGaugeCanvas.Present();
}

int PresentFullnessGauge() {
  fullnessGaugeCanvas.QueueSprite(fullnessGaugeBackground, 0);
  QueueFullnessPips(fullnessGaugeCanvas, 0, 0);
  return fullnessGaugeCanvas.Present();
}

}  // namespace

// Stops at the first canvas that fails; those created before it are not released here.
int CreateSceneCanvases() {
  return sceneCanvas.Create(mainWindow, 0, 0, kClientSize, kClientSize, kBalloonFontHeight,
                            kFontWeight) &&
         petCanvas.Create(mainWindow, kPetAreaX, kPetAreaY, kPetAreaSize, kPetAreaSize,
                          kBalloonFontHeight, kFontWeight) &&
         staminaGaugeCanvas.Create(mainWindow, kStaminaGaugeX, kGaugeY, kGaugeWidth, kGaugeHeight,
                                   kNoFont, kFontWeight) &&
         fullnessGaugeCanvas.Create(mainWindow, kFullnessGaugeX, kGaugeY, kGaugeWidth, kGaugeHeight,
                                    kNoFont, kFontWeight);
}

int RepaintScene() {
  sceneCanvas.QueueSprite(windowBackground, 0);
  if (Loaded(petAreaBackground)) {
    sceneCanvas.QueueSpriteAt(petAreaBackground, kPetAreaX, kPetAreaY, 0);
  }
  const Sprite* frame = CurrentFrameSprite();
  if (PetShown() && frame != nullptr) {
    // QueueSpriteAt is given the full position, so the frame's own offset is added by hand: a
    // frame at (10, 20) lands at (25, 62).
    sceneCanvas.QueueSpriteAt(*frame, kPetAreaX + frame->x, kPetAreaY + frame->y, 1);
  }
  QueueAnimationIcon(kOnSceneCanvas);
  QueueBalloon(kOnSceneCanvas);
  sceneCanvas.QueueSpriteAt(staminaGaugeBackground, kStaminaGaugeX, kGaugeY, 0);
  QueueStaminaPips(sceneCanvas, kStaminaGaugeX, kGaugeY);
  sceneCanvas.QueueSpriteAt(fullnessGaugeBackground, kFullnessGaugeX, kGaugeY, 0);
  QueueFullnessPips(sceneCanvas, kFullnessGaugeX, kGaugeY);
  return sceneCanvas.Present();
}

// Call this once per tick, since the speech balloon's delay and display time are counted in these
// calls.
int RepaintPetAndGauges() {
  PresentPetArea();
  PresentStaminaGauge();
  return PresentFullnessGauge();
}
