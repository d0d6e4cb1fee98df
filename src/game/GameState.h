#pragma once
// The game-flow globals shared by the tick driver, the director, the life
// events, the scene, the screens and the save file. Plain data, one of each,
// read and written directly.
#include <array>
#include <cstdint>

#include "pet/PetForm.h"
#include "platform/core/Geometry.h"

// Animation ids held in currentAnimation. Exhausted, asleep and idle loop until
// the director changes them; the others are one-shot.
enum AnimationId : std::int32_t {
  kAnimationWoken = 0,  // woken from night sleep by a care button
  kAnimationCharm = 1,
  kAnimationDrink = 2,
  kAnimationExhausted = 3,  // low stamina or starving
  kAnimationJoy = 4,        // grade-up, evolution
  kAnimationPraise = 5,     // also the greeting of a new game, a start over and a new life
  kAnimationAsleep = 6,     // asleep for the night
  kAnimationStudy = 7,
  kAnimationTrain = 8,
  kAnimationIdle = 9,
};
inline constexpr std::int32_t kAnimationCount = 10;

constexpr bool IsStandingAnimation(std::int32_t id) {
  return id == kAnimationExhausted || id == kAnimationAsleep || id == kAnimationIdle;
}

// Where the window opens when no saved position is usable.
inline constexpr std::int32_t kDefaultWindowX = 48;
inline constexpr std::int32_t kDefaultWindowY = 32;

using CollectionBytes = std::array<std::uint8_t, kGrowthFormCount>;

extern std::int32_t currentAnimation;
extern std::int32_t animationCountdown;  // ticks left of a one-shot animation; -1 none
extern std::int32_t frameIndex;
extern std::int32_t animationLength;
extern std::int32_t gradeUpPending;  // 1: the joy animation is due after the care animation
extern std::int32_t gradeUpCommand;  // command id whose grade rose: 201, 205, 207, 208; -1 none
extern std::int32_t exhausted;
extern std::int32_t nightSleep;
extern std::int32_t nightDisturbed;  // a care button woke the pet; it stays up until morning
extern std::int32_t memoryMode;
extern std::int32_t stayOnTop;
extern std::int32_t windowX;
extern std::int32_t windowY;
// One byte per form: equal to the form's mark once the form was reached.
extern CollectionBytes collection;
// Form 0's mark is 0, so the starting form counts as reached from the start.
extern const CollectionBytes collectionMarks;
extern platform::WindowHandle mainWindow;
extern std::uint32_t appInstance;   // module instance; 0 = none
extern std::uint32_t windowRegion;  // the main window's rounded region; 0 = none
// "リカのぽむる" in Shift-JIS: window title, caption text, base of box titles.
extern const char* const appTitle;

// Puts every global above back to its value at process start.
void ResetGameState();
