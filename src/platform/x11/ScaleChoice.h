#pragma once
// Which scale the desktop backend presents at: the environment variable
// POMURU_SCALE (an integer 1..4) when it holds one, else the primary
// display's density, 96 dpi to a game pixel.
#include <string_view>

#include "platform/x11/X11Connection.h"

namespace platform {

// The scale that POMURU_SCALE's value names; 0 when it names none.
int ParseScaleSetting(std::string_view value);

// Rounded down and held to 1..4; an unknown density (0 or less) is 1.
int ScaleForDpi(float dpi);

// setting: POMURU_SCALE's value or null when unset. A value that is not a
// scale is reported in one line on stderr and the density decides.
int ChooseScale(const char* setting, float dpi);

// The density of the primary display: the desktop's Xft.dpi setting, else
// the X screen's size in millimetres; 0 when unknown.
float PrimaryDisplayDpi(X11Connection& x);

// ChooseScale from the environment and the primary display.
int ChooseDisplayScale(X11Connection& x);

}  // namespace platform
