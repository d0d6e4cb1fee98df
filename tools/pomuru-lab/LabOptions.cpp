/*
 * Turns the command line of pomuru-lab into a LabOptions value and builds its help text.
 * ParseLabOptions walks the arguments and hands each option with its value to TakeOption, which
 * checks numbers through ParseCount before storing them. The first bad argument prints a message
 * with the usage line to stderr and makes the whole result empty, so callers never see half-read
 * options.
 */
#include "LabOptions.h"

#include <cstdio>

#include "SimOptions.h"
#include "StrategyParser.h"

namespace {

constexpr const char* kUsage =
    "usage: pomuru-lab [--data DIR] [--lives N] [--strategy FILE] [--seed N] [--jobs N]\n";
// Both limits fit in an int, so the narrowing in TakeCount loses nothing.
constexpr long long kMostRuns = 100000;
constexpr long long kMostJobs = 1024;

// Returns false, so a check can report the problem and fail in one return.
bool Fail(const char* what, const std::string& value) {
  std::fprintf(stderr, "pomuru-lab: bad %s '%s'\n%s", what, value.c_str(), kUsage);
  return false;
}

bool TakeCount(const std::string& value, long long most, const char* what, int& out) {
  const auto count = ParseCount(value, most);
  // Zero is refused here although ParseCount may accept it: a count of no lives or no jobs is of
  // no use.
  if (!count || *count == 0) return Fail(what, value);
  out = static_cast<int>(*count);
  return true;
}

bool TakeOption(const std::string& name, const std::string& value, LabOptions& options) {
  if (name == "--data") {
    options.dataFolder = value;
    return true;
  }
  if (name == "--strategy") {
    options.strategyPath = value;
    return true;
  }
  if (name == "--lives")
    return TakeCount(value, kMostRuns, "count of lives", options.runsPerStrategy);
  if (name == "--jobs") return TakeCount(value, kMostJobs, "count of jobs", options.jobs);
  if (name == "--seed") {
    // The limit is the largest 32-bit value, so the cast below is exact. Unlike the counts, a seed
    // of 0 is accepted.
    const auto seed = ParseCount(value, 0xFFFFFFFFLL);
    if (!seed) return Fail("seed", value);
    options.seed = static_cast<std::uint32_t>(*seed);
    return true;
  }
  return Fail("option", name);
}

}  // namespace

std::optional<LabOptions> ParseLabOptions(int argc, char** argv) {
  LabOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      // Parsing goes on after this, so a bad argument later on still makes the call fail.
      options.help = true;
    } else if (argument.rfind("--", 0) == 0 && i + 1 < argc) {
      // Takes the next argument as the value whatever it looks like: in "--lives --help" the
      // second word is the value of --lives.
      if (!TakeOption(argument, argv[++i], options)) return std::nullopt;
    } else {
      // Also reached by an option that comes last without its value: a final "--seed" is reported
      // as a bad argument.
      Fail("argument", argument);
      return std::nullopt;
    }
  }
  return options;
}

std::string LabHelp() {
  // The grammar of strategy files is appended at the end, so the help also explains what
  // --strategy expects.
  return std::string(kUsage) +
         "\n"
         "Plays accelerated lives of the program on the headless backend with a care\n"
         "strategy and tells which final forms came out, how the lives ended and\n"
         "which strategy reached each of the 24 forms.\n"
         "\n"
         "  --data DIR       the data files (default: the folder of pomuru-lab, or\n"
         "                   ../share/pomuru beside it when installed)\n"
         "  --lives N        runs per strategy (default 3); each run starts from a\n"
         "                   fresh copy of the data files without a save file and is\n"
         "                   one life, or more when the strategy plays on (newlives)\n"
         "  --strategy FILE  the strategy to play (default: every file in the\n"
         "                   strategies folder beside pomuru-lab, or in\n"
         "                   ../share/pomuru when installed)\n"
         "  --seed N         run i of a strategy uses seed N + i (default 1), for the\n"
         "                   program and for the strategy's roll\n"
         "  --jobs N         runs side by side in processes of their own (default:\n"
         "                   one a processor)\n"
         "  --help           show this help\n"
         "  --version        show the version\n"
         "\n" +
         kStrategyGrammar;
}
