#pragma once
// One run of pomuru-sim, fed line by line through its standard input, so a
// test can read a dump and decide what to send next.
#include <sys/types.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class SimSession {
 public:
  // Starts pomuru-sim on the data folder with the extra arguments.
  explicit SimSession(const std::string& dataFolder,
                      const std::vector<std::string>& arguments = {});
  ~SimSession();
  SimSession(const SimSession&) = delete;
  SimSession& operator=(const SimSession&) = delete;

  void Send(const std::string& line);
  // Sends dump and reads its line; null when the simulator sent none.
  nlohmann::json Dump();
  // Closes the script and waits: the exit status, -1 when it did not exit normally.
  // The dumps it printed meanwhile are kept for Leftover.
  int Finish();
  const std::vector<nlohmann::json>& Leftover() const { return leftover_; }
  // What it wrote to standard error (after Finish).
  std::string Errors() const;

 private:
  pid_t child_ = -1;
  std::FILE* toChild_ = nullptr;
  std::FILE* fromChild_ = nullptr;
  std::string errorPath_;
  int status_ = -1;
  std::vector<nlohmann::json> leftover_;
};

// Runs a whole script (lines joined with line feeds) and collects the dumps.
struct SimResult {
  int status = -1;
  std::vector<nlohmann::json> dumps;
  std::string errors;
};
SimResult RunSimScript(const std::string& dataFolder, const std::string& script,
                       const std::vector<std::string>& arguments = {});
