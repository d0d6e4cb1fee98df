/*
 * Picks the icon for the current animation, if one is due, and queues it on the pet canvas or,
 * shifted by the pet area's origin, on the scene canvas. DueIcon writes the position, derived from
 * the animation countdown, into the shared sprite in loaded.
 */
#include "ui/AnimationIcon.h"

#include <algorithm>

#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "game/GameState.h"
#include "pet/CommandIds.h"
#include "pet/PetState.h"
#include "ui/Scene.h"
#include "ui/SpeechBalloon.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

namespace {

constexpr std::int32_t kIconX = 2;
constexpr std::int32_t kWakeUpRestY = 75;
constexpr std::int32_t kGradeUpRestY = 5;

std::int32_t WakeUpMarkY() {
  // Countdown 21 gives 0, 10 gives 55 and 7 gives 70; from 6 down the mark rests at 75. Above 21
  // the result is negative and the resting place is used too.
  const std::int32_t y = 105 - 5 * game->animationCountdown;
  return (y >= 0 && y <= 74) ? y : kWakeUpRestY;
}

Sprite* GradeUpIcon() {
  switch (game->gradeUpCommand) {
    case kCommandTrain:
      return &loaded->trainIcon;
    case kCommandStudy:
      return &loaded->studyIcon;
    case kCommandCharm:
      return &loaded->charmIcon;
    case kCommandPraise:
      return &loaded->praiseIcon;
    default:
      return nullptr;
  }
}

// The icon due now, with its place in the pet area written into it.
Sprite* DueIcon() {
  if (game->currentAnimation == kAnimationWoken && BalloonShowing()) {
    loaded->wakeUpMark.x = kIconX;
    loaded->wakeUpMark.y = WakeUpMarkY();
    return &loaded->wakeUpMark;
  }
  if (game->currentAnimation != kAnimationJoy) return nullptr;
  Sprite* icon = GradeUpIcon();
  if (icon != nullptr) {
    icon->x = kIconX;
    // Countdown 20 gives 60 and 10 gives 10; from 9 down the icon stays at 5.
    icon->y = std::max(5 * (game->animationCountdown - 8), kGradeUpRestY);
  }
  return icon;
}

}  // namespace

void QueueAnimationIcon(int mode) {
  if (game->petState.clockRunning != 1) return;
  Sprite* icon = DueIcon();
  if (icon == nullptr) return;
  if (mode == kOnPetCanvas) {
    ui->petCanvas.QueueSprite(*icon, 1);
  } else {
    ui->sceneCanvas.QueueSpriteAt(*icon, icon->x + kPetAreaX, icon->y + kPetAreaY, 1);
  }
}
