#pragma once
// Runs the program on the headless backend and feeds it the script. While the
// program runs, each command is taken from inside the backend's wait for
// events, so a command that opens a dialog returns once the dialog waits for
// input and the next command acts on it. After the program has ended only
// dump and shot are accepted.
#include <optional>
#include <string>

#include "ScriptReader.h"
#include "app/ProgramEntry.h"
#include "platform/headless/HeadlessBackend.h"

class Simulator {
 public:
  // Shot files are named relative to startFolder.
  Simulator(platform::HeadlessBackend& backend, ScriptReader& script, std::string startFolder);

  // The process status: 0, or 2 after a faulty command (reported on
  // standard error with its line). A run that is still going when the script
  // ends or says quit ends the process at once, unsaved.
  int Run(const ProgramOptions& options);

 private:
  enum class Outcome { Done, Faulty };

  void TakeNextCommandWhenIdle();
  void RunNextCommandWhileRunning();
  Outcome RunWhileRunning(const ScriptCommand& command);
  int RunRestAfterEnd();

  Outcome Tick(const ScriptCommand& command);
  Outcome Click(const ScriptCommand& command);
  Outcome Mouse(const ScriptCommand& command);
  Outcome Key(const ScriptCommand& command);
  Outcome Shot(const ScriptCommand& command);
  Outcome Desktop(const ScriptCommand& command);
  void Dump();

  Outcome Fault(const ScriptCommand& command, const std::string& why);
  [[noreturn]] static void EndProcess(int status);

  platform::HeadlessBackend& backend_;
  ScriptReader& script_;
  std::string startFolder_;
  std::size_t messageBoxesDumped_ = 0;
  std::optional<int> exitCode_;
  ProgramOptions options_;
};
