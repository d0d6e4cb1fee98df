/*
 * Scans a glyph's coverage bytes row by row into runs of ink.
 */
#include "platform/graphics/MonoGlyph.h"

namespace platform {

void FindInkRuns(MonoGlyph& glyph) {
  glyph.inkRuns.clear();
  // Set before the early returns: DrawGlyph calls itself again after this search and would recurse
  // without end on a glyph left unmarked.
  glyph.inkRunsFound = true;
  if (glyph.width <= 0 || glyph.height <= 0) return;
  if (glyph.coverage.size() < static_cast<std::size_t>(glyph.width) * glyph.height) return;
  for (int y = 0; y < glyph.height; ++y) {
    const std::uint8_t* row = glyph.coverage.data() + static_cast<std::size_t>(y) * glyph.width;
    int x = 0;
    while (x < glyph.width) {
      if (!row[x]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < glyph.width && row[x]) ++x;
      glyph.inkRuns.push_back(InkRun{y, start, x});
    }
  }
}

}  // namespace platform
