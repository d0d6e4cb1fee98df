/*
 * Turns the pet's gauges and flags in the shared game state into one current animation, a spoken
 * line and a set of usable care buttons. All switches go through StartAnimation, which clears the
 * balloon first, so a caller with a line of its own must call SayLine afterwards. CountdownStep
 * ends a one-shot animation and leads to joy or to a forced UpdateAnimationState. Chatter and the
 * memory-mode schedule compare tickCount with fixed values, so they depend on being called as the
 * ticks pass.
 */
#include "director/AnimationDirector.h"

#include <array>

#include "data/CharacterData.h"
#include "data/LoadedData.h"
#include "director/LifeEvents.h"
#include "game/GameState.h"
#include "pet/GaugeArithmetic.h"
#include "pet/PetState.h"
#include "ui/MainControls.h"
#include "ui/SpeechBalloon.h"
#include "ui/SpeechLines.h"
#include "ui/SharedRecords.h"

namespace {

constexpr int kExhaustedStamina = 30;  // at or below this the pet lies exhausted
constexpr int kLineChance = 75;        // percent of action animations that speak

// A fresh value of the program's generator modulo 100.
int DrawPercent() { return game->random.Next() % 100; }

// Each form owns a block of perForm lines from base on: with two lines per form, form 3 starts at
// base + 6.
std::uint32_t FormLine(std::uint32_t base, std::uint32_t perForm = 1) {
  return base + perForm * game->petState.form;
}

void SayStartLine(int r) {
  switch (game->currentAnimation) {
    case kAnimationWoken:
      SayLine(kWokenLineBase + PetState::Grade(game->petState.affection), 5);
      break;
    case kAnimationCharm:
      if (r < kLineChance) SayLine(FormLine(kCharmLineBase), 6);
      break;
    case kAnimationDrink: {
      const std::uint32_t d = game->random.Next() % kDrinkLinesPerGrade;
      // The fullness grade picks the block and d the line inside it. Fullness is read before the
      // drink counts, because the care action runs after the animation has started.
      SayLine(kDrinkLineBase + kDrinkLinesPerGrade * PetState::Grade(game->petState.fullness) + d,
              8);
      break;
    }
    case kAnimationPraise:
      if (r <= 70) SayLine(kPraiseLineBase + r / 2, 8);
      break;
    case kAnimationStudy:
      if (r < kLineChance) SayLine(FormLine(kStudyLineBase), 12);
      break;
    case kAnimationTrain:
      if (r < kLineChance) SayLine(FormLine(kTrainLineBase), 6);
      break;
    default:
      break;  // standing animations and joy: the caller may say a line
  }
}

// Ticks 75 to 109 and those from 185 on keep whatever is playing. In a pick window only an idle
// pet gets a new animation: if tick 70 picks 5, tick 71 finds it no longer idle and returns 5
// again, so nothing is redrawn while it plays.
int MemoryModeTarget(std::int32_t t) {
  static constexpr std::array<int, 7> kReplayed = {1, 2, 3, 5, 6, 7, 8};
  if ((t >= 0 && t <= 69) || (t >= 110 && t <= 179)) return kAnimationIdle;
  const bool pickWindow = (t >= 70 && t <= 74) || (t >= 180 && t <= 184);
  if (pickWindow && game->currentAnimation == kAnimationIdle) {
    return kReplayed[game->random.Next() % kReplayed.size()];
  }
  return game->currentAnimation;
}

void MemoryModeChatter(int r) {
  switch (game->petState.tickCount) {
    case 5:
    case 117:
      if (game->currentAnimation == kAnimationIdle && r < 60)
        SayLine(FormLine(kIdleLineBase, kIdleLinesPerForm) + r / 20, 0);
      break;
    case 40:
    case 115:
      if (game->currentAnimation == kAnimationExhausted && r < 90)
        SayLine(FormLine(kExhaustedLineBase), 0);
      if (game->currentAnimation == kAnimationAsleep && r < 90)
        SayLine(FormLine(kAsleepLineBase, kAsleepLinesPerForm) + r / 45, 0);
      break;
    default:
      break;
  }
}

// Speaks on tick 0 only. An idle pet is silent for r of 90 or more; below that r / 30 picks one of
// three lines, so r = 65 gives the form's third.
void HourlyChatter(int r) {
  if (game->petState.tickCount != 0) return;
  switch (game->currentAnimation) {
    case kAnimationExhausted:
      SayLine(FormLine(kExhaustedLineBase), 0);
      break;
    case kAnimationAsleep:
      SayLine(FormLine(kAsleepLineBase, kAsleepLinesPerForm) + r / 50, 0);
      break;
    case kAnimationIdle:
      if (r < 90) SayLine(FormLine(kIdleLineBase, kIdleLinesPerForm) + r / 30, 0);
      break;
    default:
      break;
  }
}

}  // namespace

