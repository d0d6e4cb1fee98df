/*
 * Chooses at most one icon from the current animation, places it by the animation's countdown and
 * queues it, masked, on the pet canvas or the scene canvas. The place is written into the shared
 * sprite itself, in pet area coordinates, and is worked out afresh on each call.
 */
#include "ui/AnimationIcon.h"

#include <algorithm>

#include "data/FrameSkin.h"
#include "game/GameState.h"
#include "pet/CommandIds.h"
#include "pet/PetState.h"
#include "ui/Scene.h"
#include "ui/SpeechBalloon.h"

namespace {

constexpr std::int32_t kIconX = 2;
constexpr std::int32_t kWakeUpRestY = 75;
constexpr std::int32_t kGradeUpRestY = 5;

std::int32_t WakeUpMarkY() {
  // Countdown 21 gives 0 and 7 gives 70, so the mark moves down 5 pixels a step. At 6 the sum is
  // 75, outside the range, and the mark rests there; above 21 it is negative and rests there too.
  const std::int32_t y = 105 - 5 * animationCountdown;
  return (y >= 0 && y <= 74) ? y : kWakeUpRestY;
}

Sprite* GradeUpIcon() {
  switch (gradeUpCommand) {
    case kCommandTrain:
      return &trainIcon;
    case kCommandStudy:
      return &studyIcon;
    case kCommandCharm:
      return &charmIcon;
    case kCommandPraise:
      return &praiseIcon;
    default:
      return nullptr;
  }
}

// The icon due now, with its place in the pet area written into it.
Sprite* DueIcon() {
  if (currentAnimation == kAnimationWoken && BalloonShowing()) {
    wakeUpMark.x = kIconX;
    wakeUpMark.y = WakeUpMarkY();
    return &wakeUpMark;
  }
  if (currentAnimation != kAnimationJoy) return nullptr;
  Sprite* icon = GradeUpIcon();
  if (icon != nullptr) {
    icon->x = kIconX;
    // Countdown 20 gives 60 and 10 gives 10; from 9 down the icon stays at 5.
    icon->y = std::max(5 * (animationCountdown - 8), kGradeUpRestY);
  }
  return icon;
}

}  // namespace

void QueueAnimationIcon(int mode) {
  if (petState.clockRunning != 1) return;
  Sprite* icon = DueIcon();
  if (icon == nullptr) return;
  if (mode == kOnPetCanvas) {
    petCanvas.QueueSprite(*icon, 1);
  } else {
    // The offset goes into the queued copy only, so the shared sprite keeps its pet area
    // coordinates.
    sceneCanvas.QueueSpriteAt(*icon, icon->x + kPetAreaX, icon->y + kPetAreaY, 1);
  }
}
