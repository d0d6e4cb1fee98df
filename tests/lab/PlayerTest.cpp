/*
 * Checks how a Player picks a button from a strategy, a pet reading and the current tick. Each
 * test parses strategy text with the real parser and then calls Choose on a player with a fixed
 * seed. A player remembers earlier presses, so the order of the calls and their ticks matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "Player.h"
#include "StrategyParser.h"

namespace {

// A pet at hour 10 with every gauge at 50 and every button enabled.
PetReading Pet() {
  PetReading reading;
  reading.values.fill(50);
  reading.values[static_cast<int>(Term::Hour)] = 10;
  reading.enabled.fill(true);
  return reading;
}

class PlayerTest : public testing::Test {
 protected:
  void Load(const std::string& text) {
    std::string error;
    ASSERT_EQ(ParseStrategy(text, "t", strategy_, error), 1) << error;
  }
  Strategy strategy_;
};

TEST_F(PlayerTest, FirstMatchingRuleWinsAndWaitStops) {
  Load("when stamina<=30 press drink\nwhen hour>=25 wait\npress train\n");
  Player player(strategy_, 1);
  PetReading pet = Pet();
  EXPECT_EQ(player.Choose(pet, 0), LabButton::Train);
  pet.values[static_cast<int>(Term::Hour)] = 25;
  EXPECT_EQ(player.Choose(pet, 1), std::nullopt);
  // The hour is still 25, so the wait rule matches too; drink wins because its rule stands first.
  pet.values[static_cast<int>(Term::Stamina)] = 30;
  EXPECT_EQ(player.Choose(pet, 2), LabButton::Drink);
}

TEST_F(PlayerTest, ADisabledButtonPassesToTheNextRule) {
  Load("press train\npress drink\n");
  Player player(strategy_, 1);
  PetReading exhausted = Pet();
  exhausted.enabled.fill(false);
  exhausted.enabled[static_cast<int>(LabButton::Drink)] = true;
  EXPECT_EQ(player.Choose(exhausted, 0), LabButton::Drink);
}

TEST_F(PlayerTest, EveryHoldsARuleBackSinceItLastPressed) {
  Load("every 40 ticks press train\npress study\n");
  Player player(strategy_, 1);
  EXPECT_EQ(player.Choose(Pet(), 100), LabButton::Train);
  // Train pressed at 100 is held back for 40 ticks: at 139 only 39 have passed, at 140 the full
  // 40.
  EXPECT_EQ(player.Choose(Pet(), 139), LabButton::Study);
  EXPECT_EQ(player.Choose(Pet(), 140), LabButton::Train);
}

TEST_F(PlayerTest, RollFollowsTheSeed) {
  Load("press train if roll<50\npress study\n");
  auto choices = [this](std::uint32_t seed) {
    // A new player for each call starts the rolls afresh, so equal seeds must give equal strings.
    Player player(strategy_, seed);
    std::string seen;
    for (int tick = 0; tick < 64; ++tick) {
      seen += player.Choose(Pet(), tick) == LabButton::Train ? 'T' : 'S';
    }
    return seen;
  };
  EXPECT_EQ(choices(7), choices(7));
  EXPECT_NE(choices(7), choices(8));
  EXPECT_NE(choices(7).find('T'), std::string::npos);
  EXPECT_NE(choices(7).find('S'), std::string::npos);
}

}  // namespace
