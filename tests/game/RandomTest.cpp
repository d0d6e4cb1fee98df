// The game's one pseudo-random generator.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/Random.h"

namespace {

// Each call makes and seeds its own generator, so no draw depends on an earlier one.
std::vector<int> Draw(std::uint32_t seed, int n) {
  Random random;
  random.Seed(seed);
  std::vector<int> values;
  for (int i = 0; i < n; ++i) values.push_back(random.Next());
  return values;
}

TEST(RandomTest, ASeedGivesOneSequenceInRangeThatCoversSmallModuli) {
  std::vector<int> first = Draw(1234, 1000);
  EXPECT_EQ(first, Draw(1234, 1000));
  EXPECT_NE(first, Draw(1235, 1000));
  // A thousand draws give each remainder of 100 about ten chances, and the fixed seed makes the
  // outcome the same on every run.
  std::set<int> mod5, mod100;
  for (int v : first) {
    ASSERT_GE(v, 0);
    ASSERT_LE(v, Random::kMax);
    mod5.insert(v % 5);
    mod100.insert(v % 100);
  }
  EXPECT_EQ(mod5.size(), 5u);
  EXPECT_EQ(mod100.size(), 100u);
  EXPECT_NE(Draw(0, 3), (std::vector<int>{0, 0, 0})) << "seed 0 still moves";
}

}  // namespace
