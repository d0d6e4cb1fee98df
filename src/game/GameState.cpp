/*
 * Defines the shared game-flow globals and the routine that restores them. Starting values stand
 * both in the initialisers and in ResetGameState, so a new global or a changed default has to be
 * entered in both.
 */
#include "game/GameState.h"

#include "platform/core/ShiftJis.h"

std::int32_t currentAnimation = kAnimationIdle;
std::int32_t animationCountdown = -1;
std::int32_t frameIndex = 0;
std::int32_t animationLength = 0;
std::int32_t gradeUpPending = 0;
std::int32_t gradeUpCommand = 0;
std::int32_t exhausted = 0;
std::int32_t nightSleep = 0;
std::int32_t nightDisturbed = 0;
std::int32_t memoryMode = 0;
std::int32_t stayOnTop = 0;
std::int32_t windowX = kDefaultWindowX;
std::int32_t windowY = kDefaultWindowY;
CollectionBytes collection = {};
platform::WindowHandle mainWindow = 0;
std::uint32_t appInstance = 0;
std::uint32_t windowRegion = 0;

// Any distinct non-zero bytes serve, but saved collections are compared with
// this table: changing it forgets every collection saved before.
const CollectionBytes collectionMarks = {
    0x00, 0x3A, 0x71, 0x1C, 0xE5, 0x48, 0x9B, 0x27, 0xD3, 0x6E, 0xB4, 0x05,
    0x8F, 0x52, 0xC9, 0x16, 0xAD, 0x63, 0xF8, 0x39, 0x84, 0x2D, 0xEA, 0x57,
};

const char* const appTitle = platform::Sjis("リカのぽむる");

void ResetGameState() {
  currentAnimation = kAnimationIdle;
  animationCountdown = -1;
  frameIndex = 0;
  animationLength = 0;
  gradeUpPending = 0;
  gradeUpCommand = 0;
  exhausted = 0;
  nightSleep = 0;
  nightDisturbed = 0;
  memoryMode = 0;
  stayOnTop = 0;
  windowX = kDefaultWindowX;
  windowY = kDefaultWindowY;
  // With every byte at zero only form 0 matches its mark, so the collection is back to the
  // starting form.
  collection.fill(0);
  // The window, instance and region values are only forgotten here; nothing is destroyed or
  // released.
  mainWindow = 0;
  appInstance = 0;
  windowRegion = 0;
}
