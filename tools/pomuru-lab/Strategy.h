#pragma once
// A care strategy: rules tried in order on every tick on which a care button
// is enabled; the first rule that matches is carried out. Plain data, made by
// ParseStrategy and played by Player.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a condition can read. Gauges, day, hour and form are the pet's fields;
// life counts the lives of the run; roll is a fresh random number 0..99
// each time it is read.
enum class Term : std::uint8_t {
  Number,
  Brains,
  Strength,
  Charm,
  Fullness,
  Stamina,
  Mood,
  Affection,
  Day,
  Hour,
  Form,
  Addicted,
  Life,  // which life of the run: 1, then 2 after a new life played on
  Roll,
};
inline constexpr int kTermCount = 14;

enum class Comparison : std::uint8_t {
  Less,
  LessOrEqual,
  Greater,
  GreaterOrEqual,
  Equal,
  NotEqual
};

// The buttons a rule can press: the five care buttons, then start over.
enum class LabButton : std::uint8_t { Train, Study, Charm, Praise, Drink, StartOver };
inline constexpr int kLabButtonCount = 6;
inline constexpr int kCareButtonCount = 5;

struct Operand {
  Term term = Term::Number;
  int number = 0;  // for Term::Number
};

struct Condition {
  Operand left;
  Comparison comparison = Comparison::Equal;
  Operand right;
};

struct Rule {
  int lineNumber = 0;
  int everyTicks = 0;  // 0: no spacing; else at least this many ticks since it last pressed
  std::vector<Condition> conditions;  // all must hold
  bool wait = false;                  // wait, or press `button`
  LabButton button = LabButton::Train;
};

struct Strategy {
  std::string name;
  std::vector<Rule> rules;
  bool startOverAnswerYes = false;  // the answer to "start over?"
  int newLivesToPlay = 0;           // surprise new lives played on before the run ends
};

// The names used in strategy files.
std::string_view TermName(Term term);
std::string_view ButtonName(LabButton button);
