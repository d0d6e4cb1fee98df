#pragma once
// Starting the pet with the user's desktop session: an XDG autostart entry,
// pomuru.desktop in $XDG_CONFIG_HOME/autostart, else ~/.config/autostart.
#include <cstdio>
#include <string>

#include "data/DataFolders.h"

// The entry's path, or empty when neither XDG_CONFIG_HOME nor a home folder
// is known.
std::string AutostartEntryPath();

// Why an entry for `programPath` in `workingFolder` would not start the
// program, or empty when it would: each path UTF-8 without control
// characters, and no per cent sign in the program's path.
std::string AutostartRefusal(const std::string& programPath, const std::string& workingFolder);

// The entry that starts `programPath` in `workingFolder` (none when empty),
// with TryExec, so that a removed program is not started. Empty when refused.
std::string AutostartEntryText(const std::string& programPath, const std::string& workingFolder);

// Writes the entry, replacing any old one in a single step, or removes it.
// true on success (removing a missing entry included); false with `error` set.
[[nodiscard]] bool EnableAutostart(const std::string& programPath, const std::string& workingFolder,
                                   std::string& error);
[[nodiscard]] bool DisableAutostart(std::string& error);

// The program's one option, `--autostart on|off`, needing no display: 0 after
// a line on `out`, 1 when the entry cannot be changed or would not work (why,
// on `err`), 2 after a usage line on `err` for any other command line.
// Started beside its data files (folders empty), the program is started
// there again, and a warning on `err` says the entry holds this copy.
int RunAutostartOption(int argc, char** argv, const DataFolders& folders, std::FILE* out,
                       std::FILE* err);
