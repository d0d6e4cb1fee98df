#pragma once
// The real pomuru program, started in a data folder (its save, its instance
// lock and socket) on a display, with a runtime folder of its own. Killed if
// the test leaves it running.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace desktop_testing {

class PetProcess {
 public:
  // environment: extra NAME=VALUE settings. runtimeFolder: the user's
  // runtime folder. Two processes on one data folder meet as two copies.
  // errorFile: where its standard error goes; empty: the test's own.
  PetProcess(const std::string& dataFolder, const std::string& display,
             const std::string& runtimeFolder, const std::vector<std::string>& environment = {},
             const std::string& errorFile = "");
  ~PetProcess();
  PetProcess(const PetProcess&) = delete;
  PetProcess& operator=(const PetProcess&) = delete;

  pid_t Pid() const { return pid_; }
  void Signal(int signal) const;
  // The exit status, or 128 + the signal that ended it; nothing when it
  // still runs after the time.
  std::optional<int> WaitForExit(int milliseconds);

 private:
  pid_t pid_ = -1;
};


}  // namespace desktop_testing
