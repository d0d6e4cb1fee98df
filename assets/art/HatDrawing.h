#pragma once
// Hats, caps and bands that sit over the hair, each drawn on its own layer and
// outlined, for a head of radius r centred on (x, y).
#include "Figure.h"

namespace art {

// A round school hat with a brim all round.
void DrawSchoolHat(Picture& p, Rgb colour, double x, double y, double r);
// A baseball cap seen from the front: crown, emblem and a brim over the fringe.
void DrawBallCap(Picture& p, Rgb colour, double x, double y, double r);
// Goggles pushed up onto the forehead.
void DrawGoggles(Picture& p, Rgb colour, double x, double y, double r);
// A headband whose knot and two tails fly out to the right.
void DrawHachimaki(Picture& p, Rgb colour, double x, double y, double r);
// A floppy striped nightcap with a pom-pom, its tip falling to the left.
void DrawNightcap(Picture& p, double x, double y, double r);

}  // namespace art
