/*
 * Switches the pet's animation and picks the lines said along with it. StartAnimation sets the
 * animation, its countdown and its frames together. CountdownStep ends a one-shot animation and
 * either plays a pending joy or forces UpdateAnimationState, which chooses a standing animation
 * from stamina, night and fullness. The chatter and schedule functions are keyed to
 * petState.tickCount and the current animation, and memoryMode 1 swaps in their replay variants.
 */
#include "director/AnimationDirector.h"

#include <array>

#include "data/CharacterData.h"
#include "director/LifeEvents.h"
#include "game/GameState.h"
#include "pet/GaugeArithmetic.h"
#include "pet/PetState.h"
#include "platform/core/Random.h"
#include "ui/MainControls.h"
#include "ui/SpeechBalloon.h"

namespace {

constexpr int kExhaustedStamina = 30;  // at or below this the pet lies exhausted
constexpr int kLineChance = 75;        // percent of action animations that speak

enum class ButtonMode { AllEnabled, DrinkOnly };

// A fresh value of the program's generator modulo 100.
int DrawPercent() { return platform::NextRandom() % 100; }

// Lines of a kind are stored form after form: base 195 with three lines per form puts the first
// line of form 4 at 207.
std::uint32_t FormLine(std::uint32_t base, std::uint32_t perForm = 1) {
  return base + perForm * petState.form;
}

void SayStartLine(int r) {
  switch (currentAnimation) {
    case kAnimationWoken:
      SayLine(3 + PetState::Grade(petState.affection), 5);
      break;
    case kAnimationCharm:
      if (r < kLineChance) SayLine(FormLine(108), 6);
      break;
    case kAnimationDrink: {
      const int d = platform::NextRandom() % 3;
      SayLine(168 + 3 * PetState::Grade(petState.fullness) + d, 8);
      break;
    }
    case kAnimationPraise:
      if (r <= 70) SayLine(132 + r / 2, 8);
      break;
    case kAnimationStudy:
      if (r < kLineChance) SayLine(FormLine(84), 12);
      break;
    case kAnimationTrain:
      if (r < kLineChance) SayLine(FormLine(60), 6);
      break;
    default:
      break;  // standing animations and joy: the caller may say a line
  }
}

void ApplyButtonMode(ButtonMode mode) {
  if (mode == ButtonMode::DrinkOnly) {
    SetCareButtons(0, 0);
  } else {
    SetCareButtons(1, 1);
  }
}

int MemoryModeTarget(std::int32_t t) {
  static constexpr std::array<int, 7> kReplayed = {1, 2, 3, 5, 6, 7, 8};
  if ((t >= 0 && t <= 69) || (t >= 110 && t <= 179)) return kAnimationIdle;
  const bool pickWindow = (t >= 70 && t <= 74) || (t >= 180 && t <= 184);
  // The draw happens only from idle. On the next tick of the window the animation is no longer
  // idle, so it is kept instead of being redrawn.
  if (pickWindow && currentAnimation == kAnimationIdle) {
    return kReplayed[platform::NextRandom() % kReplayed.size()];
  }
  return currentAnimation;
}

void MemoryModeChatter(int r) {
  switch (petState.tickCount) {
    case 5:
    case 117:
      // Below 60, r / 20 is 0, 1 or 2, so one draw decides both whether to speak and which of the
      // three lines: 45 picks the last.
      if (currentAnimation == kAnimationIdle && r < 60) SayLine(FormLine(195, 3) + r / 20, 0);
      break;
    case 40:
    case 115:
      if (currentAnimation == kAnimationExhausted && r < 90) SayLine(FormLine(36), 0);
      if (currentAnimation == kAnimationAsleep && r < 90) SayLine(FormLine(267, 2) + r / 45, 0);
      break;
    default:
      break;
  }
}

void HourlyChatter(int r) {
  if (petState.tickCount != 0) return;
  switch (currentAnimation) {
    case kAnimationExhausted:
      SayLine(FormLine(36), 0);
      break;
    case kAnimationAsleep:
      SayLine(FormLine(267, 2) + r / 50, 0);
      break;
    case kAnimationIdle:
      if (r < 90) SayLine(FormLine(195, 3) + r / 30, 0);
      break;
    default:
      break;
  }
}

}  // namespace

