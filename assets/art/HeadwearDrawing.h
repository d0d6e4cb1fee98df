#pragma once
// What the form wears on her head, over the hair.
#include "Figure.h"

namespace art {

void DrawHeadwear(Picture& p, const Figure& f, double x, double y, double r);

}  // namespace art
