/*
 * Finds strategy files in a folder and loads them into Strategy values. ShippedStrategyPaths lists
 * the paths, and LoadStrategies reads each file whole and passes its text to ParseStrategy,
 * stopping at the first fault.
 */
#include "StrategyFiles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "StrategyParser.h"

namespace fs = std::filesystem;

std::vector<std::string> ShippedStrategyPaths(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code error;
  // A folder that cannot be opened gives an empty list through `error` instead of an exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") {
      paths.push_back(entry.path().string());
    }
  }
  // Directory order is unspecified; sorting keeps the order the same between runs.
  std::sort(paths.begin(), paths.end());
  return paths;
}

int LoadStrategies(const std::vector<std::string>& paths, std::vector<Strategy>& strategies) {
  for (const std::string& path : paths) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "pomuru-lab: cannot read %s\n", path.c_str());
      return 0;
    }
    std::ostringstream text;
    text << file.rdbuf();
    Strategy strategy;
    std::string error;
    if (ParseStrategy(text.str(), fs::path(path).stem().string(), strategy, error) == 0) {
      std::fprintf(stderr, "pomuru-lab: %s (%s)\n", error.c_str(), path.c_str());
      return 0;
    }
    // Strategies loaded before a later failure remain in the vector.
    strategies.push_back(std::move(strategy));
  }
  return 1;
}
