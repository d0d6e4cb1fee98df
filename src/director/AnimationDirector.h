#pragma once
// Decides tick by tick which animation the pet plays and what it says: one-shot
// animations fall back to a standing one chosen from the pet's condition, the
// pet talks at the start of every in-game hour, and in memory-viewing mode it
// replays animations on a fixed schedule.
#include <cstdint>

// Starts animation `id`; ids of 10 or more are refused, but the line of the
// current animation is still chosen.
void StartAnimation(std::uint32_t id);
// Counts the one-shot animation down; at its end the joy animation or a
// forced state update follows.
void CountdownStep();
// Picks exhausted, asleep or idle from the pet's condition; Restart restarts
// the standing animation and re-enables the care buttons.
enum class AnimationUpdate { IfChanged, Restart };
void UpdateAnimationState(AnimationUpdate update);
void RandomChatter();
void MemoryModeSchedule();
