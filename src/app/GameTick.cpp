#include "app/GameTick.h"

#include <cstdint>

#include "director/AnimationDirector.h"
#include "director/LifeEvents.h"
#include "game/GameState.h"
#include "pet/PetRanges.h"
#include "pet/PetState.h"
#include "ui/CaptionClock.h"
#include "ui/Scene.h"
#include "ui/SharedRecords.h"

namespace {

void RunDirector() {
  if (!IsStandingAnimation(game->currentAnimation) && game->animationCountdown != 0) {
    CountdownStep();
  } else {
    UpdateAnimationState(AnimationUpdate::IfChanged);
    RandomChatter();
  }
}

void FireClockEvents(int endedDay) {
  if (IsEvolutionDay(endedDay)) {
    if (game->petState.announcedForm != game->petState.form) AnnounceEvolution();
  } else if (endedDay == kLifeDays) {
    FarewellSequence();
  }
}

// Unsigned like the frame counter it stands for; with no frames loaded the
// index stays at 0 instead of dividing by zero.
void AdvanceFrame() {
  if (game->animationLength == 0) {
    game->frameIndex = 0;
    return;
  }
  game->frameIndex = static_cast<std::int32_t>((static_cast<std::uint32_t>(game->frameIndex) + 1u) %
                                               static_cast<std::uint32_t>(game->animationLength));
}

}  // namespace

void GameTick() {
  RepaintPetAndGauges();
  UpdateCaptionClock();
  // Ran away or going home: only the caption clock goes on.
  if (game->petState.form >= kRanAwayForm) return;
  // A game saved while the farewell ran reopens into it.
  if (FarewellIsDue(game->petState)) {
    FarewellSequence();
    return;
  }
  RunDirector();
  MemoryModeSchedule();
  FireClockEvents(game->petState.Tick());
  AdvanceFrame();
}
