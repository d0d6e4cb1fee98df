/*
 * Checks the strategy parser from both sides: text it accepts must give the expected rules and
 * settings, and text it refuses must give the exact message. Accepted text goes through ParseGood,
 * and the refusals form a table that runs as one test per entry. ParseStrategy returns 1 on
 * success and 0 on refusal, and fills either the strategy or the error.
 */
#include <gtest/gtest.h>

#include <string>

#include "StrategyParser.h"

namespace {

Strategy ParseGood(const std::string& text) {
  Strategy strategy;
  std::string error;
  // ASSERT_EQ would not compile here, because it returns without a value and this function returns
  // a Strategy.
  EXPECT_EQ(ParseStrategy(text, "good", strategy, error), 1) << error;
  return strategy;
}

TEST(StrategyParser, ReadsEveryRuleShape) {
  const Strategy strategy = ParseGood(
      "# a comment line\n"
      "\n"
      "when stamina<=30 press drink\n"
      "when hour >= 25 wait   # trailing comment\n"
      "every 40 ticks press train\n"
      "press study if brains<charm\n"
      "every 1 tick when day>2 and form!=1 press praise if life==2 and roll<50\n"
      "wait\n");
  // Stops the test if the count is off, since the code below indexes the rules. Eight lines give
  // six rules, as the comment and the blank line add none.
  ASSERT_EQ(strategy.rules.size(), 6u);

  const Rule& drink = strategy.rules[0];
  // Skipped lines still count, so the first rule carries line number 3.
  EXPECT_EQ(drink.lineNumber, 3);
  EXPECT_FALSE(drink.wait);
  EXPECT_EQ(drink.button, LabButton::Drink);
  ASSERT_EQ(drink.conditions.size(), 1u);
  EXPECT_EQ(drink.conditions[0].left.term, Term::Stamina);
  EXPECT_EQ(drink.conditions[0].comparison, Comparison::LessOrEqual);
  // A literal is marked by Term::Number and keeps its value in number; a gauge on the right, as in
  // brains<charm, is told by its term alone.
  EXPECT_EQ(drink.conditions[0].right.term, Term::Number);
  EXPECT_EQ(drink.conditions[0].right.number, 30);

  EXPECT_TRUE(strategy.rules[1].wait);
  EXPECT_EQ(strategy.rules[1].conditions[0].comparison, Comparison::GreaterOrEqual);

  EXPECT_EQ(strategy.rules[2].everyTicks, 40);
  EXPECT_TRUE(strategy.rules[2].conditions.empty());

  const Rule& study = strategy.rules[3];
  EXPECT_EQ(study.button, LabButton::Study);
  EXPECT_EQ(study.conditions[0].left.term, Term::Brains);
  EXPECT_EQ(study.conditions[0].right.term, Term::Charm);

  // when- and if-conditions all count.
  const Rule& praise = strategy.rules[4];
  EXPECT_EQ(praise.everyTicks, 1);
  // The conditions keep the order of the text: day and form from the when part, then life and roll
  // from the if part.
  ASSERT_EQ(praise.conditions.size(), 4u);
  EXPECT_EQ(praise.conditions[1].comparison, Comparison::NotEqual);
  EXPECT_EQ(praise.conditions[2].left.term, Term::Life);
  EXPECT_EQ(praise.conditions[3].left.term, Term::Roll);

  EXPECT_TRUE(strategy.rules[5].wait);
  // The text has no settings lines, so these are the defaults.
  EXPECT_FALSE(strategy.startOverAnswerYes);
  EXPECT_EQ(strategy.newLivesToPlay, 0);
}

TEST(StrategyParser, ReadsSettings) {
  const Strategy strategy = ParseGood("startover yes\nnewlives 2\npress startover\n");
  EXPECT_TRUE(strategy.startOverAnswerYes);
  EXPECT_EQ(strategy.newLivesToPlay, 2);
  EXPECT_EQ(strategy.rules[0].button, LabButton::StartOver);
  EXPECT_EQ(strategy.rules[0].lineNumber, 3);
}

struct Refusal {
  const char* text;
  const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it must share a namespace with Refusal.
// Failures then show the strategy text.
void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.text; }

class StrategyRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(StrategyRefusal, NamesTheLine) {
  Strategy strategy;
  std::string error;
  EXPECT_EQ(ParseStrategy(GetParam().text, "bad", strategy, error), 0);
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StrategyRefusal,
    testing::Values(Refusal{"wait\npress trian\n", "bad:2: unknown button 'trian'"},
                    Refusal{"press train if strenght<90\n", "bad:1: unknown gauge 'strenght'"},
                    Refusal{"press train if strength=<90\n", "bad:1: unknown comparison '=<'"},
                    Refusal{"press train if strength<\n", "bad:1: expected a gauge or a number"},
                    Refusal{"press train if strength<90 or charm<5\n",
                            "bad:1: expected 'and' or the end of the condition, found 'or'"},
                    Refusal{"stamina<30 press drink\n", "bad:1: expected 'press BUTTON' or 'wait'"},
                    Refusal{"press drink now\n", "bad:1: unexpected 'now' after the action"},
                    Refusal{"every 0 ticks press train\n", "bad:1: every needs at least 1 tick"},
                    Refusal{"every 40 press train\n", "bad:1: expected 'ticks' after the count"},
                    Refusal{"press train if strength<99999999\n", "bad:1: bad number '99999999'"},
                    Refusal{"press train if charm<-5\n", "bad:1: unexpected character '-'"},
                    Refusal{"Press train\n", "bad:1: unexpected character 'P'"},
                    Refusal{"wait\n\nstartover maybe\n", "bad:3: startover takes yes or no"},
                    Refusal{"newlives 10\nwait\n", "bad:1: newlives takes 0 to 9"},
                    Refusal{"# nothing but a comment\n\n", "bad: no rules"}));

}  // namespace
