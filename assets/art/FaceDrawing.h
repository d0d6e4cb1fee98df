#pragma once
// The face: the pose's eyes and mouth, as the form's temper colours them.
#include "Figure.h"

namespace art {

// Eyes, mouth, cheeks, glasses and plaster of the head centred on (x, y).
void DrawFace(Picture& p, const Figure& f, double x, double y, double r);

}  // namespace art
