/*
 * Paints the lying figure in layers from back to front, so the order of the calls decides what
 * hides what: back hair and legs first, then clothes and arm, then the head, with the effects
 * last. All positions come from centreX, groundY and the build's measures, with the head at the
 * left end. Eyes::Sleeping is the only switch between the two looks; it adds the pillow and the
 * blanket.
 */
#include "LyingFigure.h"

#include <cmath>

#include "Effects.h"
#include "FigureEffects.h"
#include "HairDrawing.h"
#include "HeadDrawing.h"
#include "Shapes.h"

namespace art {
namespace {

constexpr Rgb kBlanket{150, 190, 250};
constexpr Rgb kPillow{250, 250, 240};

}  // namespace

void DrawLying(Picture& p, const Figure& f, double centreX, double groundY) {
  double r = f.build.headRadius;
  double torso = f.build.torso + 2, legs = f.build.legs + 6;
  double total = 2 * r + torso + legs;
  // Centres head, torso and legs together on centreX. With a head radius of 10, torso 14 and legs
  // 20 the total is 54, so a centreX of 50 puts the head's centre at 33.
  double headX = centreX - total / 2 + r, headY = groundY - r - 1;
  double thick = f.build.shoulderHalf * 1.6;
  double bodyLeft = headX + r * 0.6, bodyRight = bodyLeft + torso + 2;
  // Rows count downward, so breathe lifts the top edge while the bottom stays on the ground: the
  // body swells instead of moving.
  double bodyTop = groundY - thick + f.pose.breathe * -1;
  bool asleep = f.pose.eyes == Eyes::Sleeping;

  if (asleep) FillEllipseLined(p, headX, groundY - 2, r * 1.1, 3.5, kPillow, kInk);
  DrawBackHair(p, f, headX, headY, r, 0);
  // Legs and shoes, straight out to the right.
  double legRight = bodyRight + legs;
  double legRadius = 1.2 + f.look.stage * 0.25;
  // The two legs lie two radii apart, one resting on the other; the extra pixel leaves room for
  // the ink line above groundY.
  StrokeLined(p, bodyRight, groundY - legRadius - 1, legRight, groundY - legRadius - 1, legRadius,
              f.skin, kInk);
  StrokeLined(p, bodyRight, groundY - legRadius * 3 - 1, legRight - 1, groundY - legRadius * 3 - 2,
              legRadius, f.skin, kInk);
  FillEllipseLined(p, legRight + 1, groundY - legRadius - 1.5, 2.2, legRadius + 1, f.look.shoes,
                   kInk);
  FillEllipseLined(p, legRight, groundY - legRadius * 3 - 2, 2.2, legRadius + 1, f.look.shoes,
                   kInk);
  // Torso and the skirt or shorts.
  Rgb lowerColour =
      f.look.lower == Lower::Dress || f.look.lower == Lower::Gown ? f.look.top : f.look.bottom;
  double lowerLength = f.look.lower == Lower::Shorts ? legs * 0.35 : legs * 0.55;
  if (f.look.lower == Lower::Knickers) lowerLength = legs * 0.6;
  if (f.look.lower == Lower::Gown) lowerLength = legs;
  // The ink rectangle reaches one pixel further on each side than the coloured one painted over
  // it, which leaves the outline.
  FillRect(p, Round(bodyRight - 2), Round(bodyTop - 2), Round(bodyRight + lowerLength + 1),
           Round(groundY + 1), kInk);
  FillRect(p, Round(bodyRight - 1), Round(bodyTop - 1), Round(bodyRight + lowerLength),
           Round(groundY), lowerColour);
  FillRoundRect(p, Round(bodyLeft - 1), Round(bodyTop - 1), Round(bodyRight + 1),
                Round(groundY + 1), 3, kInk);
  FillRoundRect(p, Round(bodyLeft), Round(bodyTop), Round(bodyRight), Round(groundY), 2,
                f.look.top);
  FillRect(p, Round(bodyLeft + 2), Round(groundY - 2), Round(bodyRight), Round(groundY - 1),
           f.look.trim);
  // The near arm lies along her side.
  double armRadius = 1.3 + f.look.stage * 0.2;
  StrokeLined(p, bodyLeft + 2, bodyTop + 2, bodyRight + 2, bodyTop + thick * 0.45, armRadius,
              f.look.sleeves == 2 ? f.look.top : f.skin, kInk);
  FillEllipseLined(p, bodyRight + 3, bodyTop + thick * 0.45, armRadius + 0.6, armRadius + 0.6,
                   f.skin, kInk);
  // Comes after the arm and shoes, which it covers, and before the head, which must stay visible.
  if (asleep) {
    FillRoundRect(p, Round(bodyLeft + 1), Round(bodyTop - 4), Round(legRight + 4),
                  Round(groundY + 1), 4, kInk);
    FillRoundRect(p, Round(bodyLeft + 2), Round(bodyTop - 3), Round(legRight + 3), Round(groundY),
                  3, kBlanket);
    // The remainder by 3 staggers the stars without randomness: at x 30, 37 and 44 they sit 0, 1
    // and 2 pixels lower.
    for (double x = bodyLeft + 6; x < legRight; x += 7) {
      DrawStar(p, x, bodyTop + 2 + std::fmod(x, 3.0), 2.2, Rgb{255, 250, 200});
    }
    FillRect(p, Round(bodyLeft + 2), Round(bodyTop - 3), Round(legRight + 3), Round(bodyTop - 1),
             Rgb{250, 250, 255});
  }
  DrawHead(p, f, headX, headY, r);
  // Long hair and tails spread on the floor instead of hanging through it.
  for (int y = static_cast<int>(groundY) + 2; y < p.Height(); ++y) {
    for (int x = 0; x < p.Width(); ++x) p.Clear(x, y);
  }
  // Drawn after the rows below the ground are cleared, so no effect is cut off there.
  DrawEffects(p, f, headX, headY, r);
}

}  // namespace art
