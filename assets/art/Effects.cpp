/*
 * Draws the small symbols that surround the character, such as hearts, drops, stars and the moon,
 * straight from coordinates and colours, with no state between calls. Outlines come about in two
 * ways. Some shapes are painted larger in the line colour and then again in the fill, while others
 * are built on a scratch picture, outlined there and pasted. In both cases the order of steps
 * matters, since later paint covers earlier paint.
 */
#include "Effects.h"

#include <cmath>
#include <numbers>

#include "Shapes.h"

namespace art {

void DrawHeart(Picture& p, double cx, double cy, double size, Rgb fill, Rgb line) {
  double lobe = size * 0.3;
  // The first pass paints a heart one pixel larger in the line colour, the second the real one
  // over it. For size 6 the lobes have a radius of 1.8 and the tip lies 3.3 below cy, or 4.7 for
  // the outline.
  for (int pass = 0; pass < 2; ++pass) {
    double grow = pass == 0 ? 1.0 : 0.0;
    Rgb c = pass == 0 ? line : fill;
    FillEllipse(p, cx - lobe, cy - lobe * 0.6, lobe + grow, lobe + grow, c);
    FillEllipse(p, cx + lobe, cy - lobe * 0.6, lobe + grow, lobe + grow, c);
    FillTriangle(p, cx - 2 * lobe - grow, cy - lobe * 0.3, cx + 2 * lobe + grow, cy - lobe * 0.3,
                 cx, cy + size * 0.55 + grow * 1.4, c);
  }
  p.Set(static_cast<int>(cx - lobe), static_cast<int>(cy - lobe * 0.9), Lighter(fill, 180));
}

void DrawSparkle(Picture& p, int cx, int cy, int arm, Rgb colour) {
  Rgb core = Lighter(colour, 200);
  for (int i = -arm; i <= arm; ++i) {
    p.Set(cx + i, cy, colour);
    p.Set(cx, cy + i, colour);
  }
  // Only larger sparkles get the four diagonal pixels; on a short cross they would fill it out to
  // a block.
  if (arm >= 3) {
    p.Set(cx - 1, cy - 1, colour);
    p.Set(cx + 1, cy - 1, colour);
    p.Set(cx - 1, cy + 1, colour);
    p.Set(cx + 1, cy + 1, colour);
  }
  p.Set(cx, cy, core);
}

void DrawDrop(Picture& p, double cx, double cy, double size, Rgb fill, Rgb line) {
  // A disc with a triangle on top makes the drop, first 1 larger in the line colour. The fill has
  // to follow as a whole, or the outline's triangle would cover part of it.
  FillEllipse(p, cx, cy + size * 0.3, size * 0.5 + 1, size * 0.5 + 1, line);
  FillTriangle(p, cx - size * 0.5 - 1, cy + size * 0.3, cx + size * 0.5 + 1, cy + size * 0.3, cx,
               cy - size * 0.8 - 1, line);
  FillEllipse(p, cx, cy + size * 0.3, size * 0.5, size * 0.5, fill);
  FillTriangle(p, cx - size * 0.5, cy + size * 0.3, cx + size * 0.5, cy + size * 0.3, cx,
               cy - size * 0.8, fill);
  p.Set(static_cast<int>(cx - size * 0.2), static_cast<int>(cy + size * 0.2), Lighter(fill, 200));
}

void DrawZ(Picture& p, int left, int top, int size, Rgb fill, Rgb line) {
  // The extra pixel on each side is room for the outline, and pasting at left - 1, top - 1 cancels
  // it out.
  Picture z(size + 2, size + 2);
  // The comparison counts as 0 or 1, so sizes above 6 get bars two rows thick: size 8 fills rows 1
  // and 2, then 7 and 8.
  FillRect(z, 1, 1, size + 1, 2 + (size > 6), fill);
  FillRect(z, 1, size - (size > 6), size + 1, size + 1, fill);
  for (int i = 0; i < size; ++i) {
    int x = size - i;
    z.Set(x, 1 + i, fill);
    if (size > 6) z.Set(x + 1, 1 + i, fill);
  }
  z.AddOutline(line);
  p.Paste(z, left - 1, top - 1);
}

void DrawFlower(Picture& p, double cx, double cy, double size, Rgb petal, Rgb centre) {
  for (int i = 0; i < 5; ++i) {
    // The first petal points straight up and the others follow at 72 degrees; the centre is
    // painted last to cover where they meet.
    double angle = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
    FillEllipse(p, cx + std::cos(angle) * size * 0.55, cy + std::sin(angle) * size * 0.55,
                size * 0.38, size * 0.38, petal);
  }
  FillEllipse(p, cx, cy, size * 0.3, size * 0.3, centre);
}

void DrawAngerMark(Picture& p, int cx, int cy, Rgb colour) {
  // Four corner brackets around a gap: the cartoon vein of a cross mood.
  const int d[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& q : d) {
    // The signs in q mirror one bracket into all four corners. For {1, 1} the pixels lie at
    // offsets (2, 2), (3, 2), (2, 3), (4, 1) and (1, 4).
    int x = cx + q[0] * 2, y = cy + q[1] * 2;
    p.Set(x, y, colour);
    p.Set(x + q[0], y, colour);
    p.Set(x, y + q[1], colour);
    p.Set(x + q[0] * 2, y - q[1], colour);
    p.Set(x - q[0], y + q[1] * 2, colour);
  }
}

void DrawExclaim(Picture& p, int left, int top, int height, Rgb fill, Rgb line) {
  Picture mark(5, height + 2);
  // Two rows stay free between stem and dot: at height 8 the stem takes rows 1 to 4 and the dot
  // rows 7 and 8. The height must be above 4 for any stem to remain.
  FillRect(mark, 1, 1, 4, height - 3, fill);
  FillRect(mark, 1, height - 1, 4, height + 1, fill);
  mark.AddOutline(line);
  p.Paste(mark, left - 1, top - 1);
}

void DrawPuff(Picture& p, double cx, double cy, double size, Rgb fill, Rgb line) {
  FillEllipseLined(p, cx - size * 0.4, cy, size * 0.45, size * 0.4, fill, line);
  FillEllipseLined(p, cx + size * 0.4, cy, size * 0.45, size * 0.4, fill, line);
  // Filling the left puff again hides the part of the right one's outline that crosses it, so the
  // two merge into one cloud.
  FillEllipse(p, cx - size * 0.4, cy, size * 0.45, size * 0.4, fill);
  FillEllipse(p, cx, cy - size * 0.25, size * 0.5, size * 0.45, fill);
}

void DrawStar(Picture& p, double cx, double cy, double outer, Rgb fill) {
  double inner = outer * 0.45;
  for (int i = 0; i < 5; ++i) {
    double a0 = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
    // Each ray is a triangle from its outer tip to two inner points 36 degrees to either side. The
    // disc at the end fills the middle, slightly oversized to close any seams.
    double a1 = a0 + std::numbers::pi / 5, a2 = a0 - std::numbers::pi / 5;
    FillTriangle(p, cx + std::cos(a0) * outer, cy + std::sin(a0) * outer, cx + std::cos(a1) * inner,
                 cy + std::sin(a1) * inner, cx + std::cos(a2) * inner, cy + std::sin(a2) * inner,
                 fill);
  }
  FillEllipse(p, cx, cy, inner + 0.3, inner + 0.3, fill);
}

void DrawNote(Picture& p, int left, int top, Rgb fill, Rgb line) {
  StampGrid(p, left - 1, top - 1,
            {"..#####.", "..#fff##", "..#.#ff#", "..#..###", "..#...#.", "###...#.", "#ff#..#.",
             "#ff#....", ".##....."},
            {{'#', line}, {'f', fill}});
}

void DrawMoon(Picture& p, double cx, double cy, double radius, Rgb fill, Rgb line) {
  // A scratch picture of the same size lets the cut clear pixels without erasing what p already
  // holds, and keeps the coordinates identical.
  Picture moon(p.Width(), p.Height());
  FillEllipse(moon, cx, cy, radius, radius, fill);
  // The dark part of the disc, taken out to leave the crescent.
  for (int y = 0; y < moon.Height(); ++y) {
    for (int x = 0; x < moon.Width(); ++x) {
      double dx = x + 0.5 - (cx - radius * 0.45), dy = y + 0.5 - (cy - radius * 0.2);
      // The bite is a disc of about 0.89 times the radius, moved left and up, so the crescent is
      // left at the lower right. The outline waits until after the cut so that it follows the
      // inner curve too.
      if (dx * dx + dy * dy < radius * radius * 0.8) moon.Clear(x, y);
    }
  }
  moon.AddOutline(line);
  p.Paste(moon, 0, 0);
}

}  // namespace art