// A refused id leaves the animation and its countdown alone, yet the balloon is still cleared. If
// no frames are loaded, animationLength and frameIndex keep their earlier values.
void StartAnimation(std::uint32_t id) {
  ClearBalloon();
  if (id < static_cast<std::uint32_t>(kAnimationCount)) {
    game->currentAnimation = static_cast<std::int32_t>(id);
    game->animationCountdown = loaded->characterData.animations[id].sequenceLength;
    if (const std::optional<std::int32_t> length = LoadAnimationFrames(
            *loaded, game->mainWindow, game->petState.form, game->currentAnimation)) {
      game->animationLength = *length;
      game->frameIndex = 0;
    }
  }
  SayStartLine(DrawPercent());
}

void CountdownStep() {
  // Only the step from 1 to 0 acts; the resting value -1 just moves further from zero.
  if (--game->animationCountdown != 0) return;
  if (game->gradeUpPending == 1) {
    // Cleared before joy starts, so the end of joy reaches the forced update below instead of
    // starting joy again.
    game->gradeUpPending = 0;
    StartAnimation(kAnimationJoy);
    return;
  }
  UpdateAnimationState(AnimationUpdate::Restart);
}

void UpdateAnimationState(AnimationUpdate update) {
  const bool force = update == AnimationUpdate::Restart;
  // Tested before affection, so a pet that already has the ran-away form cannot set off
  // RunAwayEvent again.
  if (game->petState.form == kRanAwayForm) return;
  if (game->memoryMode == 1 && force) {
    StartAnimation(kAnimationIdle);
    return;
  }
  if (game->petState.affection == 0) {
    RunAwayEvent();
    return;
  }
  // -1 means no animation is asked for. Later blocks overwrite earlier ones, so falling asleep
  // wins over exhaustion and starving over both. `changed` follows the exhausted flag alone and
  // decides about the buttons.
  int candidate = -1;
  bool changed = false;
  CareButtons buttons = CareButtons::AllEnabled;

  if (game->petState.stamina <= kExhaustedStamina) {
    if (game->exhausted == 0 || force) {
      game->exhausted = 1;
      candidate = kAnimationExhausted;
      changed = true;
    }
    buttons = CareButtons::DrinkOnly;
  } else if (game->exhausted == 1) {
    game->exhausted = 0;
    candidate = kAnimationIdle;
    changed = true;
  }

  if (game->petState.IsNight()) {
    // Only the first update of an undisturbed night starts sleep; nightSleep then blocks a
    // restart.
    if (game->nightSleep == 0 && game->nightDisturbed == 0) candidate = kAnimationAsleep;
    game->nightSleep = 1;
  } else {
    if (game->nightSleep == 1 && game->nightDisturbed == 0) {
      candidate = game->exhausted == 1 ? kAnimationExhausted : kAnimationIdle;
    }
    game->nightSleep = 0;
    game->nightDisturbed = 0;
  }

  if (game->petState.fullness == 0 && (game->petState.tickCount == 0 || force)) {
    // Starving costs one affection on tick 0 and again on each forced update. If this takes
    // affection to 0, the test above notices it on the next call.
    SubtractFloored(game->petState.affection, 1);
    candidate = game->currentAnimation != kAnimationExhausted ? kAnimationExhausted : -1;
  }

  if (candidate != -1) {
    StartAnimation(static_cast<std::uint32_t>(candidate));
  } else if (force) {
    StartAnimation(kAnimationIdle);
  }

  // A life that is over keeps its care buttons disabled: its gauges stand still.
  if (game->memoryMode == 1) return;
  // Without a change in exhaustion, a forced update still has to re-enable the buttons that a care
  // action disabled. An exhausted pet never gets that far when forced: `changed` is then set and
  // leaves it the drink button.
  if (changed) {
    SetCareButtons(buttons);
  } else if (force && game->petState.stamina > kExhaustedStamina) {
    SetCareButtons(CareButtons::AllEnabled);
  }
}

void RandomChatter() {
  if (game->petState.form >= kRanAwayForm) return;
  const int r = DrawPercent();
  if (game->memoryMode == 1) {
    MemoryModeChatter(r);
  } else {
    HourlyChatter(r);
  }
}

void MemoryModeSchedule() {
  if (game->memoryMode != 1) return;
  const int target = MemoryModeTarget(game->petState.tickCount);
  // Starting only on a difference keeps a running animation from going back to its first frame on
  // each tick.
  if (target != game->currentAnimation) StartAnimation(static_cast<std::uint32_t>(target));
}
