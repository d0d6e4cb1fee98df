/*
 * Splits a message into lines, sizes the box from the widest estimate and the line count, and
 * gives each line its place.
 */
#include "dialogs/BoxMessageLayout.h"

#include <algorithm>

namespace {

std::vector<std::string> SplitAtLineFeeds(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    start = i + 1;
  }
  // Text after the last feed is a line too; "a\n\nb" gives three, the middle one empty.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace

int BoxLineWidthEstimate(std::size_t bytes) {
  // The cap keeps the multiplication well inside an int.
  int n = static_cast<int>(std::min<std::size_t>(bytes, 1 << 20));
  return 6 * n + n / 2;
}

BoxMessageLayout LayOutBoxMessage(std::string_view text) {
  BoxMessageLayout layout;
  std::vector<std::string> lines = SplitAtLineFeeds(text);
  int widest = 0;
  for (const std::string& line : lines)
    widest = std::max(widest, BoxLineWidthEstimate(line.size()));
  int lineCount = static_cast<int>(std::min<std::size_t>(lines.size(), 1 << 16));

  // A widest line of 10 bytes is 65 pixels; 89 is raised to 192, and the block starts at 96 - 32 =
  // 64.
  layout.width = std::clamp(widest + 24, kBoxMinWidth, kBoxMaxWidth);
  layout.height =
      std::clamp(kBoxFirstLineY + kBoxLineSpacing * lineCount + 44, kBoxMinHeight, kBoxMaxHeight);
  int blockX = layout.width / 2 - widest / 2;
  for (int k = 0; k < lineCount; ++k) {
    layout.lines.push_back(
        BoxLine{std::move(lines[k]), blockX, kBoxFirstLineY + kBoxLineSpacing * k});
  }
  return layout;
}
