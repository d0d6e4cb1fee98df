/*
 * Drives the program from a script and turns each command into virtual time, injected input,
 * desktop events, a screenshot or a state line. Run arms an idle callback and enters the program;
 * whenever the backend is idle, the callback carries out one command and arms itself again. Quit,
 * the end of the script or a faulty command throws CutOffRun through the program's frames back to
 * Run. If the program ends by itself, RunRestAfterEnd reads the rest of the script in a plain
 * loop.
 */
#include "Simulator.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "SimOptions.h"
#include "StateDump.h"
#include "WindowLookup.h"
#include "game/GameState.h"
#include "game/GameTimer.h"
#include "platform/system/DescriptorWatch.h"
#include "platform/window/Input.h"
#include "platform/window/Message.h"
#include "platform/system/SessionEnd.h"
#include "ui/SharedRecords.h"

namespace {

// ParseCount takes digits only, so the sign is taken off first: "-25" is read as 25 and negated. A
// lone "-" leaves an empty text, which is refused.
std::optional<int> ParseCoordinate(const std::string& text) {
  const bool negative = !text.empty() && text.front() == '-';
  const auto magnitude = ParseCount(negative ? text.substr(1) : text, 1000000);
  if (!magnitude) return std::nullopt;
  return static_cast<int>(negative ? -*magnitude : *magnitude);
}

// Thrown from inside the program's wait for events to cut the run off.
struct CutOffRun {
  int status;
};

}  // namespace

// Keeps references to the backend and the script, so both must outlive the simulator.
Simulator::Simulator(platform::HeadlessBackend& backend, ScriptReader& script,
                     std::string startFolder)
    : backend_(backend), script_(script), startFolder_(std::move(startFolder)) {}

int Simulator::Run(const ProgramOptions& options) {
  // Must come before RunProgram, which returns only when the program has ended; without it no
  // command would be read while the program runs.
  TakeNextCommandWhenIdle();
  options_ = options;
  try {
    // The program's own exit code shows up only in later dumps; Run returns how the script went.
    exitCode_ = RunProgram(game_, options);
  } catch (const CutOffRun& cut) {
    return cut.status;
  }
  return RunRestAfterEnd();
}

void Simulator::TakeNextCommandWhenIdle() {
  backend_.WhenIdle([this] { RunNextCommandWhileRunning(); });
}

void Simulator::RunNextCommandWhileRunning() {
  ScriptCommand command;
  // The end of the script counts as quit. CutOff throws, so nothing below it runs.
  if (!script_.Next(command) || command.name == "quit") CutOff(0);
  if (RunWhileRunning(command) == Outcome::Faulty) CutOff(2);
  // Armed again only after the command is done, so commands run one at a time and in script order.
  TakeNextCommandWhenIdle();
}

Simulator::Outcome Simulator::RunWhileRunning(const ScriptCommand& command) {
  if (command.name == "tick") return Tick(command);
  if (command.name == "click") return Click(command);
  if (command.name == "move" || command.name == "down" || command.name == "up") {
    return Mouse(command);
  }
  if (command.name == "key") return Key(command);
  if (command.name == "shot") return Shot(command);
  if (command.name == "dump" && command.arguments.empty()) {
    Dump();
    return Outcome::Done;
  }
  // Any other bare word is tried as a desktop event, and Desktop reports the ones it doesn't know.
  // A dump with arguments falls through to the fault below.
  if (command.arguments.empty()) return Desktop(command);
  return Fault(command, "unknown command or bad arguments");
}

// The program's loops have returned by now, so there is nothing to unwind and the status is simply
// returned. Every command but dump and shot, quit included, gives 2.
int Simulator::RunRestAfterEnd() {
  ScriptCommand command;
  while (script_.Next(command)) {
    if (command.name == "dump" && command.arguments.empty()) {
      Dump();
    } else if (command.name == "shot") {
      if (Shot(command) == Outcome::Faulty) return 2;
    } else {
      Fault(command, "the program has ended; only dump and shot are accepted");
      return 2;
    }
  }
  return 0;
}

Simulator::Outcome Simulator::Tick(const ScriptCommand& command) {
  if (command.arguments.size() != 1) return Fault(command, "tick takes one count");
  // The limit keeps count times the tick period within an int in the multiplication below.
  const auto count = ParseCount(command.arguments[0], INT_MAX / kGameTickPeriodMs);
  if (!count) return Fault(command, "bad tick count");
  backend_.LetTimePass(static_cast<int>(*count) * kGameTickPeriodMs);
  return Outcome::Done;
}

