#pragma once
// The game's shared state: the pet, the animation being played, the night and
// memory-mode flags, the window's place and the collection.
#include <array>
#include <cstdint>
#include <optional>

#include "game/Random.h"
#include "pet/PetForm.h"
#include "pet/PetState.h"
#include "platform/graphics/Geometry.h"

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

// The main window's client area is a square of this many pixels a side.
inline constexpr std::int32_t kMainClientSide = 200;

// Where the window opens when no saved position is usable, in the desktop's
// pixels (as the window's remembered place).
inline constexpr std::int32_t kDefaultWindowX = 48;
inline constexpr std::int32_t kDefaultWindowY = 32;

using CollectionBytes = std::array<std::uint8_t, kGrowthFormCount>;

// Form 0's mark is 0, so the starting form counts as reached from the start.
extern const CollectionBytes collectionMarks;
// The program's name: window title, caption text, base of box titles.
inline constexpr const char* kAppTitleText = "リカのぽむる";
// The same in Shift-JIS, as the game draws and stores its texts.
extern const char* const appTitle;

// The pet and the game-flow records shared by the tick driver, the director,
// the life events, the scene, the screens and the save file. One lives in the
// Game.
struct GameState {
  PetState petState;
  std::int32_t currentAnimation = kAnimationIdle;
  std::int32_t animationCountdown = -1;  // ticks left of a one-shot animation; -1 none
  std::int32_t frameIndex = 0;
  std::int32_t animationLength = 0;
  std::int32_t gradeUpPending = 0;  // 1: the joy animation is due after the care animation
  std::int32_t gradeUpCommand = 0;  // command id whose grade rose: 201, 205, 207, 208; -1 none
  std::int32_t exhausted = 0;
  std::int32_t nightSleep = 0;
  std::int32_t nightDisturbed = 0;  // a care button woke the pet; it stays up until morning
  std::int32_t memoryMode = 0;
  std::int32_t stayOnTop = 0;
  std::int32_t windowX = kDefaultWindowX;  // the window's corner in the desktop's pixels
  std::int32_t windowY = kDefaultWindowY;
  // One byte per form: equal to the form's mark once the form was reached.
  CollectionBytes collection = {};
  platform::WindowHandle mainWindow = 0;
  // Set: the caption clock runs from this minute after midnight on the
  // backend's clock instead of the local time.
  std::optional<int> virtualStartMinute;
  // Seeded once at start-up.
  Random random;
};
