#pragma once
// pomuru-lab [--data DIR] [--lives N] [--strategy FILE] [--seed N] [--jobs N]
#include <cstdint>
#include <optional>
#include <string>

struct LabOptions {
  std::string dataFolder;                   // empty: the folder of the program file
  int runsPerStrategy = 3;                  // --lives
  std::optional<std::string> strategyPath;  // absent: every shipped strategy
  std::uint32_t seed = 1;
  int jobs = 0;  // runs side by side; 0: one a processor
  bool help = false;
};

// The options, or nothing after a message on standard error.
std::optional<LabOptions> ParseLabOptions(int argc, char** argv);

// The --help text: the options and the strategy format.
std::string LabHelp();
