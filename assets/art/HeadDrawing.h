#pragma once
// The whole head: skin, face, front hair and headwear.
#include "Figure.h"

namespace art {

void DrawHead(Picture& p, const Figure& f, double x, double y, double r);

}  // namespace art
