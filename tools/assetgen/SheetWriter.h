#pragma once
// Writes the contact sheets: one PNG per archive with every picture labelled by
// its entry and role, one with the background, the icons and a preview of the
// main window put together, and one of the speech lines in the balloon.
#include <string>
#include <vector>

namespace assetgen {

// Returns 1, or 0 with error set.
int WriteContactSheets(const std::string& folder, std::string& error);
// Speech.png: every speech line (Shift-JIS) drawn in the balloon.
int WriteSpeechSheet(const std::string& folder, const std::vector<std::string>& speech,
                     std::string& error);

}  // namespace assetgen
