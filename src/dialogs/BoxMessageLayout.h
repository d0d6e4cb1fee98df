#pragma once
// Where the lines of a message or question box go, and how big the box is.
// Widths are estimated from byte counts: 6 pixels a byte in the 12-pixel bold
// font, plus half a pixel a byte for the emboldening.
#include <string>
#include <string_view>
#include <vector>

struct BoxLine {
  std::string text;  // Shift-JIS, without the line feed
  int x = 0;
  int y = 0;
};

struct BoxMessageLayout {
  int width = 0;
  int height = 0;
  std::vector<BoxLine> lines;
};

inline constexpr int kBoxMinWidth = 192;
inline constexpr int kBoxMaxWidth = 512;
inline constexpr int kBoxMinHeight = 96;
inline constexpr int kBoxMaxHeight = 480;
inline constexpr int kBoxFirstLineY = 31;
inline constexpr int kBoxLineSpacing = 14;

// Splits at each line feed (a trailing one starts no empty line) and lays the
// lines out as one left-aligned block centred in the box.
BoxMessageLayout LayOutBoxMessage(std::string_view text);

// 6n + n/2 for a line of n bytes.
int BoxLineWidthEstimate(std::size_t bytes);
