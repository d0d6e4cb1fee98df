/*
 * Runs the simulator in a forked child and gathers what it left behind. The script, output and
 * errors pass through temporary files rather than pipes, so a child that writes a lot cannot block
 * on a parent that is only polling for its end. Once the child is gone, its wait status is sorted
 * into timeout, signal or exit status, each output line is parsed as JSON, and the files are
 * unlinked.
 */
#include "TimedSimRun.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "support/FileText.h"
#include "support/OtherUser.h"

namespace {

std::string TempFile(const char* pattern) {
  std::string name = pattern;
  const int fd = mkstemp(name.data());
  if (fd >= 0) close(fd);
  return name;
}

[[noreturn]] void ExecSimulator(const std::string& folder, const std::string& script,
                                const std::string& out, const std::string& errors, bool asNobody) {
  // Opened while still the calling user: mkstemp made these files 0600, so user nobody could not
  // open them after the switch below.
  const int outFd = open(out.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  const int errorFd = open(errors.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (outFd >= 0) dup2(outFd, STDOUT_FILENO);
  if (errorFd >= 0) dup2(errorFd, STDERR_FILENO);
  // Nobody may not reach the build folder: it runs a copy.
  const std::string program = asNobody ? CopyForEveryone(POMURU_SIM) : POMURU_SIM;
  if (asNobody && !BecomeNobody()) _exit(126);
  execl(program.c_str(), program.c_str(), "--data", folder.c_str(), "--seed", "1", script.c_str(),
        static_cast<char*>(nullptr));
  _exit(127);
}

// The wait status, or nothing when the limit passed first (the child is killed).
std::optional<int> WaitWithin(pid_t child, int limitSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limitSeconds);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // SIGKILL cannot be caught, so this blocking wait only has to reap the child.
      waitpid(child, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status;
}

}  // namespace

TimedSimResult RunSimWithTimeLimit(const std::string& dataFolder, const std::string& script,
                                   int limitSeconds, bool asNobody) {
  const std::string scriptPath = TempFile("/tmp/pomuru-robust-script-XXXXXX");
  const std::string outPath = TempFile("/tmp/pomuru-robust-out-XXXXXX");
  const std::string errorPath = TempFile("/tmp/pomuru-robust-errors-XXXXXX");
  std::ofstream(scriptPath) << script;
  if (asNobody) {
    // User nobody opens the script itself, unlike the two output files, which are already open
    // when it takes over.
    chmod(scriptPath.c_str(), 0644);
    CopyForEveryone(POMURU_SIM);  // before the fork, so the copy outlives the child
  }

  TimedSimResult result;
  const pid_t child = fork();
  if (child == 0) ExecSimulator(dataFolder, scriptPath, outPath, errorPath, asNobody);
  const std::optional<int> status = WaitWithin(child, limitSeconds);
  if (!status) {
    result.timedOut = true;
  } else if (WIFSIGNALED(*status)) {
    result.signal = WTERMSIG(*status);
  } else {
    result.status = WEXITSTATUS(*status);
  }
  std::istringstream lines(FileText(outPath));
  for (std::string line; std::getline(lines, line);) {
    // With exceptions off, a line that is not JSON becomes a discarded value and still counts as a
    // dump.
    result.dumps.push_back(nlohmann::json::parse(line, nullptr, false));
  }
  result.errors = FileText(errorPath);
  for (const std::string& path : {scriptPath, outPath, errorPath}) unlink(path.c_str());
  return result;
}
