#pragma once
// Hearts, sweat, sparkles and the like around her head.
#include "Figure.h"

namespace art {

// The pose's effects around the head centred on (x, y).
void DrawEffects(Picture& p, const Figure& f, double x, double y, double r);

}  // namespace art
