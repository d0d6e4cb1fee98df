#pragma once
// Saving the running game: its record, with the main window where the user
// sees it, written to the save folder. A save that could not be written
// leaves the remembered place as it was.
#include <optional>

#include "data/SaveFile.h"

// true, or false after the warning that the save could not be written.
[[nodiscard]] bool SaveRunningGame();
// The same without the warning, for when nobody is left to read it (the
// session is ending): nothing when written, else why not.
std::optional<SaveFailure> SaveRunningGameSilently();
