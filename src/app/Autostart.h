#pragma once
// Starting the pet with the user's desktop session: an XDG autostart entry,
// pomuru.desktop in $XDG_CONFIG_HOME/autostart, else ~/.config/autostart.
#include <cstdio>
#include <string>

// The entry's path, or empty when neither XDG_CONFIG_HOME nor a home folder
// is known.
std::string AutostartEntryPath();

// The entry that starts `programPath` in `workingFolder` (none when empty).
// Empty when a path holds a character an entry cannot carry.
std::string AutostartEntryText(const std::string& programPath, const std::string& workingFolder);

// Writes the entry, replacing any old one in a single step, or removes it.
// 1 on success (removing a missing entry included); 0 with `error` set.
int EnableAutostart(const std::string& programPath, const std::string& workingFolder,
                    std::string& error);
int DisableAutostart(std::string& error);

// The program's one option, `--autostart on|off`, needing no display: 0 after
// a line on `out`, 1 when the entry cannot be changed, 2 after a usage line on
// `err` for any other command line.
int RunAutostartOption(int argc, char** argv, std::FILE* out, std::FILE* err);
