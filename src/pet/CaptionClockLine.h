#pragma once
// The caption strip's clock line: title, in-game day and period while the pet
// lives, and the real time of day in 12-hour form. Pure, so the wall-clock time
// comes in as arguments.
#include <string>

struct PetState;

// title is Shift-JIS; wallHour 0..23 and wallMinute 0..59 are local time. The
// result is Shift-JIS.
std::string BuildCaptionClockLine(const PetState& pet, const char* title, int wallHour,
                                  int wallMinute);
