/*
 * Counts the distinct opaque colours of a picture, splits that list into boxes by median cut, and
 * gives each box one palette entry from 1 up. The boxes are index ranges into one shared vector,
 * which each split reorders only inside its own box, so the other ranges stay valid. A last pass
 * maps each pixel through its colour's box.
 */
#include "Quantiser.h"

#include <algorithm>
#include <map>

namespace {

constexpr int kOpaqueColours = 255;

struct ColourCount {
  platform::Colour colour;
  std::size_t count;
};

// A box of the median cut: a run of `colours` [begin, end).
struct Box {
  std::size_t begin;
  std::size_t end;
};

// Channel 0 is the lowest byte; AverageOf passes the channels to MakeColour in this same order.
int Channel(platform::Colour c, int channel) { return (c >> (8 * channel)) & 0xFF; }

int WidestChannel(const std::vector<ColourCount>& colours, Box box, int& range) {
  int best = 0;
  range = -1;
  for (int channel = 0; channel < 3; ++channel) {
    int lo = 255, hi = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
      lo = std::min(lo, Channel(colours[i].colour, channel));
      hi = std::max(hi, Channel(colours[i].colour, channel));
    }
    // Strict, so a tie keeps the lower channel.
    if (hi - lo > range) {
      range = hi - lo;
      best = channel;
    }
  }
  return best;
}

// Splits the box with the widest colour range at its weighted median.
bool SplitWidestBox(std::vector<ColourCount>& colours, std::vector<Box>& boxes) {
  std::size_t widest = 0;
  int widestRange = 0, widestChannel = 0;
  for (std::size_t b = 0; b < boxes.size(); ++b) {
    int range;
    int channel = WidestChannel(colours, boxes[b], range);
    if (boxes[b].end - boxes[b].begin > 1 && range > widestRange) {
      widest = b;
      widestRange = range;
      widestChannel = channel;
    }
  }
  // No box holds two differing colours, so the caller's loop must stop.
  if (widestRange == 0) return false;
  Box box = boxes[widest];
  std::sort(colours.begin() + box.begin, colours.begin() + box.end,
            [&](const ColourCount& a, const ColourCount& b) {
              return Channel(a.colour, widestChannel) < Channel(b.colour, widestChannel);
            });
  std::size_t total = 0, half = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) total += colours[i].count;
  std::size_t cut = box.begin + 1;
  // Stopping before the last colour keeps both halves non-empty. Counts 5, 1, 1, 1 cut after the
  // first colour (10 >= 8); counts 1, 1, 1, 5 never reach half and cut before the last.
  for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
    half += colours[i].count;
    cut = i + 1;
    if (half * 2 >= total) break;
  }
  boxes[widest] = {box.begin, cut};
  boxes.push_back({cut, box.end});
  return true;
}

// The mean is weighted by pixel count and rounded to nearest: 10 and 13, one pixel each, give (23
// + 1) / 2 = 12. A box of one colour gives back that colour unchanged. The box must not be empty,
// or the division is by zero.
platform::Colour AverageOf(const std::vector<ColourCount>& colours, Box box) {
  std::size_t sum[3] = {0, 0, 0}, total = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    for (int ch = 0; ch < 3; ++ch) sum[ch] += Channel(colours[i].colour, ch) * colours[i].count;
    total += colours[i].count;
  }
  return platform::MakeColour(static_cast<int>((sum[0] + total / 2) / total),
                              static_cast<int>((sum[1] + total / 2) / total),
                              static_cast<int>((sum[2] + total / 2) / total));
}

}  // namespace

IndexedImage QuantiseRgba(int width, int height, const std::vector<std::uint8_t>& rgba) {
  IndexedImage image;
  image.width = width;
  image.height = height;
  std::size_t pixels = static_cast<std::size_t>(width) * height;
  std::vector<platform::Colour> opaque(pixels);
  std::vector<bool> transparent(pixels);
  std::map<platform::Colour, std::size_t> counts;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint8_t* p = &rgba[4 * i];
    transparent[i] = p[3] < 128;
    opaque[i] = platform::MakeColour(p[0], p[1], p[2]);
    // Transparent pixels are not counted, so their hidden colours use up no palette entries.
    if (!transparent[i]) ++counts[opaque[i]];
  }
  std::vector<ColourCount> colours;
  for (const auto& [colour, count] : counts) colours.push_back({colour, count});
  std::vector<Box> boxes;
  // A wholly transparent picture gets no box, and all its pixels become index 0.
  if (!colours.empty()) boxes.push_back({0, colours.size()});
  while (boxes.size() < kOpaqueColours && boxes.size() < colours.size() &&
         SplitWidestBox(colours, boxes)) {
  }
  std::map<platform::Colour, std::uint8_t> indexOf;
  for (std::size_t b = 0; b < boxes.size(); ++b) {
    // The shift by one keeps entry 0 free for transparency; 255 boxes fill entries 1 to 255.
    image.palette[b + 1] = AverageOf(colours, boxes[b]);
    for (std::size_t i = boxes[b].begin; i < boxes[b].end; ++i) {
      indexOf[colours[i].colour] = static_cast<std::uint8_t>(b + 1);
    }
  }
  image.pixels.resize(pixels);
  for (std::size_t i = 0; i < pixels; ++i) {
    image.pixels[i] = transparent[i] ? 0 : indexOf[opaque[i]];
  }
  return image;
}
