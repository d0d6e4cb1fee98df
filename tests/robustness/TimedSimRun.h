#pragma once
// One run of pomuru-sim on a script under a time limit: a run that hangs is
// killed and reported as such, and a crash shows as the signal that ended it.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

struct TimedSimResult {
  bool timedOut = false;
  int signal = 0;   // the signal that ended the process, 0 when it exited
  int status = -1;  // the exit status when it exited
  std::vector<nlohmann::json> dumps;
  std::string errors;
};

// asNobody: the simulator runs as user nobody (the caller runs as root).
TimedSimResult RunSimWithTimeLimit(const std::string& dataFolder, const std::string& script,
                                   int limitSeconds, bool asNobody = false);
