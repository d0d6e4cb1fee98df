#pragma once
// Where a skin button's four pictures lie in an image archive: absolute
// offsets of its normal, pressed, hover and disabled looks. Hover and
// disabled may be absent.
#include <cstdint>

struct ButtonLooks {
  static constexpr std::int32_t kNoImage = -1;

  std::int32_t normal = kNoImage;
  std::int32_t pressed = kNoImage;
  std::int32_t hover = kNoImage;
  std::int32_t disabled = kNoImage;
};
