/*
 * Runs the simulator as a child process, with one pipe to its standard input and one from its
 * standard output; its standard error goes to a temporary file. Commands go out one per line, and
 * a dump comes back as one line of JSON. Finish closes the input, drains the remaining dumps and
 * then collects the exit status. The destructor does the same and deletes the error file, so
 * errors must be read while the session lives.
 */
#include "SimSession.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

namespace {

std::string ErrorFileName() {
  char pattern[] = "/tmp/pomuru-sim-errors-XXXXXX";
  const int fd = mkstemp(pattern);
  if (fd >= 0) close(fd);
  return pattern;
}

[[noreturn]] void ExecSimulator(int input, int output, const std::string& errorPath,
                                const std::string& dataFolder,
                                const std::vector<std::string>& arguments) {
  dup2(input, STDIN_FILENO);
  dup2(output, STDOUT_FILENO);
  const int errors = open(errorPath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (errors >= 0) dup2(errors, STDERR_FILENO);
  std::vector<std::string> words = {POMURU_SIM, "--data", dataFolder};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // The pointers refer into words, which must not change before execv; the list has to end in
  // null.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
  // the test process.
  _exit(127);
}

}  // namespace

SimSession::SimSession(const std::string& dataFolder, const std::vector<std::string>& arguments)
    : errorPath_(ErrorFileName()) {
  // A simulator that ended early must fail the case, not kill the test run.
  std::signal(SIGPIPE, SIG_IGN);
  int toChild[2];
  int fromChild[2];
  // Close-on-exec: the simulator gets them only as its standard streams.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) return;
  child_ = fork();
  if (child_ == 0) {
    close(toChild[1]);
    close(fromChild[0]);
    ExecSimulator(toChild[0], fromChild[1], errorPath_, dataFolder, arguments);
  }
  // The parent drops its copies of the child's ends; with the output's write end still open here,
  // reading would never meet the end.
  close(toChild[0]);
  close(fromChild[1]);
  toChild_ = fdopen(toChild[1], "w");
  fromChild_ = fdopen(fromChild[0], "r");
}

SimSession::~SimSession() {
  Finish();
  unlink(errorPath_.c_str());
}

void SimSession::Send(const std::string& line) {
  if (toChild_ == nullptr) return;
  std::fprintf(toChild_, "%s\n", line.c_str());
  // Without the flush the command could stay in the buffer while Dump waits for its answer.
  std::fflush(toChild_);
}

namespace {

// One line of output as JSON; null at the end of the output.
nlohmann::json ReadDumpLine(std::FILE* from) {
  std::string line;
  int c = 0;
  while ((c = std::fgetc(from)) != EOF && c != '\n') line += static_cast<char>(c);
  if (line.empty()) return nullptr;
  return nlohmann::json::parse(line, nullptr, false);
}

}  // namespace

nlohmann::json SimSession::Dump() {
  Send("dump");
  return fromChild_ != nullptr ? ReadDumpLine(fromChild_) : nlohmann::json();
}

int SimSession::Finish() {
  if (toChild_ != nullptr) {
    std::fclose(toChild_);
    toChild_ = nullptr;
  }
  if (fromChild_ != nullptr) {
    // Draining comes before waitpid, since a child blocked on a full pipe would never exit.
    for (nlohmann::json dump = ReadDumpLine(fromChild_); !dump.is_null();
         dump = ReadDumpLine(fromChild_)) {
      leftover_.push_back(dump);
    }
    std::fclose(fromChild_);
    fromChild_ = nullptr;
  }
  if (child_ > 0) {
    int status = 0;
    if (waitpid(child_, &status, 0) == child_ && WIFEXITED(status)) status_ = WEXITSTATUS(status);
    child_ = -1;
  }
  return status_;
}

std::string SimSession::Errors() const {
  std::ifstream file(errorPath_);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

SimResult RunSimScript(const std::string& dataFolder, const std::string& script,
                       const std::vector<std::string>& arguments) {
  char pattern[] = "/tmp/pomuru-sim-script-XXXXXX";
  const int fd = mkstemp(pattern);
  if (fd >= 0) close(fd);
  // The temporary stream closes at the end of this statement, so the script is complete before the
  // simulator starts.
  std::ofstream(pattern) << script;
  std::vector<std::string> withScript = arguments;
  withScript.push_back(pattern);

  SimResult result;
  {
    SimSession session(dataFolder, withScript);
    result.status = session.Finish();
    result.dumps = session.Leftover();
    result.errors = session.Errors();
  }
  unlink(pattern);
  return result;
}
