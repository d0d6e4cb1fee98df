#pragma once
// The form's hair style, behind and in front of the head.
#include "Figure.h"

namespace art {

// The hair behind the head: the style's mass and its tails, bun or ties.
void DrawBackHair(Picture& p, const Figure& f, double x, double y, double r, double tailLength);
// The cap of hair over the head with its fringe, outlined.
void DrawFrontHair(Picture& p, const Figure& f, double x, double y, double r);

}  // namespace art
