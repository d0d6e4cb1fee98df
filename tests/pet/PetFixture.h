#pragma once
// A fresh pet and fresh game-flow globals for every test.
#include <gtest/gtest.h>

#include "game/GameState.h"
#include "pet/PetState.h"

class PetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    pet.Init();
  }

  // Ticks until the current hour ends and returns what the last tick returned.
  int FinishHour() {
    const int hourBefore = pet.hour;
    int result = 0;
    for (int i = 0; i < 225 && pet.hour == hourBefore; ++i) result = pet.Tick();
    return result;
  }

  PetState pet;
};
