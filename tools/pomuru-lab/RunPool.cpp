#include "RunPool.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "LabDriver.h"
#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "platform/system/InstanceLock.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kButtonSkinName = "Button.pm";

struct RunningChild {
  pid_t pid = -1;
  int output = -1;
  std::size_t job = 0;
  std::string folder;
  std::string report;
};

std::string MakeRunFolder() {
  const char* tmp = std::getenv("TMPDIR");
  // mkdtemp replaces the six X's in place, so the pattern must be a writable string. An empty
  // TMPDIR counts as unset.
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/pomuru-lab-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

bool CopyDataFiles(const std::string& from, const std::string& to) {
  for (const char* name :
       {kCharacterArchiveName, kFrameSkinName, kButtonSkinName, kPetAreaBackgroundName}) {
    std::error_code error;
    fs::copy_file(fs::path(from) / name, fs::path(to) / name, error);
    if (error) return false;
  }
  return true;
}

void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // A write to a pipe may take part of the text, so the rest is sent in further rounds. After an
    // error the report stays cut short and the parent refuses it.
    const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
    if (wrote <= 0) return;
    done += static_cast<std::size_t>(wrote);
  }
}

// The whole run in a fresh copy of the data files in `folder`, in a Game of
// its own on a headless desktop of its own.
RunResult RunInFolder(const RunJob& job, const std::string& dataFolder, const std::string& folder) {
  RunResult result;
  std::error_code error;
  const bool copied = CopyDataFiles(dataFolder, folder);
  if (copied) fs::current_path(folder, error);
  if (copied && !error) {
    platform::HeadlessBackend backend;
    LabDriver driver(backend, *job.strategy, job.seed);
    result = driver.Run();
  }
  return result;
}

// In the child: the whole run, then its report; never returns.
[[noreturn]] void RunChild(const RunJob& job, const std::string& dataFolder,
                           const std::string& folder, int output) {
  WriteAll(output, FormatRunResult(RunInFolder(job, dataFolder, folder)));
  close(output);
  // exit, not _exit: the sanitizer build's leak check then covers the run.
  // Nothing of the lab's own is buffered yet when it forks.
  std::exit(0);
}

bool Start(const std::vector<RunJob>& jobs, std::size_t index, const std::string& dataFolder,
           RunningChild& child) {
  child.job = index;
  child.folder = MakeRunFolder();
  int pipeEnds[2];
  if (child.folder.empty() || pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
  child.pid = fork();
  if (child.pid == 0) {
    close(pipeEnds[0]);
    RunChild(jobs[index], dataFolder, child.folder, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  child.output = pipeEnds[0];
  return child.pid > 0;
}

// Reads what is there; true at the end of the child's output.
bool ReadSome(RunningChild& child) {
  char buffer[4096];
  const ssize_t got = read(child.output, buffer, sizeof buffer);
  if (got > 0) {
    child.report.append(buffer, static_cast<std::size_t>(got));
    return false;
  }
  return true;
}

RunResult Collect(RunningChild& child) {
  close(child.output);
  int status = 0;
  // Reached after the output has ended, so the child cannot be stuck writing to a full pipe while
  // the parent waits for it.
  if (child.pid > 0) waitpid(child.pid, &status, 0);
  std::error_code error;
  if (!child.folder.empty()) fs::remove_all(child.folder, error);
  RunResult result;
  if (child.pid <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      ParseRunResult(child.report, result) == 0) {
    // A fresh result, because a failed parse may have filled part of `result`.
    return RunResult{};
  }
  return result;
}

void WaitForOutput(std::vector<RunningChild>& running, std::vector<RunResult>& results) {
  std::vector<pollfd> watched;
  for (const RunningChild& child : running) watched.push_back({child.output, POLLIN, 0});
  if (poll(watched.data(), watched.size(), -1) < 0) return;
  // Goes backwards so that erasing an entry leaves the indexes still to come in step with
  // `watched`.
  for (std::size_t i = running.size(); i-- > 0;) {
    if (watched[i].revents == 0 || !ReadSome(running[i])) continue;
    results[running[i].job] = Collect(running[i]);
    running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// One run after another in this process. Each result goes through its
// report text, as a forked run's does, so both give the same figures.
std::vector<RunResult> RunOneByOne(const std::vector<RunJob>& jobs, const std::string& dataFolder) {
  const fs::path start = fs::current_path();
  std::vector<RunResult> results(jobs.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    const std::string folder = MakeRunFolder();
    if (folder.empty()) continue;
    const std::string report = FormatRunResult(RunInFolder(jobs[i], dataFolder, folder));
    platform::ReleaseInstanceLocks();
    std::error_code error;
    fs::current_path(start, error);
    fs::remove_all(folder, error);
    if (ParseRunResult(report, results[i]) == 0) results[i] = RunResult{};
  }
  return results;
}

}  // namespace

std::vector<RunResult> RunJobs(const std::vector<RunJob>& jobs, const std::string& dataFolder,
                               int parallel) {
  // The window system is one per process: side by side takes processes.
  if (parallel <= 1) return RunOneByOne(jobs, dataFolder);
  std::vector<RunResult> results(jobs.size());
  std::vector<RunningChild> running;
  std::size_t next = 0;
  while (next < jobs.size() || !running.empty()) {
    while (next < jobs.size() && static_cast<int>(running.size()) < parallel) {
      RunningChild child;
      if (Start(jobs, next, dataFolder, child)) {
        running.push_back(child);
      } else {
        results[next] = Collect(child);
      }
      ++next;
    }
    if (!running.empty()) WaitForOutput(running, results);
  }
  return results;
}
