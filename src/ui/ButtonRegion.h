#pragma once
// The shape of a skin button: the pixels inside both their row's and their
// column's span of opaque pixels, so the outline is cut out and enclosed
// holes stay filled.
#include "data/Sprite.h"
#include "platform/graphics/Region.h"

// From the picture's edge extents (rows bottom row first, then columns). An
// extent of (0, 0) counts as empty. Empty for a picture without extents.
platform::Region BuildButtonRegion(const Sprite& picture);