void StartAnimation(std::uint32_t id) {
  // Clearing comes first, because SayStartLine may fill the balloon again at the end.
  ClearBalloon();
  if (id < static_cast<std::uint32_t>(kAnimationCount)) {
    currentAnimation = static_cast<std::int32_t>(id);
    animationCountdown = characterData.animations[id].sequenceLength;
    LoadAnimationFrames();
  }
  SayStartLine(DrawPercent());
}

void CountdownStep() {
  // Only the step from 1 to 0 fires. The idle value -1 becomes -2 and returns.
  if (--animationCountdown != 0) return;
  if (gradeUpPending == 1) {
    // Cleared before joy starts, so that the end of joy falls through to the forced update and
    // does not start joy again.
    gradeUpPending = 0;
    StartAnimation(kAnimationJoy);
    return;
  }
  UpdateAnimationState(1);
}

void UpdateAnimationState(int force) {
  if (petState.form == kRanAwayForm) return;
  if (memoryMode == 1 && force == 1) {
    StartAnimation(kAnimationIdle);
    return;
  }
  if (petState.affection == 0) {
    RunAwayEvent();
    return;
  }
  int candidate = -1;
  bool changed = false;
  ButtonMode mode = ButtonMode::AllEnabled;

  // Later checks override earlier ones: exhaustion proposes an animation, nightfall or morning may
  // replace it, and starvation may replace both.
  if (petState.stamina <= kExhaustedStamina) {
    // The flag remembers that the pet already lies down, so an unforced tick does not restart the
    // animation while stamina stays at or below 30.
    if (exhausted == 0 || force == 1) {
      exhausted = 1;
      candidate = kAnimationExhausted;
      changed = true;
    }
    mode = ButtonMode::DrinkOnly;
  } else if (exhausted == 1) {
    exhausted = 0;
    candidate = kAnimationIdle;
    changed = true;
  }

  if (petState.IsNight()) {
    // Sleep starts once per night, and not at all after a care button has woken the pet.
    if (nightSleep == 0 && nightDisturbed == 0) candidate = kAnimationAsleep;
    nightSleep = 1;
  } else {
    if (nightSleep == 1 && nightDisturbed == 0) {
      // Relies on the exhausted flag having been updated above, so a weak pet wakes into the
      // exhausted animation.
      candidate = exhausted == 1 ? kAnimationExhausted : kAnimationIdle;
    }
    nightSleep = 0;
    nightDisturbed = 0;
  }

  // Starving costs 1 affection at tick 0 and again in each forced update that gets this far. On an
  // unforced tick, -1 leaves a pet that already lies exhausted undisturbed.
  if (petState.fullness == 0 && (petState.tickCount == 0 || force == 1)) {
    SubtractFloored(petState.affection, 1);
    candidate = currentAnimation != kAnimationExhausted ? kAnimationExhausted : -1;
  }

  if (candidate != -1) {
    StartAnimation(static_cast<std::uint32_t>(candidate));
  } else if (force == 1) {
    StartAnimation(kAnimationIdle);
  }

  // A life that is over keeps its care buttons disabled: its gauges stand still.
  if (memoryMode == 1) return;
  if (changed) {
    ApplyButtonMode(mode);
  } else if (force == 1 && petState.stamina > kExhaustedStamina) {
    SetCareButtons(1, 1);
  }
}

void RandomChatter() {
  if (petState.form >= kRanAwayForm) return;
  const int r = DrawPercent();
  if (memoryMode == 1) {
    MemoryModeChatter(r);
  } else {
    HourlyChatter(r);
  }
}

void MemoryModeSchedule() {
  if (memoryMode != 1) return;
  const int target = MemoryModeTarget(petState.tickCount);
  // Starting only on a change keeps idle from restarting at every tick.
  if (target != currentAnimation) StartAnimation(static_cast<std::uint32_t>(target));
}
