#pragma once
// The game state and the character tables together. Both headers define
// kAnimationCount (the same ten animations); the game state's copy is renamed
// here, in one place, until the two agree on one definition.
#include "data/CharacterData.h"

#define kAnimationCount kGameStateAnimationCount
#include "app/GameState.h"
#undef kAnimationCount
