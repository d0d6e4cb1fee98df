/*
 * Settles the scale in two stages: a valid setting wins outright, and otherwise a density is
 * matched against multiples of a base value.
 */
#include "platform/x11/ScaleChoice.h"

#include <cstdio>
#include <cstdlib>

#include "platform/x11/DisplayScale.h"
#include "platform/x11/X11Density.h"

namespace platform {
namespace {

constexpr float kDpiOfScaleOne = 96.0f;
constexpr const char* kScaleVariable = "POMURU_SCALE";

}  // namespace

int ParseScaleSetting(std::string_view value) {
  // Exactly one digit is accepted, so "2x", "02" and an empty value all give 0.
  if (value.size() != 1 || value[0] < '1' || value[0] > '0' + DisplayScale::kLargest) return 0;
  return value[0] - '0';
}

// Tries the largest scale first: 200 dpi fails 384 and 288 but reaches 192, giving 2. NaN fails
// each comparison and ends at 1.
int ScaleForDpi(float dpi) {
  // Compared, not converted: a huge or NaN density must not overflow an int.
  for (int scale = DisplayScale::kLargest; scale > 1; --scale) {
    if (dpi >= kDpiOfScaleOne * static_cast<float>(scale)) return scale;
  }
  return 1;
}

int ChooseScale(const char* setting, float dpi) {
  if (setting != nullptr) {
    if (int scale = ParseScaleSetting(setting); scale != 0) return scale;
    std::fprintf(stderr, "%s=%s ignored: the scale is an integer from 1 to %d\n", kScaleVariable,
                 setting, DisplayScale::kLargest);
  }
  return ScaleForDpi(dpi);
}

float PrimaryDisplayDpi(X11Connection& x) {
  X11Density density = ReadX11Density(x);
  return density.resourceDpi > 0 ? density.resourceDpi : density.screenDpi;
}

int ChooseDisplayScale(X11Connection& x) {
  const char* setting = std::getenv(kScaleVariable);
  // Parsed here only to spare the server query; ChooseScale parses again and returns before it
  // looks at the 0 passed as density.
  bool settingDecides = setting != nullptr && ParseScaleSetting(setting) != 0;
  // The display is only asked when the setting does not decide.
  return ChooseScale(setting, settingDecides ? 0 : PrimaryDisplayDpi(x));
}

}  // namespace platform
