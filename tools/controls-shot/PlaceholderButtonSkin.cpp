/*
 * Builds a plain button archive from a small table. For each button, in archive order, Shade
 * derives a colour per look and RoundedPicture draws it; the collected pictures then go to the
 * archive writer in one call.
 */
#include "PlaceholderButtonSkin.h"

#include <algorithm>

#include "data/ArchiveSources.h"
#include "data/ArchiveWriter.h"

namespace {

// Also the order of a button's pictures in the archive.
enum Look { kNormal, kPressed, kHover, kDisabled };

platform::Colour Shade(platform::Colour base, Look look) {
  auto scale = [&](int channel) {
    // A channel of 0xF0, 240, becomes 160 when pressed and 255 on hover, since 300 is capped;
    // disabled ignores the base colour.
    switch (look) {
      case kPressed:
        return channel * 2 / 3;
      case kHover:
        return std::min(channel + 60, 255);
      case kDisabled:
        return 0x80;
      default:
        return channel;
    }
  };
  return platform::MakeColour(scale(platform::RedOf(base)), scale(platform::GreenOf(base)),
                              scale(platform::BlueOf(base)));
}

// A rectangle with its corners cut by `corner` pixels and a one-pixel border.
IndexedImage RoundedPicture(int width, int height, int corner, platform::Colour fill) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  image.palette[1] = fill;
  image.palette[2] = 0x202020;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // dx and dy say how far the pixel reaches into a corner zone, 0 elsewhere, and their sum
      // cuts the corner along a diagonal. In a 16 by 16 picture with corner 5, pixel 0,0 has 5 + 5
      // = 10 and is left out, while 2,3 has 3 + 2 = 5 and is border.
      const int dx = std::max({corner - x, x - (width - 1 - corner), 0});
      const int dy = std::max({corner - y, y - (height - 1 - corner), 0});
      const int distance = dx + dy;
      std::uint8_t index = 1;
      if (distance > corner) {
        index = 0;
      } else if (distance == corner || x == 0 || y == 0 || x == width - 1 || y == height - 1) {
        index = 2;
      }
      image.indices.push_back(index);
    }
  }
  return image;
}

struct ButtonLooks {
  int width, height, corner;
  platform::Colour colour;
  bool hasDisabled;
};

// In archive entry order: minimise, stay on top, exit, the five care
// buttons, save, start over, collection, status.
constexpr ButtonLooks kButtons[] = {
    {16, 16, 5, 0x40C0F0, false}, {16, 16, 5, 0x40F060, false}, {16, 16, 5, 0x4040F0, false},
    {48, 28, 6, 0x3080F0, true},  {48, 28, 6, 0xF08030, true},  {48, 28, 6, 0xC040C0, true},
    {48, 28, 6, 0x30C0F0, true},  {48, 28, 6, 0x40C080, true},  {28, 28, 6, 0xA0A040, false},
    {28, 28, 6, 0x4060C0, false}, {28, 28, 6, 0xC06040, false}, {28, 28, 6, 0x60A0A0, false},
};

}  // namespace

int WritePlaceholderButtonSkin(const std::string& path, std::string& error) {
  ButtonSkinSource source;
  for (const ButtonLooks& button : kButtons) {
    const Look looks[] = {kNormal, kPressed, kHover, kDisabled};
    for (Look look : looks) {
      // Buttons without a disabled look take three entries, not four, and leave no gap: 3 * 3 + 5
      // * 4 + 4 * 3 makes 41 pictures.
      if (look == kDisabled && !button.hasDisabled) continue;
      source.images.push_back(
          RoundedPicture(button.width, button.height, button.corner, Shade(button.colour, look)));
    }
  }
  return WriteButtonSkinArchive(source, path, error);
}
