/*
 * Paints the standing figure's legs, clothes, neckwear and arms, taking colours and garment
 * choices from the figure's look and bends from its pose. All positions derive from the shared
 * FigureLayout, and most sizes scale with the shoulder half-width or the build. Nothing is
 * remembered between calls: later paint covers earlier paint, so the order of calls decides what
 * lies on top. Legs belong before the body, whose clothes then hide the hips, and neckwear after
 * it, since the body would paint over a collar.
 */
#include "BodyDrawing.h"

#include "Shapes.h"

namespace art {
namespace {

constexpr Rgb kGold{250, 204, 60};
constexpr Rgb kGlove{176, 104, 56};
constexpr Rgb kBibWhite{250, 250, 244};

// True for garments with two legs, which DrawBody gives a centre seam in place of pleats and a
// trimmed hem.
bool CoversLegs(Lower lower) { return lower == Lower::Shorts || lower == Lower::Knickers; }

// The shin from a little below the knee down to the foot.
void DrawSock(Picture& p, const Figure& f, double kneeX, double kneeY, double footX, double footY,
              double legRadius) {
  // The sock starts a fifth of the way from knee to foot. It ends 2 above the foot and has the
  // leg's own radius, like the shin stroke, so it covers the skin if drawn after it.
  double fromX = kneeX + (footX - kneeX) * 0.2, fromY = kneeY + (footY - kneeY) * 0.2;
  StrokeLined(p, fromX, fromY, footX, footY - 2, legRadius, f.look.accent, kInk);
  Stroke(p, fromX, fromY, fromX, fromY + 0.5, legRadius - 0.2, Lighter(f.look.accent, 120));
}

void DrawPinstripes(Picture& p, const Figure& f, const FigureLayout& at, double top, double bottom,
                    double half) {
  // Stripes are 2.5 apart and keep clear of the sides: half = 6 gives dx = -4, -1.5, 1 and 3.5.
  for (double dx = -half + 2; dx < half - 1; dx += 2.5) {
    for (double y = top + 1; y < bottom; ++y) {
      int px = Round(at.cx + dx), py = static_cast<int>(y);
      // Only pixels already painted and not ink are recoloured, so the top must be filled first;
      // the stripes then neither spill past the silhouette nor break the outline.
      if (p.IsSet(px, py) && p.At(px, py) != kInk) p.Set(px, py, f.look.trim);
    }
  }
}

void DrawBib(Picture& p, const Figure& f, const FigureLayout& at) {
  int left = Round(at.cx - at.shoulderHalf * 0.55), right = Round(at.cx + at.shoulderHalf * 0.55);
  // The bib hangs 35% of the way down the torso and is always 5 rows high, which leaves 3 rows for
  // the digit.
  int top = Round(at.shoulderY + f.build.torso * 0.35), bottom = top + 5;
  FillRect(p, left, top, right, bottom, kBibWhite);
  // The number 1, and a pin at each top corner.
  FillRect(p, Round(at.cx), top + 1, Round(at.cx) + 1, bottom - 1, f.look.accent);
  // One pixel beside the stroke makes the flag of the 1.
  p.Set(Round(at.cx) - 1, top + 1, f.look.accent);
  p.Set(left, top, kInk);
  p.Set(right - 1, top, kInk);
}

void DrawSash(Picture& p, const Figure& f, const FigureLayout& at) {
  // Runs from the shoulder at the picture's left to just above the waist at its right, where a
  // lighter knot covers the end.
  double topX = at.cx - at.shoulderHalf + 1, topY = at.shoulderY + 1;
  double lowX = at.cx + at.shoulderHalf * 0.9, lowY = at.waistY - 0.5;
  StrokeLined(p, topX, topY, lowX, lowY, 1.4, f.look.accent, kInk);
  FillEllipseLined(p, lowX - 0.5, lowY - 0.5, 1.6, 1.6, Lighter(f.look.accent, 90), kInk);
}

void DrawGlove(Picture& p, double hx, double hy, double radius) {
  // The glove is more than 2 wider than the arm's radius all round, so it hides the end of the
  // arm.
  FillEllipseLined(p, hx - 0.5, hy, radius + 2.4, radius + 2.2, kGlove, kInk);
  FillEllipse(p, hx - 0.5, hy + 0.5, radius * 0.8, radius * 0.8, Darker(kGlove, 50));
  p.Set(Round(hx - radius - 1), Round(hy - 1), Lighter(kGlove, 90));
}

}  // namespace

void DrawLegs(Picture& p, const Figure& f, const FigureLayout& at) {
  // Legs thicken with the stage: stage 0 gives a radius of 1.2, stage 2 gives 1.7.
  double legRadius = 1.2 + f.look.stage * 0.25;
  double spread = at.shoulderHalf * 0.45;
  double top = at.waistY + 1;
  double bend = f.pose.crouch * 2.5;
  for (int side = -1; side <= 1; side += 2) {
    // A lifted foot comes up and a little inward, its knee bent outward.
    double lift = f.pose.liftFoot == side ? 2.5 : 0;
    // side is -1 at the picture's left and 1 at its right, and liftFoot uses the same numbers, so
    // 0 lifts neither foot. A lift of 2.5 moves the foot inward by 1 and the knee outward by 1.25.
    double hx = at.cx + side * spread;
    double footX = hx - side * lift * 0.4, footY = at.feetY - lift;
    double kneeX = hx + side * (bend + lift * 0.5), kneeY = (top + footY) / 2;
    StrokeLined(p, hx, top, kneeX, kneeY, legRadius, f.skin, kInk);
    StrokeLined(p, kneeX, kneeY, footX, footY - 2, legRadius, f.skin, kInk);
    if (f.look.socks) DrawSock(p, f, kneeX, kneeY, footX, footY, legRadius);
  }
  // Shoes wait for a second pass so that neither leg is painted over them. footX repeats the sum
  // of the first pass; change both together or the shoes part from the legs.
  for (int side = -1; side <= 1; side += 2) {
    double lift = f.pose.liftFoot == side ? 2.5 : 0;
    double footX = at.cx + side * spread - side * lift * 0.4;
    FillEllipseLined(p, footX + side * 0.8, at.feetY - lift - 1.5, legRadius + 1.2, 1.8,
                     f.look.shoes, kInk);
  }
}

void DrawBody(Picture& p, const Figure& f, const FigureLayout& at) {
  double half = at.shoulderHalf;
  // A dress or gown takes the colour of the top, so that the two trapezoids read as one garment.
  Rgb lowerColour =
      f.look.lower == Lower::Dress || f.look.lower == Lower::Gown ? f.look.top : f.look.bottom;
  // These defaults hold for any garment without a branch below. With legs = 20 the hem falls 12
  // below the waist, against 8.4 for shorts and 13 for knickers; a gown ignores leg length and
  // ends 1.5 above the feet.
  double lowerBottom = at.waistY + f.build.legs * 0.5 + 2;
  double lowerHalf = half * 1.45;
  if (f.look.lower == Lower::Shorts) {
    lowerBottom = at.waistY + f.build.legs * 0.32 + 2;
    lowerHalf = half * 1.1;
  } else if (f.look.lower == Lower::Knickers) {
    lowerBottom = at.waistY + f.build.legs * 0.55 + 2;
    lowerHalf = half * 1.05;
  } else if (f.look.lower == Lower::Gown) {
    lowerBottom = at.feetY - 1.5;
    lowerHalf = half * 1.6;
  }
  // Starts 1 above the waist while the top ends 1 below it, so the two overlap and no gap shows.
  FillTrapezoidLined(p, at.waistY - 1, lowerBottom, at.cx, half * 0.95, at.cx, lowerHalf,
                     lowerColour, kInk);
  if (CoversLegs(f.look.lower)) {
    FillRect(p, static_cast<int>(at.cx), static_cast<int>(at.waistY + 2),
             static_cast<int>(at.cx) + 1, static_cast<int>(lowerBottom), kInk);
  } else {
    // Pleats, and a hem in trim colour.
    for (int i = -1; i <= 1; i += 2) {
      DrawLine(p, Round(at.cx + i * half * 0.4), Round(at.waistY + 2),
               Round(at.cx + i * lowerHalf * 0.5), Round(lowerBottom - 1), Darker(lowerColour, 30));
    }
    FillTrapezoid(p, lowerBottom - 1.5, lowerBottom, at.cx, lowerHalf - 0.5, at.cx, lowerHalf,
                  f.look.trim);
  }
  // The top: a trapezoid from the shoulders to the waist.
  FillTrapezoidLined(p, at.shoulderY, at.waistY + 1, at.cx, half, at.cx, half * 0.92, f.look.top,
                     kInk);
  // Stripes go on before the bib and coat, which then cover them.
  if (f.look.pinstripes) DrawPinstripes(p, f, at, at.shoulderY, at.waistY, half);
  FillTrapezoid(p, at.waistY - 0.5, at.waistY + 1, at.cx, half * 0.92, at.cx, half * 0.92,
                f.look.lower == Lower::Dress || f.look.lower == Lower::Gown
                    ? f.look.trim
                    : Darker(f.look.top, 30));
  if (f.look.bib) DrawBib(p, f, at);
  if (f.look.coat) {
    double bottom = at.waistY + f.build.legs * 0.55;
    for (int side = -1; side <= 1; side += 2) {
      // Each coat panel is a four-sided shape split into two triangles, first in ink and then
      // inset in trim colour so that an ink rim remains. With half = 6 the inner edges lie 2.1
      // from the centre at the shoulders and 3.6 at the hem, leaving the front open.
      double inner = at.cx + side * half * 0.35, outer = at.cx + side * (half + 0.5);
      double outerLow = at.cx + side * (half * 1.3);
      FillTriangle(p, inner, at.shoulderY, outer, at.shoulderY, outerLow, bottom, kInk);
      FillTriangle(p, inner, at.shoulderY, outerLow, bottom, inner + side * 1.5, bottom, kInk);
      FillTriangle(p, inner + side * 1, at.shoulderY + 1, outer - side * 0.5, at.shoulderY + 1,
                   outerLow - side * 1, bottom - 1, f.look.trim);
      FillTriangle(p, inner + side * 1, at.shoulderY + 1, outerLow - side * 1, bottom - 1,
                   inner + side * 2.2, bottom - 1, f.look.trim);
    }
  }
  // Collar line at the neck.
  FillRect(p, Round(at.cx - 2), Round(at.shoulderY), Round(at.cx + 2), Round(at.shoulderY + 1),
           f.look.trim);
}

void DrawNeckwear(Picture& p, const Figure& f, const FigureLayout& at) {
  double neckY = at.shoulderY + 1;
  switch (f.look.neckwear) {
    case Neckwear::None:
      break;
    case Neckwear::Ribbon:
      // The bow is painted twice: larger in ink, then smaller in the accent colour, which leaves
      // an outline. The knot comes last to hide where the two points meet.
      FillTriangle(p, at.cx, neckY + 1, at.cx - 4, neckY - 1.5, at.cx - 4, neckY + 3.5, kInk);
      FillTriangle(p, at.cx, neckY + 1, at.cx + 4, neckY - 1.5, at.cx + 4, neckY + 3.5, kInk);
      FillTriangle(p, at.cx, neckY + 1, at.cx - 3, neckY - 0.5, at.cx - 3, neckY + 2.5,
                   f.look.accent);
      FillTriangle(p, at.cx, neckY + 1, at.cx + 3, neckY - 0.5, at.cx + 3, neckY + 2.5,
                   f.look.accent);
      FillRect(p, Round(at.cx - 1), Round(neckY), Round(at.cx + 1), Round(neckY + 2),
               Darker(f.look.accent, 40));
      break;
    case Neckwear::Tie:
      FillTrapezoidLined(p, neckY, neckY + f.build.torso * 0.6, at.cx, 0.8, at.cx, 1.8,
                         f.look.accent, kInk);
      break;
    case Neckwear::Medal: {
      double my = neckY + f.build.torso * 0.55;
      DrawLine(p, Round(at.cx - at.shoulderHalf * 0.6), Round(neckY), Round(at.cx), Round(my - 2),
               f.look.accent == Rgb{250, 250, 252} ? Rgb{60, 110, 220} : Rgb{60, 110, 220});
      DrawLine(p, Round(at.cx + at.shoulderHalf * 0.6), Round(neckY), Round(at.cx), Round(my - 2),
               Rgb{230, 60, 70});
      // The disc follows the two ribbon lines because they end 2 above its centre, inside its
      // radius of 2.4.
      FillEllipseLined(p, at.cx, my, 2.4, 2.4, kGold, kInk);
      p.Set(Round(at.cx - 1), Round(my - 1), Rgb{255, 250, 200});
      break;
    }
    case Neckwear::SailorCollar:
      FillTriangle(p, at.cx - at.shoulderHalf - 0.5, at.shoulderY, at.cx + at.shoulderHalf + 0.5,
                   at.shoulderY, at.cx, at.shoulderY + f.build.torso * 0.55, f.look.trim);
      // A shallower triangle in the top's colour cuts the neck opening out of the trim one,
      // leaving a V-shaped band.
      FillTriangle(p, at.cx - at.shoulderHalf * 0.45, at.shoulderY, at.cx + at.shoulderHalf * 0.45,
                   at.shoulderY, at.cx, at.shoulderY + f.build.torso * 0.4, f.look.top);
      FillTriangle(p, at.cx, at.shoulderY + f.build.torso * 0.32, at.cx - 2.5,
                   at.shoulderY + f.build.torso * 0.5, at.cx + 2.5,
                   at.shoulderY + f.build.torso * 0.5, f.look.accent);
      break;
    case Neckwear::Sash:
      DrawSash(p, f, at);
      break;
  }
}

void DrawArm(Picture& p, const Figure& f, double sx, double sy, double hx, double hy, double radius,
             bool leftArm) {
  Rgb sleeve = f.look.top;
  // The coat is painted in the trim colour, so its sleeves match it.
  if (f.look.coat) sleeve = f.look.trim;
  if (f.look.sleeves == 0) {
    StrokeLined(p, sx, sy, hx, hy, radius, f.skin, kInk);
  } else if (f.look.sleeves == 1) {
    StrokeLined(p, sx, sy, hx, hy, radius, f.skin, kInk);
    // A short sleeve covers the first 35% of a bare arm and is 0.6 thicker, so that it wraps the
    // skin. Values other than 0 and 1 give a full-length sleeve.
    double mx = sx + (hx - sx) * 0.35, my = sy + (hy - sy) * 0.35;
    StrokeLined(p, sx, sy, mx, my, radius + 0.6, sleeve, kInk);
  } else {
    StrokeLined(p, sx, sy, hx, hy, radius, sleeve, kInk);
  }
  if (leftArm && f.look.armband) {
    // The armband lies between 22% and 34% of the arm, inside a short sleeve's 35%, and is thicker
    // than the sleeve so it shows on top.
    double bx = sx + (hx - sx) * 0.22, by = sy + (hy - sy) * 0.22;
    StrokeLined(p, bx, by, sx + (hx - sx) * 0.34, sy + (hy - sy) * 0.34, radius + 0.8,
                f.look.accent, kInk);
  }
  if (leftArm && f.look.glove) {
    DrawGlove(p, hx, hy, radius);
    // Leaving here keeps the bare hand below from being painted over the glove.
    return;
  }
  FillEllipseLined(p, hx, hy, radius + 0.7, radius + 0.7, f.skin, kInk);
}

}  // namespace art
