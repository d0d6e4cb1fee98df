#pragma once
// Small symbols drawn around the figure: hearts, sparkles, sweat, "Z" and the like.
#include "Picture.h"

namespace art {

void DrawHeart(Picture& p, double cx, double cy, double size, Rgb fill, Rgb line);
void DrawSparkle(Picture& p, int cx, int cy, int arm, Rgb colour);
void DrawDrop(Picture& p, double cx, double cy, double size, Rgb fill, Rgb line);
void DrawZ(Picture& p, int left, int top, int size, Rgb fill, Rgb line);
void DrawFlower(Picture& p, double cx, double cy, double size, Rgb petal, Rgb centre);
void DrawAngerMark(Picture& p, int cx, int cy, Rgb colour);
void DrawExclaim(Picture& p, int left, int top, int height, Rgb fill, Rgb line);
void DrawPuff(Picture& p, double cx, double cy, double size, Rgb fill, Rgb line);
void DrawStar(Picture& p, double cx, double cy, double outer, Rgb fill);
// An eighth note whose head sits at (left + 2, top + 6).
void DrawNote(Picture& p, int left, int top, Rgb fill, Rgb line);
// A crescent moon opening to the left, outlined.
void DrawMoon(Picture& p, double cx, double cy, double radius, Rgb fill, Rgb line);

}  // namespace art
