/*
 * Parses the text of a strategy file into a Strategy. ParseStrategy cuts the text into lines,
 * SplitLine cuts a line into tokens, and ParseLine hands them to ParseSetting or ParseRule, which
 * walk them with a LineParser. Parsing stops at the first fault, whose reason travels up in `why`
 * and gets the name and line number in front.
 */
#include "StrategyParser.h"

#include <cctype>
#include <optional>

namespace {

constexpr int kLargestNumber = 1000000;
constexpr int kMostNewLives = 9;

// `number` is set for runs of digits alone, which lets ToNumber convert the text without checking
// its characters.
struct Token {
  std::string text;
  bool number = false;
};

// The words, numbers and comparison signs of one line, or the offending character.
struct LineTokens {
  std::vector<Token> tokens;
  std::optional<char> badCharacter;
};

bool IsSign(char c) { return c == '<' || c == '>' || c == '=' || c == '!'; }

// Leaves `at` on the first character that does not fit. Callers have already tested the character
// at `at` against the same set, so at least one is taken and SplitLine moves on. The cast matters
// because the character functions are undefined for negative values.
template <typename Predicate>
std::string TakeWhile(std::string_view line, std::size_t& at, Predicate keep) {
  const std::size_t start = at;
  while (at < line.size() && keep(static_cast<unsigned char>(line[at]))) ++at;
  return std::string(line.substr(start, at - start));
}

// "when mood<30 press praise # note" becomes when, mood, <, 30, press, praise. Spaces around signs
// are optional, and a carriage return counts as space. Capitals and a minus sign are bad
// characters, so there are no negative numbers.
LineTokens SplitLine(std::string_view line) {
  LineTokens result;
  std::size_t at = 0;
  while (at < line.size()) {
    const unsigned char c = static_cast<unsigned char>(line[at]);
    if (c == '#') break;
    if (std::isspace(c)) {
      ++at;
    } else if (std::islower(c)) {
      result.tokens.push_back(
          {TakeWhile(line, at, [](unsigned char k) { return std::islower(k) || k == '_'; }),
           false});
    } else if (std::isdigit(c)) {
      result.tokens.push_back(
          {TakeWhile(line, at, [](unsigned char k) { return std::isdigit(k); }), true});
    } else if (IsSign(static_cast<char>(c))) {
      // Neighbouring signs form one token: ">=" is a single comparison, while "> =" gives two
      // tokens and is refused later.
      result.tokens.push_back(
          {TakeWhile(line, at, [](unsigned char k) { return IsSign(static_cast<char>(k)); }),
           false});
    } else {
      result.badCharacter = static_cast<char>(c);
      break;
    }
  }
  return result;
}

// Term::Number is left out so that the word "number" is not taken for a gauge. A new term must be
// added here to be usable in files.
constexpr Term kTerms[] = {Term::Brains,  Term::Strength, Term::Charm,     Term::Fullness,
                           Term::Stamina, Term::Mood,     Term::Affection, Term::Day,
                           Term::Hour,    Term::Form,     Term::Addicted,  Term::Life,
                           Term::Roll};

std::optional<Term> FindTerm(std::string_view word) {
  for (Term term : kTerms) {
    if (TermName(term) == word) return term;
  }
  return std::nullopt;
}

std::optional<LabButton> FindButton(std::string_view word) {
  // Relies on the button values running from 0 without gaps up to kLabButtonCount.
  for (int i = 0; i < kLabButtonCount; ++i) {
    const auto button = static_cast<LabButton>(i);
    if (ButtonName(button) == word) return button;
  }
  return std::nullopt;
}

std::optional<Comparison> FindComparison(std::string_view sign) {
  if (sign == "<") return Comparison::Less;
  if (sign == "<=") return Comparison::LessOrEqual;
  if (sign == ">") return Comparison::Greater;
  if (sign == ">=") return Comparison::GreaterOrEqual;
  if (sign == "==" || sign == "=") return Comparison::Equal;
  if (sign == "!=") return Comparison::NotEqual;
  return std::nullopt;
}

std::optional<int> ToNumber(const Token& token) {
  // Seven digits at most fit an int, so stoi cannot overflow. 1000000 passes and 1000001 is
  // refused below; leading zeros count as digits, so "00000001" is refused too.
  if (!token.number || token.text.size() > 7) return std::nullopt;
  const int value = std::stoi(token.text);
  if (value > kLargestNumber) return std::nullopt;
  return value;
}

// Walks one line's tokens; the first fault is kept in `why`.
class LineParser {
 public:
  explicit LineParser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  std::string why;

