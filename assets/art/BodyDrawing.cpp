#include "BodyDrawing.h"

#include "Shapes.h"

namespace art {
namespace {

constexpr Rgb kGold{250, 204, 60};

}  // namespace

void DrawLegs(Picture& p, const Figure& f, const FigureLayout& at) {
  double legRadius = 1.2 + f.look.stage * 0.25;
  double spread = at.shoulderHalf * 0.45;
  double top = at.waistY + 1;
  double bend = f.pose.crouch * 2.5;
  for (int side = -1; side <= 1; side += 2) {
    double hx = at.cx + side * spread;
    double kneeX = hx + side * bend, kneeY = (top + at.feetY) / 2;
    StrokeLined(p, hx, top, kneeX, kneeY, legRadius, f.skin, kInk);
    StrokeLined(p, kneeX, kneeY, hx, at.feetY - 2, legRadius, f.skin, kInk);
  }
  for (int side = -1; side <= 1; side += 2) {
    double hx = at.cx + side * spread;
    FillEllipseLined(p, hx + side * 0.8, at.feetY - 1.5, legRadius + 1.2, 1.8, f.look.shoes, kInk);
  }
}

void DrawBody(Picture& p, const Figure& f, const FigureLayout& at) {
  double half = at.shoulderHalf;
  Rgb lowerColour =
      f.look.lower == Lower::Dress || f.look.lower == Lower::Gown ? f.look.top : f.look.bottom;
  double lowerBottom = at.waistY + f.build.legs * 0.5 + 2;
  double lowerHalf = half * 1.45;
  if (f.look.lower == Lower::Shorts) {
    lowerBottom = at.waistY + f.build.legs * 0.32 + 2;
    lowerHalf = half * 1.1;
  } else if (f.look.lower == Lower::Gown) {
    lowerBottom = at.feetY - 1.5;
    lowerHalf = half * 1.6;
  }
  FillTrapezoidLined(p, at.waistY - 1, lowerBottom, at.cx, half * 0.95, at.cx, lowerHalf,
                     lowerColour, kInk);
  if (f.look.lower == Lower::Shorts) {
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
  FillTrapezoid(p, at.waistY - 0.5, at.waistY + 1, at.cx, half * 0.92, at.cx, half * 0.92,
                f.look.lower == Lower::Dress || f.look.lower == Lower::Gown
                    ? f.look.trim
                    : Darker(f.look.top, 30));
  if (f.look.coat) {
    double bottom = at.waistY + f.build.legs * 0.55;
    for (int side = -1; side <= 1; side += 2) {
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
      FillEllipseLined(p, at.cx, my, 2.4, 2.4, kGold, kInk);
      p.Set(Round(at.cx - 1), Round(my - 1), Rgb{255, 250, 200});
      break;
    }
    case Neckwear::SailorCollar:
      FillTriangle(p, at.cx - at.shoulderHalf - 0.5, at.shoulderY, at.cx + at.shoulderHalf + 0.5,
                   at.shoulderY, at.cx, at.shoulderY + f.build.torso * 0.55, f.look.trim);
      FillTriangle(p, at.cx - at.shoulderHalf * 0.45, at.shoulderY, at.cx + at.shoulderHalf * 0.45,
                   at.shoulderY, at.cx, at.shoulderY + f.build.torso * 0.4, f.look.top);
      FillTriangle(p, at.cx, at.shoulderY + f.build.torso * 0.32, at.cx - 2.5,
                   at.shoulderY + f.build.torso * 0.5, at.cx + 2.5,
                   at.shoulderY + f.build.torso * 0.5, f.look.accent);
      break;
  }
}

void DrawArm(Picture& p, const Figure& f, double sx, double sy, double hx, double hy,
             double radius) {
  Rgb sleeve = f.look.top;
  if (f.look.coat) sleeve = f.look.trim;
  if (f.look.sleeves == 0) {
    StrokeLined(p, sx, sy, hx, hy, radius, f.skin, kInk);
  } else if (f.look.sleeves == 1) {
    StrokeLined(p, sx, sy, hx, hy, radius, f.skin, kInk);
    double mx = sx + (hx - sx) * 0.35, my = sy + (hy - sy) * 0.35;
    StrokeLined(p, sx, sy, mx, my, radius + 0.6, sleeve, kInk);
  } else {
    StrokeLined(p, sx, sy, hx, hy, radius, sleeve, kInk);
  }
  FillEllipseLined(p, hx, hy, radius + 0.7, radius + 0.7, f.skin, kInk);
}

}  // namespace art
