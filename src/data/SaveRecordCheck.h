#pragma once
// A save record as the game itself writes it. A file may hold anything: every
// field is brought into the range play can produce before the game sees it.
#include "data/SaveRecord.h"

// The farthest a window can be placed on any desktop: the X protocol's
// coordinates are 16-bit.
inline constexpr std::int32_t kFarthestWindowPosition = 32767;

// The position within the farthest places, stay-on-top 0 or 1, a collection
// byte either its form's mark or 0, and the pet within its ranges.
SaveRecord CheckedSaveRecord(SaveRecord record);
