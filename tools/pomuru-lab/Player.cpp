/*
 * Picks the button to press by trying the rules of a strategy from the top against a reading.
 * Choose asks Matches, which checks spacing, then the button, then the conditions through Holds
 * and Value. The same seed and the same sequence of readings and ticks give the same choices.
 */
#include "Player.h"

// The strategy is held by reference, so it must outlive the player and keep its number of rules.
Player::Player(const Strategy& strategy, std::uint32_t seed)
    : strategy_(strategy), lastPressed_(strategy.rules.size(), -1), random_(seed) {}

std::optional<LabButton> Player::Choose(const PetReading& reading, std::int64_t tick) {
  for (std::size_t i = 0; i < strategy_.rules.size(); ++i) {
    const Rule& rule = strategy_.rules[i];
    if (!Matches(rule, i, reading, tick)) continue;
    if (rule.wait) return std::nullopt;
    lastPressed_[i] = tick;
    return rule.button;
  }
  return std::nullopt;
}

bool Player::Matches(const Rule& rule, std::size_t index, const PetReading& reading,
                     std::int64_t tick) {
  // With a spacing of 10 and a press at tick 100, tick 109 is held back and tick 110 is let
  // through.
  if (rule.everyTicks > 0 && lastPressed_[index] >= 0 &&
      tick - lastPressed_[index] < rule.everyTicks) {
    return false;
  }
  if (!rule.wait && !reading.enabled[static_cast<std::size_t>(rule.button)]) return false;
  // Stops at the first condition that fails, so rolls in later conditions are not drawn.
  for (const Condition& condition : rule.conditions) {
    if (!Holds(condition, reading)) return false;
  }
  return true;
}

bool Player::Holds(const Condition& condition, const PetReading& reading) {
  const int left = Value(condition.left, reading);
  const int right = Value(condition.right, reading);
  switch (condition.comparison) {
    case Comparison::Less:
      return left < right;
    case Comparison::LessOrEqual:
      return left <= right;
    case Comparison::Greater:
      return left > right;
    case Comparison::GreaterOrEqual:
      return left >= right;
    case Comparison::Equal:
      return left == right;
    case Comparison::NotEqual:
      return left != right;
  }
  return false;
}

int Player::Value(const Operand& operand, const PetReading& reading) {
  if (operand.term == Term::Number) return operand.number;
  if (operand.term == Term::Roll) return static_cast<int>(random_() % 100);
  return reading.values[static_cast<std::size_t>(operand.term)];
}
