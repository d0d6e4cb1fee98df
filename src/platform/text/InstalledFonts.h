#pragma once
// The font files fontconfig knows. Its configuration and font list are loaded
// on the first question and kept for the rest of the process: loading them
// costs tens of millions of instructions, so a process asks only when a face
// is not at its package's own path. The fontconfig types stay in the .cpp.
#include <string>
#include <vector>

namespace platform {

// The file of an installed family, "" when fontconfig knows no such family
// (its nearest substitute does not count).
std::string FindFamilyFile(const std::string& family);

// For each file name (no folder), the installed font file of that name that
// fontconfig lists, "" where it lists none; bitmap fonts are often left out
// of its lists. One listing serves all the names.
std::vector<std::string> FindFontFiles(const std::vector<std::string>& fileNames);

}  // namespace platform
