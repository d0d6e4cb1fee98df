#pragma once
// リカ lying down: exhausted on the floor or asleep.
#include "Figure.h"

namespace art {

// Lying on her side with the feet to the right and the body resting on groundY;
// asleep she lies on a futon under a blanket.
void DrawLying(Picture& p, const Figure& f, double centreX, double groundY);

}  // namespace art
