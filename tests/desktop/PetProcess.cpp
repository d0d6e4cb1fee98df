/*
 * The constructor forks: the child prepares its folder, standard error and environment and then
 * becomes the program, while the parent keeps only its process number. Signal, WaitForExit and the
 * destructor act on that number and do nothing when it is not positive. Failed setup ends the
 * child with 126, a failed exec with 127.
 */
#include "PetProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>


#include "Waiting.h"

namespace desktop_testing {

PetProcess::PetProcess(const std::string& dataFolder, const std::string& display,
                       const std::string& runtimeFolder,
                       const std::vector<std::string>& environment, const std::string& errorFile) {
  pid_ = fork();
  if (pid_ != 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (chdir(dataFolder.c_str()) != 0) _exit(126);
  if (!errorFile.empty()) {
    const int error = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (error < 0 || dup2(error, STDERR_FILENO) < 0) _exit(126);
  }
  setenv("DISPLAY", display.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtimeFolder.c_str(), 1);
  unsetenv("POMURU_SCALE");
  // Applied last, so a test's own XDG_RUNTIME_DIR replaces the one set above; putenv keeps the
  // pointer, and the strings live until the exec.
  for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
  execl(POMURU_PROGRAM, "pomuru", static_cast<char*>(nullptr));
  _exit(127);
}

PetProcess::~PetProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void PetProcess::Signal(int signal) const {
  if (pid_ > 0) kill(pid_, signal);
}

std::optional<int> PetProcess::WaitForExit(int milliseconds) {
  std::optional<int> status;
  WaitFor(
      [&] {
        int raw = 0;
        if (pid_ <= 0 || waitpid(pid_, &raw, WNOHANG) != pid_) return false;
        // Once reaped, the number may go to another process, so later signals must not use it.
        // SIGKILL (9) is reported as 137.
        pid_ = -1;
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return true;
      },
      milliseconds);
  return status;
}

}  // namespace desktop_testing
