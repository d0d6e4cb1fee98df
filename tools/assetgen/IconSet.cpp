/*
 * Converts a drawn icon into SVG text and saves it for the default 32-pixel icon. IconSvg walks
 * the picture row by row and turns each run of equal pixels into one rectangle through Rect,
 * leaving empty pixels out so that they stay transparent.
 */
#include "IconSet.h"

#include <cstdio>
#include <fstream>

#include "CharacterArt.h"

namespace assetgen {
namespace {

constexpr int kIconSize = 32;

std::string Rect(int x, int y, int width, art::Rgb c) {
  // The fixed text and colour take 53 characters and a 32-pixel icon's three numbers at most 6
  // more, well within the buffer.
  char text[96];
  std::snprintf(text, sizeof text,
                "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%02x%02x%02x\"/>\n", x,
                y, width, c.r, c.g, c.b);
  return text;
}

}  // namespace

std::string IconSvg(const art::Picture& icon) {
  const std::string w = std::to_string(icon.Width());
  const std::string h = std::to_string(icon.Height());
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
      "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < icon.Height(); ++y) {
    // The loop has no step of its own: the body moves x past one empty pixel or a whole run.
    for (int x = 0; x < icon.Width();) {
      if (!icon.IsSet(x, y)) {
        ++x;
        continue;
      }
      const art::Rgb colour = icon.At(x, y);
      // For a row with red at 2 to 4 and blue at 5, end stops at 5. The rectangle gets x 2 and
      // width 3, and the blue run starts next.
      int end = x + 1;
      while (end < icon.Width() && icon.IsSet(end, y) && icon.At(end, y) == colour) ++end;
      svg += Rect(x, y, end - x, colour);
      x = end;
    }
  }
  return svg + "</svg>\n";
}

int WriteIconSvg(const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  file << IconSvg(art::DrawIconPicture(kIconSize));
  return file.good() ? 1 : 0;
}

}  // namespace assetgen
