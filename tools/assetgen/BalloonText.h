#pragma once
// A speech line as the balloon shows it: cut into rows at the first backslash-n
// and placed as the game places them, then inked in the pet area's 8-pixel
// font over the balloon picture. The texts' sheet and tests look at lines
// through it.
#include <string>
#include <string_view>
#include <vector>

#include "Picture.h"
#include "platform/graphics/Geometry.h"

namespace assetgen {

// Where the skin loader places the balloon in the pet area.
inline constexpr int kBalloonX = 2, kBalloonY = 2;

struct BalloonTextRow {
  std::string sjis;
  int x, y;  // top-left of the row's cells, in pet-area coordinates
};

// The rows of a 32-byte speech line (the text before its first zero byte).
std::vector<BalloonTextRow> BalloonRows(std::string_view line);

// The line's ink in the font, in pet-area coordinates.
std::vector<platform::Point> BalloonInk(std::string_view line, platform::FontHandle font);

// The balloon picture with the line's ink in black, in the picture's own
// coordinates; ink outside the picture is dropped.
art::Picture SpokenBalloon(const art::Picture& balloon, std::string_view line,
                           platform::FontHandle font);

}  // namespace assetgen
