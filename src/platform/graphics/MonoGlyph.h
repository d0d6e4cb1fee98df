#pragma once
// One rendered glyph of a monochrome font, as the text renderer hands it to the
// rasteriser. Coverage is 0 or 1: there is no anti-aliasing.
#include <cstdint>
#include <vector>

namespace platform {

// A horizontal stretch of ink on one glyph row: x0 up to but not including x1.
struct InkRun {
  int row = 0;
  int x0 = 0;
  int x1 = 0;
};

struct MonoGlyph {
  int width = 0;    // pixels
  int height = 0;   // pixels
  int offsetX = 0;  // of the glyph's top-left from the pen's cell top-left
  int offsetY = 0;
  std::vector<std::uint8_t> coverage;  // width * height bytes, top row first; 1 = ink
  // The coverage as runs, top row first, each row's maximal runs left to
  // right, once FindInkRuns has filled them:
  // drawing runs skips the blank bytes that make up most of a glyph.
  std::vector<InkRun> inkRuns;
  bool inkRunsFound = false;
};

// Fills glyph.inkRuns from its coverage; none for an inconsistent glyph.
void FindInkRuns(MonoGlyph& glyph);

}  // namespace platform