  bool AtEnd() const { return at_ >= tokens_.size(); }
  bool Peek(std::string_view word) const { return !AtEnd() && tokens_[at_].text == word; }
  // Moves on just when the word matches, so callers can try one word after another at the same
  // place.
  bool Accept(std::string_view word) {
    if (!Peek(word)) return false;
    ++at_;
    return true;
  }

  // On failure the position stays put and the reason is in `why`.
  std::optional<int> Number(std::string_view what) {
    if (AtEnd()) return Fail<int>("expected " + std::string(what));
    const auto value = ToNumber(tokens_[at_]);
    if (!value) return Fail<int>("bad " + std::string(what) + " '" + tokens_[at_].text + "'");
    ++at_;
    return value;
  }

  // Takes a token of whatever kind, even a number or a sign; the caller decides whether it makes
  // sense.
  std::optional<std::string> Word(std::string_view what) {
    if (AtEnd()) return Fail<std::string>("expected " + std::string(what));
    return tokens_[at_++].text;
  }

  // cond ("and" cond)*, up to the end or one of the stop words.
  bool Conditions(std::vector<Condition>& out, std::initializer_list<std::string_view> stops) {
    for (;;) {
      const auto condition = OneCondition();
      if (!condition) return false;
      out.push_back(*condition);
      // After "and" another condition must follow, so a trailing "and" fails in OneCondition with
      // the end of the line as the reason.
      if (Accept("and")) continue;
      if (AtEnd()) return true;
      for (std::string_view stop : stops) {
        // The stop word is left unread, because ParseAction still needs to see it.
        if (Peek(stop)) return true;
      }
      why = "expected 'and' or the end of the condition, found '" + tokens_[at_].text + "'";
      return false;
    }
  }

 private:
  template <typename T>
  std::optional<T> Fail(std::string message) {
    // Keeps an earlier reason, which is closer to the cause than one added on the way out.
    if (why.empty()) why = std::move(message);
    return std::nullopt;
  }

  std::optional<Operand> OneOperand() {
    if (AtEnd()) return Fail<Operand>("expected a gauge or a number");
    const Token& token = tokens_[at_];
    if (token.number) {
      const auto value = Number("number");
      // Number has already stored the reason.
      if (!value) return std::nullopt;
      return Operand{Term::Number, *value};
    }
    const auto term = FindTerm(token.text);
    if (!term) return Fail<Operand>("unknown gauge '" + token.text + "'");
    ++at_;
    return Operand{*term, 0};
  }

  std::optional<Condition> OneCondition() {
    const auto left = OneOperand();
    if (!left) return std::nullopt;
    const auto sign = Word("a comparison");
    if (!sign) return std::nullopt;
    const auto comparison = FindComparison(*sign);
    if (!comparison) return Fail<Condition>("unknown comparison '" + *sign + "'");
    const auto right = OneOperand();
    if (!right) return std::nullopt;
    // Either side may be a gauge or a number, so "30 > mood" is as valid as "mood < 30".
    return Condition{*left, *comparison, *right};
  }