Simulator::Outcome Simulator::Click(const ScriptCommand& command) {
  if (command.arguments.size() != 1) return Fault(command, "click takes one window class");
  const platform::WindowHandle window = TopmostShowingWindowOfClass(command.arguments[0]);
  if (window == 0) return Fault(command, "no visible window of class " + command.arguments[0]);
  const platform::Point centre = WindowCentreOnScreen(window);
  // The pointer goes to the spot before the button does. Both are given as a screen point, not
  // addressed to the window that was looked up.
  backend_.InjectMouseMove(centre);
  backend_.InjectClick(centre);
  return Outcome::Done;
}

Simulator::Outcome Simulator::Mouse(const ScriptCommand& command) {
  if (command.arguments.size() != 2) return Fault(command, command.name + " takes X and Y");
  const auto x = ParseCoordinate(command.arguments[0]);
  const auto y = ParseCoordinate(command.arguments[1]);
  if (!x || !y) return Fault(command, "bad screen point");
  const platform::Point point{*x, *y};
  if (command.name == "move") {
    backend_.InjectMouseMove(point);
  } else {
    backend_.InjectMouseMove(point);
    // Anything but "down" is a release here, since "move" was handled above. A drag is thus a
    // down, some moves and an up.
    backend_.InjectMouseButton(point, platform::MouseButton::Left, command.name == "down");
  }
  return Outcome::Done;
}

Simulator::Outcome Simulator::Key(const ScriptCommand& command) {
  if (command.arguments.size() != 1 || command.arguments[0] != "space") {
    return Fault(command, "the only key is space");
  }
  backend_.InjectKey(platform::key::kSpace);
  return Outcome::Done;
}

Simulator::Outcome Simulator::Shot(const ScriptCommand& command) {
  if (command.arguments.size() != 1) return Fault(command, "shot takes one file name");
  std::string path = command.arguments[0];
  // A relative name is joined to the start folder, not to the current one. SplitWords yields no
  // empty words, so front() has a character to read.
  if (path.front() != '/') path = startFolder_ + "/" + path;
  if (backend_.WriteScreenPng(path) == 0) return Fault(command, "cannot write " + path);
  return Outcome::Done;
}

// What the desktop around the program does to it.
Simulator::Outcome Simulator::Desktop(const ScriptCommand& command) {
  if (command.name == "close") {
    platform::DeliverCloseRequest(game->mainWindow);
  } else if (command.name == "minimise") {
    platform::DeliverMinimise(game->mainWindow);
  } else if (command.name == "end-session") {
    platform::DeliverSessionEnd();
  } else if (command.name == "second-start") {
    // In this process the lock is taken, so the program runs as a second copy.
    if (RunProgram(options_) != 0) return Fault(command, "a second copy did not end with 0");
    // A timeout of 0 serves what the second copy has sent to the first one, without waiting for
    // more.
    platform::PollWithWatchedDescriptors(-1, 0);
  } else {
    return Fault(command, "unknown command or bad arguments");
  }
  return Outcome::Done;
}

void Simulator::Dump() {
  const auto& boxes = backend_.MessageBoxes();
  DumpInput input;
  // Each box is reported once: with 3 dumped before and 5 now, the span holds the last 2. This
  // relies on the backend's list only growing.
  input.newMessageBoxes = std::span(boxes).subspan(messageBoxesDumped_);
  // Empty while the program still runs.
  input.exitCode = exitCode_;
  messageBoxesDumped_ = boxes.size();
  std::printf("%s\n", DumpState(input).c_str());
  // Flushed line by line, so that whoever feeds the script through a pipe can read the state
  // before sending the next command.
  std::fflush(stdout);
}

// Only reports; ending the run with status 2 is left to the callers, which differ before and after
// the program's end.
Simulator::Outcome Simulator::Fault(const ScriptCommand& command, const std::string& why) {
  std::fprintf(stderr, "pomuru-sim: line %d: %s: %s\n", command.lineNumber, command.name.c_str(),
               why.c_str());
  return Outcome::Faulty;
}

// The program is in the middle of its loops: it stops here as a killed process
// would, without saving; its windows go with the window system.
void Simulator::CutOff(int status) { throw CutOffRun{status}; }
