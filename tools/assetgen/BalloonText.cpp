/*
 * Lays out a speech line and turns it into pixels over the balloon picture. SpokenBalloon asks
 * BalloonInk for the inked points, which in turn takes its rows from BalloonRows. Points stay in
 * pet-area coordinates until SpokenBalloon subtracts the balloon's corner.
 */
#include "BalloonText.h"

#include <algorithm>

#include "platform/text/Fonts.h"

namespace assetgen {
namespace {

// Two characters, a backslash and an n, not a line feed.
constexpr std::string_view kRowBreak = "\\n";
constexpr std::size_t kLineBytes = 32;

// Rows are centred on x 32 at 4 pixels a byte.
int RowX(std::size_t longestRow) { return 32 - 2 * static_cast<int>(longestRow); }

}  // namespace

std::vector<BalloonTextRow> BalloonRows(std::string_view line) {
  // With no zero byte, find returns the largest size, so the minimum is then 32.
  line = line.substr(0, std::min(line.find('\0'), kLineBytes));
  std::size_t split = line.find(kRowBreak);
  if (split == std::string_view::npos) {
    return {{std::string(line), RowX(line.size()), 11}};
  }
  std::string_view first = line.substr(0, split), second = line.substr(split + kRowBreak.size());
  // Both rows share the left edge of the longer one: rows of 2 and 4 bytes both start at 32 - 8 =
  // 24.
  int x = RowX(std::max(first.size(), second.size()));
  return {{std::string(first), x, 6}, {std::string(second), x, 16}};
}

std::vector<platform::Point> BalloonInk(std::string_view line, platform::FontHandle font) {
  std::vector<platform::Point> ink;
  for (const BalloonTextRow& row : BalloonRows(line)) {
    platform::ForEachGlyph(font, row.sjis, [&](const platform::MonoGlyph& glyph, int cellX) {
      for (int gy = 0; gy < glyph.height; ++gy) {
        for (int gx = 0; gx < glyph.width; ++gx) {
          if (glyph.coverage[static_cast<std::size_t>(gy) * glyph.width + gx] == 0) continue;
          ink.push_back({row.x + cellX + glyph.offsetX + gx, row.y + glyph.offsetY + gy});
        }
      }
    });
  }
  return ink;
}

art::Picture SpokenBalloon(const art::Picture& balloon, std::string_view line,
                           platform::FontHandle font) {
  art::Picture spoken = balloon;
  for (platform::Point p : BalloonInk(line, font)) {
    spoken.Set(p.x - kBalloonX, p.y - kBalloonY, art::Rgb{0, 0, 0});
  }
  return spoken;
}

}  // namespace assetgen