  std::vector<Token> tokens_;
  std::size_t at_ = 0;
};

bool ParseAction(LineParser& line, Rule& rule) {
  if (line.Accept("wait")) {
    rule.wait = true;
    return true;
  }
  if (!line.Accept("press")) {
    line.why = "expected 'press BUTTON' or 'wait'";
    return false;
  }
  const auto word = line.Word("a button");
  // Word has set "expected a button" here, so the reason is not overwritten.
  if (!word) return false;
  const auto button = FindButton(*word);
  if (!button) {
    line.why = "unknown button '" + *word + "'";
    return false;
  }
  rule.button = *button;
  return true;
}

// ["every" N "ticks"] ["when" conds] action ["if" conds]
bool ParseRule(LineParser& line, Rule& rule) {
  if (line.Accept("every")) {
    const auto ticks = line.Number("tick count");
    if (!ticks) return false;
    // Zero is refused because `everyTicks` uses 0 for a rule without spacing.
    if (*ticks == 0) {
      line.why = "every needs at least 1 tick";
      return false;
    }
    if (!line.Accept("ticks") && !line.Accept("tick")) {
      line.why = "expected 'ticks' after the count";
      return false;
    }
    rule.everyTicks = *ticks;
  }
  if (line.Accept("when") && !line.Conditions(rule.conditions, {"press", "wait"})) return false;
  if (!ParseAction(line, rule)) return false;
  // Adds to the same list as "when": "when mood < 30 press praise if day > 2" yields two
  // conditions that must both hold. With no stop words, the conditions must run to the end of the
  // line.
  if (line.Accept("if") && !line.Conditions(rule.conditions, {})) return false;
  if (!line.AtEnd()) {
    // A token is known to be left, so Word succeeds and its text goes into the message.
    const auto extra = line.Word("");
    line.why = "unexpected '" + extra.value_or("") + "' after the action";
    return false;
  }
  return true;
}

// Settings write straight into the strategy, so a later line overrides an earlier one of the same
// kind.
bool ParseSetting(LineParser& line, Strategy& strategy) {
  if (line.Accept("startover")) {
    if (line.Accept("yes")) {
      strategy.startOverAnswerYes = true;
    } else if (line.Accept("no")) {
      strategy.startOverAnswerYes = false;
    } else {
      line.why = "startover takes yes or no";
      return false;
    }
  } else if (line.Accept("newlives")) {
    const auto count = line.Number("count of new lives");
    if (!count) return false;
    if (*count > kMostNewLives) {
      line.why = "newlives takes 0 to " + std::to_string(kMostNewLives);
      return false;
    }
    strategy.newLivesToPlay = *count;
  }
  if (!line.AtEnd()) {
    line.why = "unexpected words after the setting";
    return false;
  }
  return true;
}

// `tokens` must not be empty, as the first one is read at once. That word alone decides the kind
// of line: "startover yes" is a setting, while "press startover" is a rule. A rule is added after
// it has parsed to the end.
bool ParseLine(std::vector<Token> tokens, int lineNumber, Strategy& strategy, std::string& why) {
  const bool setting = tokens.front().text == "startover" || tokens.front().text == "newlives";
  LineParser line(std::move(tokens));
  bool good = false;
  if (setting) {
    good = ParseSetting(line, strategy);
  } else {
    Rule rule;
    rule.lineNumber = lineNumber;
    good = ParseRule(line, rule);
    if (good) strategy.rules.push_back(std::move(rule));
  }
  why = line.why;
  return good;
}

}  // namespace

// LabHelp prints this below the options. It is plain text, so a change to the terms, buttons or
// rule syntax has to be repeated here by hand.
const char* const kStrategyGrammar =
    "A strategy file holds one rule or setting a line; '#' starts a comment.\n"
    "Rules are tried from the top on every tick on which a care button is\n"
    "enabled; the first rule that matches is carried out, the rest wait.\n"
    "\n"
    "  rule:      [every N ticks] [when CONDITIONS] ACTION [if CONDITIONS]\n"
    "  ACTION:    press BUTTON | wait\n"
    "  BUTTON:    train study charm praise drink startover\n"
    "  CONDITIONS: VALUE OP VALUE [and VALUE OP VALUE ...]\n"
    "  OP:        < <= > >= == !=\n"
    "  VALUE:     a number, or brains strength charm fullness stamina mood\n"
    "             affection day hour form addicted; life (1 for the first life\n"
    "             of a run, 2 for the new life after it...); or roll (a fresh\n"
    "             random number 0..99 each time it is read)\n"
    "  settings:  startover yes|no   the answer to \"start over?\" (default no)\n"
    "             newlives N         play on through up to N surprise new lives\n"
    "                                (default 0: the run ends at the farewell)\n"
    "\n"
    "A press rule matches only while its button is enabled; 'every N ticks'\n"
    "holds a rule back until N ticks have passed since it last pressed. day is\n"
    "the pet's day counter (0 to 20), hour 0 to 29 (night from 25).\n";

int ParseStrategy(std::string_view text, const std::string& name, Strategy& strategy,
                  std::string& error) {
  strategy = Strategy{};
  strategy.name = name;
  int lineNumber = 0;
  std::size_t start = 0;
  // The "<=" lets the empty piece after a final newline through, where it is skipped as a blank
  // line. A last line without a newline ends at the text size, and the next start lies beyond it,
  // which ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Blank and comment lines count as well, so the number in a message matches the one in an
    // editor.
    ++lineNumber;
    LineTokens split = SplitLine(line);
    std::string why;
    // Checked before the tokens, so a bad character is reported even when the words ahead of it
    // are wrong too.
    if (split.badCharacter) {
      why = std::string("unexpected character '") + *split.badCharacter + "'";
    } else if (split.tokens.empty()) {
      continue;
    } else if (ParseLine(std::move(split.tokens), lineNumber, strategy, why)) {
      continue;
    }
    // Gives messages such as "calm:3: unknown button 'feed'" for a strategy named calm.
    error = name + ":" + std::to_string(lineNumber) + ": " + why;
    return 0;
  }
  // A file with settings alone is refused, as it would leave the player nothing to choose from.
  if (strategy.rules.empty()) {
    error = name + ": no rules";
    return 0;
  }
  return 1;
}
