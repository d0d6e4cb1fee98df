#pragma once
// The process entry both front ends share: one copy at a time, the main
// window, start-up, the message loop. The backend must be installed first.
#include <cstdint>
#include <optional>

#include "data/DataFolders.h"

struct Game;

struct ProgramOptions {
  // The random generator's seed; by default the millisecond tick count.
  std::optional<std::uint32_t> randomSeed;
  // Where the data files are read and the game is saved.
  DataFolders folders;
  // Set: the caption clock starts at this minute after midnight and runs on
  // the backend's clock (the simulator, the lab) instead of the local time.
  std::optional<int> clockStartMinute;
};

// Runs the program in its own Game, ended before returning. 0 when another
// copy runs on the save folder and answered, when the window cannot be made
// or when start-up fails; 1 when the save folder cannot be locked or the copy
// that holds it cannot be reached; otherwise the quit message's code.
int RunProgram(const ProgramOptions& options);

// The same in the caller's Game, current until the caller ends it, so that a
// driver can read the records after the program has ended. Its folders are
// the Game's own.
int RunProgram(Game& running, const ProgramOptions& options);
