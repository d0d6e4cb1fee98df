#include "app/GameTick.h"

#include <cstdint>

#include "director/AnimationDirector.h"
#include "director/LifeEvents.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "ui/CaptionClock.h"
#include "ui/Scene.h"

namespace {

constexpr int kLastDay = 20;

void RunDirector() {
  if (!IsStandingAnimation(currentAnimation) && animationCountdown != 0) {
    CountdownStep();
  } else {
    UpdateAnimationState(0);
    RandomChatter();
  }
}

void FireClockEvents(int endedDay) {
  if (IsEvolutionDay(endedDay)) {
    if (petState.announcedForm != petState.form) AnnounceEvolution();
  } else if (endedDay == kLastDay) {
    FarewellSequence();
  }
}

// Unsigned like the frame counter it stands for; with no frames loaded the
// index stays at 0 instead of dividing by zero.
void AdvanceFrame() {
  if (animationLength == 0) {
    frameIndex = 0;
    return;
  }
  frameIndex = static_cast<std::int32_t>((static_cast<std::uint32_t>(frameIndex) + 1u) %
                                         static_cast<std::uint32_t>(animationLength));
}

}  // namespace

void GameTick() {
  RepaintPetAndGauges();
  UpdateCaptionClock();
  // Ran away or going home: only the caption clock goes on.
  if (petState.form >= kRanAwayForm) return;
  RunDirector();
  MemoryModeSchedule();
  FireClockEvents(petState.Tick());
  AdvanceFrame();
}
