#pragma once
// The standing body: legs, clothes, neckwear and arms.
#include "Figure.h"
#include "FigureLayout.h"

namespace art {

void DrawLegs(Picture& p, const Figure& f, const FigureLayout& at);
// The top and the skirt, shorts or gown, with a coat over them.
void DrawBody(Picture& p, const Figure& f, const FigureLayout& at);
void DrawNeckwear(Picture& p, const Figure& f, const FigureLayout& at);
// From the shoulder (sx, sy) to the hand (hx, hy), in the form's sleeve; the left arm
// carries the armband and the glove.
void DrawArm(Picture& p, const Figure& f, double sx, double sy, double hx, double hy, double radius,
             bool leftArm);

}  // namespace art
