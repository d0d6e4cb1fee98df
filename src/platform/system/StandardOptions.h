#pragma once
// The two options every program answers the same way: --help prints the
// program's help on standard output, --version its name and version.
#include <cstdio>
#include <optional>

namespace platform {

// The version of this build, from the newest entry of debian/changelog.
const char* ProgramVersion();

// 0 after the help or the version line on `out` when the command line is
// just --help or --version; nothing otherwise, for the program to go on.
std::optional<int> AnswerStandardOption(int argc, char** argv, const char* program,
                                        const char* help, std::FILE* out);

}  // namespace platform
