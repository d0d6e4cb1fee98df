/*
 * Turns the command line into SimOptions and holds the usage and help texts. ParseSimOptions hands
 * each word starting with "--", together with the word after it, to TakeOption, and keeps a single
 * other word as the script path; whatever is not given keeps its default. Numbers go through
 * ParseCount, which the script commands use too. The first bad argument ends the parse with a
 * message and the usage line from Fail.
 */
#include "SimOptions.h"

#include <cstdio>

namespace {

constexpr const char* kUsage =
    "usage: pomuru-sim [--data DIR] [--seed N] [--clock HH:MM] [--screen WxH] [SCRIPT]\n";

// Minutes after midnight: "7:05" gives 7 * 60 + 5 = 425. "24:00" is refused, as is an empty part
// or a second colon, which ParseCount rejects as a non-digit.
std::optional<int> ParseClock(const std::string& text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const auto hour = ParseCount(text.substr(0, colon), 23);
  const auto minute = ParseCount(text.substr(colon + 1), 59);
  if (!hour || !minute) return std::nullopt;
  return static_cast<int>(*hour * 60 + *minute);
}

constexpr const char* kHelp =
    "usage: pomuru-sim [--data DIR] [--seed N] [--clock HH:MM] [--screen WxH] [SCRIPT]\n"
    "\n"
    "Runs the pet on a virtual screen with a virtual clock, driven by the script\n"
    "(standard input when none is named), and writes its state as JSON lines.\n"
    "\n"
    "  --data DIR     the folder of the data files and the save (default: here)\n"
    "  --seed N       the random seed (default 1)\n"
    "  --clock HH:MM  the time of day the run starts at (default 12:00)\n"
    "  --screen WxH   the virtual screen's size in pixels (default 1024x768)\n"
    "  --help         show this help\n"
    "  --version      show the version\n"
    "\n"
    "Script commands: tick N, click CLASS, move X Y, down X Y, up X Y, key space,\n"
    "dump, shot FILE, quit.\n";

constexpr long long kLargestScreenSide = 16384;

// WIDTHxHEIGHT, each side 1 or more.
bool ParseScreen(const std::string& text, SimOptions& options) {
  const std::size_t cross = text.find('x');
  if (cross == std::string::npos) return false;
  const auto width = ParseCount(text.substr(0, cross), kLargestScreenSide);
  const auto height = ParseCount(text.substr(cross + 1), kLargestScreenSide);
  if (!width || !height || *width == 0 || *height == 0) return false;
  // Written only once both sides have passed, so a refused size leaves the defaults untouched.
  options.screenWidth = static_cast<int>(*width);
  options.screenHeight = static_cast<int>(*height);
  return true;
}

// Returns false in every case, so a caller can report and refuse in one expression.
bool Fail(const char* what, const std::string& value) {
  std::fprintf(stderr, "pomuru-sim: bad %s '%s'\n%s", what, value.c_str(), kUsage);
  return false;
}

bool TakeOption(const std::string& name, const std::string& value, SimOptions& options) {
  if (name == "--data") {
    options.dataFolder = value;
    return true;
  }
  if (name == "--seed") {
    // The maximum is the largest 32-bit value, so the cast below loses nothing.
    const auto seed = ParseCount(value, 0xFFFFFFFFLL);
    if (!seed) return Fail("seed", value);
    options.seed = static_cast<std::uint32_t>(*seed);
    return true;
  }
  if (name == "--clock") {
    const auto minute = ParseClock(value);
    if (!minute) return Fail("clock", value);
    options.clockMinute = *minute;
    return true;
  }
  if (name == "--screen") return ParseScreen(value, options) || Fail("screen", value);
  return Fail("option", name);
}

}  // namespace

const char* SimHelp() { return kHelp; }

std::optional<long long> ParseCount(const std::string& text, long long maximum) {
  // Twelve digits at most keep the sum below far from overflowing, so the maximum can be checked
  // after the loop. Leading zeros count towards the twelve.
  if (text.empty() || text.size() > 12) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > maximum) return std::nullopt;
  return value;
}

std::optional<SimOptions> ParseSimOptions(int argc, char** argv) {
  SimOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("--", 0) == 0) {
      // Checked before the name is looked at, so an unknown option in last place is reported as
      // lacking a value.
      if (i + 1 >= argc) {
        Fail("option without a value", argument);
        return std::nullopt;
      }
      // The next word is the value whatever it looks like, and the increment keeps the loop from
      // reading it again. A repeated option overwrites the earlier one.
      if (!TakeOption(argument, argv[++i], options)) return std::nullopt;
    } else if (!options.scriptPath) {
      options.scriptPath = argument;
    } else {
      Fail("extra argument", argument);
      return std::nullopt;
    }
  }
  return options;
}
