#pragma once
// Where the parts of a system message box go: an optional mark on the left,
// the text lines beside it and one OK button centred at the bottom. All in
// the box's client coordinates.
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/Backend.h"
#include "platform/graphics/Geometry.h"

namespace platform {

struct MessageBoxLayout {
  int width = 0;
  int height = 0;
  Rect mark;  // empty for a plain box
  Point textOrigin;
  int lineHeight = 0;
  std::vector<std::string> lines;  // Shift-JIS, without line feeds
  Rect okButton;
};

// The text font's cell height.
constexpr int kMessageBoxTextHeight = 12;

// Lays the text out for a font of kMessageBoxTextHeight; 0 measures with the
// cell arithmetic alone (6 pixels a byte).
MessageBoxLayout LayOutMessageBox(MessageBoxKind kind, std::string_view textSjis, FontHandle font);

// The text cut at line feeds (a carriage return before one is dropped). Line
// feeds never occur inside a two-byte Shift-JIS character.
std::vector<std::string> SplitLines(std::string_view textSjis);

}  // namespace platform
