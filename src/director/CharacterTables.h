#pragma once
// The character's tables next to the game state. Both name the ten animations
// kAnimationCount; the archive's copy is renamed here so that the two headers
// can meet in one file.
#include "app/GameState.h"

#define kAnimationCount kArchiveAnimationCount
#include "data/CharacterData.h"
#undef kAnimationCount
