#pragma once
// A drawing colour and the few colour sums the art needs.
#include <algorithm>
#include <cstdint>

namespace art {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

constexpr std::uint8_t ClampByte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// amount 0 gives a, 256 gives b.
constexpr Rgb Mix(Rgb a, Rgb b, int amount) {
  return {ClampByte(a.r + (b.r - a.r) * amount / 256), ClampByte(a.g + (b.g - a.g) * amount / 256),
          ClampByte(a.b + (b.b - a.b) * amount / 256)};
}
constexpr Rgb Lighter(Rgb c, int amount = 64) { return Mix(c, Rgb{255, 255, 255}, amount); }
constexpr Rgb Darker(Rgb c, int amount = 64) { return Mix(c, Rgb{0, 0, 0}, amount); }
// Greys the colour out, keeping its brightness: the neglected and disabled looks.
constexpr Rgb Greyed(Rgb c, int amount = 200) {
  int grey = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
  return Mix(c, Rgb{ClampByte(grey), ClampByte(grey), ClampByte(grey)}, amount);
}

}  // namespace art
