#pragma once
// pomuru-sim [--data DIR] [--seed N] [--clock HH:MM] [--screen WxH] [SCRIPT]
#include <cstdint>
#include <optional>
#include <string>

struct SimOptions {
  std::string dataFolder = ".";
  std::uint32_t seed = 1;
  int clockMinute = 12 * 60;              // minutes after midnight
  int screenWidth = 1024;                 // the virtual screen
  int screenHeight = 768;
  std::optional<std::string> scriptPath;  // standard input when absent
};

// The usage line and what each option means, for --help.
const char* SimHelp();

// The options, or nothing after a message on standard error.
std::optional<SimOptions> ParseSimOptions(int argc, char** argv);

// A whole non-negative decimal number up to `maximum`.
std::optional<long long> ParseCount(const std::string& text, long long maximum);
