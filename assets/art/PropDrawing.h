#pragma once
// What she holds: a cup, a book, dumbbells.
#include "Figure.h"
#include "FigureLayout.h"

namespace art {

// Held things, drawn in two passes: inFront false behind the head and arms, true over them.
void DrawProp(Picture& p, const Figure& f, const FigureLayout& at, double lx, double ly, double rx,
              double ry, bool inFront);

}  // namespace art
