#pragma once
// The program's icon as a scalable picture: every pixel of the drawn icon a
// square, so the menu's icons at any size are the same pixel art.
#include <string>

#include "Picture.h"

namespace assetgen {

// An SVG document of `icon`, one rectangle per run of a colour in a row.
std::string IconSvg(const art::Picture& icon);

// Writes IconSvg of the default icon to `path`: 1, or 0 when it cannot.
int WriteIconSvg(const std::string& path);

}  // namespace assetgen
