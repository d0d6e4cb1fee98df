/*
 * Paints hair in two passes around the head, both steered by the hair style and colours in f.look.
 * The back hair must be on the picture before the head, or its dark mass would cover the face;
 * DrawHead calls the front hair after the face. Positions are offsets from the head centre (x, y),
 * mostly in multiples of the radius r, so a style scales with the head.
 */
#include "HairDrawing.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace art {

// Each style first lays down a dark ellipse slightly larger than the head, which remains visible
// as a rim, and then adds its tails or ties. Ties come last in the accent colour, over the hair
// they hold.
void DrawBackHair(Picture& p, const Figure& f, double x, double y, double r, double tailLength) {
  Rgb hair = f.look.hair, dark = Darker(f.look.hair, 50);
  switch (f.look.hairStyle) {
    case HairStyle::Short:
    case HairStyle::Messy:
      FillEllipse(p, x, y + r * 0.05, r + 1.5, r + 1, dark);
      break;
    case HairStyle::Bob:
      FillEllipse(p, x, y + r * 0.15, r + 2, r * 1.02, dark);
      break;
    case HairStyle::Long: {
      // The floor keeps long hair long on short figures. With r 20 the floor is 28: a tailLength
      // of 40 gives 34, while 30 gives 25.5 and is raised to 28.
      double length = std::max(tailLength * 0.85, r * 1.4);
      FillEllipse(p, x, y, r + 2, r + 1, dark);
      FillRoundRect(p, Round(x - r - 2), Round(y), Round(x + r + 2), Round(y + length), 4, dark);
      break;
    }
    case HairStyle::Twintails: {
      FillEllipse(p, x, y + r * 0.05, r + 1.5, r + 1, dark);
      double drop = std::max(r * 0.9, tailLength * 0.55);
      for (int side = -1; side <= 1; side += 2) {
        double tx = x + side * (r + 2.5);
        FillEllipseLined(p, tx, y + drop * 0.55, r * 0.38, drop * 0.6, hair, kInk);
        // The dark streak is moved 0.8 towards the head on either side, so the outer part of the
        // tail stays lighter.
        FillEllipse(p, tx - side * 0.8, y + drop * 0.55, r * 0.14, drop * 0.45, dark);
        FillEllipseLined(p, x + side * (r * 0.85), y - r * 0.2, 2, 2, f.look.accent, kInk);
      }
      break;
    }
    case HairStyle::Ponytail: {
      FillEllipse(p, x, y + r * 0.05, r + 1.5, r + 1, dark);
      double length = std::max(r * 1.1, tailLength * 0.6);
      StrokeLined(p, x + r * 0.7, y - r * 0.55, x + r * 1.25, y + length * 0.6, r * 0.33, hair,
                  kInk);
      Stroke(p, x + r * 0.75, y - r * 0.4, x + r * 1.2, y + length * 0.5, r * 0.12, dark);
      FillEllipseLined(p, x + r * 0.72, y - r * 0.62, 2, 2, f.look.accent, kInk);
      break;
    }
    case HairStyle::Braids:
      FillEllipse(p, x, y + r * 0.1, r + 1.5, r * 1.0, dark);
      for (int side = -1; side <= 1; side += 2) {
        double bx = x + side * r * 0.88;
        double length = std::max(r * 1.2, tailLength * 0.7);
        // Beads are 4 pixels high without their line but only 3.2 apart, so they overlap into a
        // plait that drifts slightly outwards. A length of 24 gives 8 beads, with the accent tie
        // at the end.
        for (double t = 0; t < length; t += 3.2) {
          FillEllipseLined(p, bx + side * t * 0.08, y + r * 0.35 + t, 2.4, 2.0, hair, kInk);
        }
        FillEllipseLined(p, bx + side * length * 0.08, y + r * 0.35 + length, 1.6, 1.2,
                         f.look.accent, kInk);
      }
      break;
    case HairStyle::SideTail:
      FillEllipse(p, x, y + r * 0.05, r + 1.5, r + 1, dark);
      StrokeLined(p, x - r * 0.8, y - r * 0.3, x - r * 1.35, y + r * 0.9, r * 0.32, hair, kInk);
      FillEllipseLined(p, x - r * 0.85, y - r * 0.35, 2, 2, f.look.accent, kInk);
      break;
    case HairStyle::Bun:
      FillEllipse(p, x, y + r * 0.1, r + 1.5, r * 1.0, dark);
      FillEllipseLined(p, x, y - r - 1.5, r * 0.42, r * 0.38, hair, kInk);
      FillEllipse(p, x - 1, y - r - 2.5, r * 0.15, r * 0.12, Lighter(hair, 80));
      break;
  }
}

// Fills a whole ellipse of hair on a separate layer, cuts the face opening out of it, adds locks,
// and only then outlines and pastes the result.
void DrawFrontHair(Picture& p, const Figure& f, double x, double y, double r) {
  Rgb hair = f.look.hair, light = Lighter(f.look.hair, 90), dark = Darker(f.look.hair, 40);
  Picture cap(p.Width(), p.Height());
  FillEllipse(cap, x, y - r * 0.02, r + 1.5, r + 0.8, hair);
  double fringe = y - r * 0.2;
  double sideLock = f.look.hairStyle == HairStyle::Short ? y + r * 0.2 : y + r * 0.55;
  for (int py = 0; py < cap.Height(); ++py) {
    for (int px = 0; px < cap.Width(); ++px) {
      if (!cap.IsSet(px, py)) continue;
      double across = std::abs(px + 0.5 - x);
      bool side = across > r * 0.74;
      // Outer columns reach down to sideLock, the rest stop at the fringe. With r 20, columns more
      // than 14.8 from the centre end at y + 11 (y + 4 for Short), the middle at y - 4.
      if (py + 0.5 > (side ? sideLock : fringe)) cap.Clear(px, py);
    }
  }
  // Fringe locks hanging onto the forehead.
  const double locks[3] = {-0.5, 0.05, 0.55};
  for (double lock : locks) {
    double lx = x + lock * r;
    // The locks start one pixel above the cut so that they join the cap without a gap.
    FillTriangle(cap, lx - r * 0.28, fringe - 1, lx + r * 0.28, fringe - 1, lx - r * 0.05,
                 fringe + r * 0.28, hair);
  }
  if (f.look.hairStyle == HairStyle::Messy) {
    for (int i = 0; i < 4; ++i) {
      // The angles run from -2.6 to -0.95 radians. As y grows downwards, these lie over the crown,
      // from upper left to upper right.
      double a = -2.6 + i * 0.55;
      double bx = x + std::cos(a) * r, by = y + std::sin(a) * r;
      FillTriangle(cap, bx - 2, by + 1, bx + 2, by + 1, bx + std::cos(a) * 5, by + std::sin(a) * 5,
                   hair);
    }
  } else {
    // The one lock that always sticks up.
    FillTriangle(cap, x - 1, y - r - 0.5, x + 2, y - r - 0.5, x + 3, y - r - 4, hair);
  }
  // Outlining waits until all the locks are on the layer, so that no ink line runs between them
  // and the cap.
  cap.AddOutline(kInk);
  p.Paste(cap, 0, 0);
  // Shine on the crown and a shade under the fringe.
  for (int i = 0; i < 4; ++i)
    p.Set(Round(x - r * 0.5 + i), Round(y - r * 0.72 - (i == 1 || i == 2)), light);
  DrawLine(p, Round(x - r * 0.3), Round(y - r * 0.45), Round(x - r * 0.15), Round(y - r * 0.55),
           dark);
}

}  // namespace art
