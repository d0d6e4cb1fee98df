/*
 * Picks the whole-number display scale: a valid environment setting wins, otherwise the display's
 * density decides. ChooseDisplayScale gathers the two inputs; ChooseScale decides from them alone
 * and reports a setting it has to ignore on stderr.
 */
#include "platform/sdl/ScaleChoice.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/sdl/DisplayScale.h"
#include "platform/sdl/X11Density.h"

namespace platform {
namespace {

constexpr float kDpiOfScaleOne = 96.0f;
constexpr const char* kScaleVariable = "POMURU_SCALE";

float SdlDisplayDpi() {
  float diagonal = 0;
  float horizontal = 0;
  float vertical = 0;
  if (SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) != 0) return 0;
  return horizontal;
}

}  // namespace

// Exactly one digit from 1 to kLargest counts. "0", "12" and "+2" all give 0, which stands for no
// usable setting.
int ParseScaleSetting(std::string_view value) {
  if (value.size() != 1 || value[0] < '1' || value[0] > '0' + DisplayScale::kLargest) return 0;
  return value[0] - '0';
}

// A scale needs 96 dpi for each step, so 150 dpi stays at 1 because 2 starts at 192. Zero and NaN
// fail every comparison and also end at 1.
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

float PrimaryDisplayDpi() {
  // A source that answers 0 passes the question on: first the desktop's resource, then SDL, then
  // the screen's physical size.
  X11Density x11 = ReadX11Density();
  if (x11.resourceDpi > 0) return x11.resourceDpi;
  if (float sdl = SdlDisplayDpi(); sdl > 0) return sdl;
  return x11.screenDpi;
}

int ChooseDisplayScale() {
  const char* setting = std::getenv(kScaleVariable);
  bool settingDecides = setting != nullptr && ParseScaleSetting(setting) != 0;
  // The display is only asked when the setting does not decide.
  return ChooseScale(setting, settingDecides ? 0 : PrimaryDisplayDpi());
}

}  // namespace platform
