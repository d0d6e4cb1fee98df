#pragma once
// Writes the contact sheets: one PNG per archive with every picture labelled by
// its entry and role, and one with the background, the icons and a preview of
// the main window put together.
#include <string>

namespace assetgen {

// Returns 1, or 0 with error set.
int WriteContactSheets(const std::string& folder, std::string& error);

}  // namespace assetgen
