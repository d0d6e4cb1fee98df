/*
 * Draws the one piece of headwear chosen by f.look.headwear, placed relative to the head centre
 * and radius and mostly tinted with the accent colour. Simple shapes go straight onto the picture.
 * Pieces that must be trimmed, or outlined as one shape, are built on a layer of their own,
 * because trimming or outlining the picture itself would also affect the figure already there.
 * Four styles are passed on to the hat functions.
 */
#include "HeadwearDrawing.h"

#include <cmath>
#include <numbers>

#include "Effects.h"
#include "HatDrawing.h"
#include "Shapes.h"

namespace art {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGold{250, 204, 60};

}  // namespace

// Expects the hair to be on the picture already, since nearly every piece overlaps it.
// Headwear::None leaves the picture as it is.
void DrawHeadwear(Picture& p, const Figure& f, double x, double y, double r) {
  Rgb a = f.look.accent;
  switch (f.look.headwear) {
    case Headwear::None:
      break;
    case Headwear::Bow: {
      double bx = x + r * 0.55, by = y - r * 0.8;
      // The ink triangles are one pixel larger than the accent ones that follow, and what stays
      // visible of them is the bow's outline.
      FillTriangle(p, bx, by, bx - 6, by - 4, bx - 6, by + 4, kInk);
      FillTriangle(p, bx, by, bx + 6, by - 4, bx + 6, by + 4, kInk);
      FillTriangle(p, bx, by, bx - 5, by - 3, bx - 5, by + 3, a);
      FillTriangle(p, bx, by, bx + 5, by - 3, bx + 5, by + 3, a);
      FillEllipseLined(p, bx, by, 1.5, 1.5, Lighter(a, 60), kInk);
      break;
    }
    case Headwear::Headband:
    case Headwear::Sweatband: {
      bool sweat = f.look.headwear == Headwear::Sweatband;
      double bandY = sweat ? y - r * 0.28 : y - r * 0.62;
      Picture band(p.Width(), p.Height());
      // Slightly wider than the front hair's cap, whose radii are r + 1.5 and r + 0.8, so the band
      // shows beyond the hair at both sides.
      FillEllipse(band, x, y, r + 2.2, r + 1.6, sweat ? kWhite : a);
      for (int py = 0; py < band.Height(); ++py) {
        // Tests pixel centres. With bandY at 30 the sweatband keeps rows 27 to 30 and the headband
        // rows 28 to 30.
        if (py + 0.5 < bandY - (sweat ? 2.5 : 1.5) || py + 0.5 > bandY + (sweat ? 1 : 0.6)) {
          for (int px = 0; px < band.Width(); ++px) band.Clear(px, py);
        }
      }
      if (sweat) FillRect(band, Round(x - 1), Round(bandY - 2), Round(x + 2), Round(bandY), a);
      band.AddOutline(kInk);
      p.Paste(band, 0, 0);
      break;
    }
    case Headwear::Cap: {
      Picture hat(p.Width(), p.Height());
      FillEllipse(hat, x, y - r * 0.35, r + 1, r * 0.75, a);
      // Clears the ellipse from here down to leave the crown. The peak is added afterwards, as
      // part of it lies in the cleared rows.
      for (int py = Round(y - r * 0.3); py < hat.Height(); ++py) {
        for (int px = 0; px < hat.Width(); ++px) hat.Clear(px, py);
      }
      FillRoundRect(hat, Round(x - r * 0.2), Round(y - r * 0.42), Round(x + r * 1.35),
                    Round(y - r * 0.22), 1, Darker(a, 30));
      hat.Set(Round(x), Round(y - r * 1.08), kWhite);
      hat.AddOutline(kInk);
      p.Paste(hat, 0, 0);
      break;
    }
    case Headwear::Beret:
      FillEllipseLined(p, x - r * 0.2, y - r * 0.85, r * 0.85, r * 0.35, a, kInk);
      FillRect(p, Round(x - r * 0.2), Round(y - r * 1.3), Round(x - r * 0.2 + 2),
               Round(y - r * 1.15), a);
      break;
    case Headwear::Mortarboard: {
      double top = y - r - 1;
      FillTrapezoidLined(p, top - 1, top + 3, x, r * 0.55, x, r * 0.6, Darker(a, 40), kInk);
      // The board comes after the cap part, which starts at the row where the board ends, and the
      // tassel hangs over both.
      FillTrapezoidLined(p, top - 4, top - 1, x, r * 0.95, x, r * 1.05, a, kInk);
      Stroke(p, x + r * 0.9, top - 2, x + r * 1.1, top + 6, 0.5, kGold);
      FillEllipse(p, x + r * 1.1, top + 7, 1.2, 1.5, kGold);
      break;
    }
    case Headwear::Tiara: {
      double top = y - r * 0.85;
      for (int i = -2; i <= 2; ++i) {
        double tx = x + i * r * 0.22;
        // Points get lower towards the sides: 2.5, 3.5, 5, 3.5 and 2.5 pixels above top. The band
        // drawn after them hides their bases.
        double h = i == 0 ? 5 : (std::abs(i) == 1 ? 3.5 : 2.5);
        FillTriangle(p, tx - 2, top + 1, tx + 2, top + 1, tx, top - h, kGold);
      }
      FillRect(p, Round(x - r * 0.5), Round(top), Round(x + r * 0.5), Round(top + 1.5), kGold);
      p.Set(Round(x), Round(top - 2), Rgb{120, 220, 255});
      break;
    }
    case Headwear::Crown: {
      Picture crown(p.Width(), p.Height());
      double base = y - r * 0.85, left = x - r * 0.55, right = x + r * 0.55;
      FillRect(crown, Round(left), Round(base - 3), Round(right), Round(base + 1), kGold);
      for (int i = 0; i < 3; ++i) {
        // The factors 0, 0.5 and 1 put the three points at the left edge, the centre and the right
        // edge.
        double tx = left + (right - left) * (0.5 * i);
        FillTriangle(crown, tx - 3, base - 2, tx + 3, base - 2, tx, base - 8, kGold);
        FillEllipse(crown, tx, base - 8, 1.2, 1.2, Rgb{255, 120, 170});
      }
      crown.Set(Round(x), Round(base - 1), Rgb{255, 80, 120});
      crown.Set(Round(left + 2), Round(base - 1), Rgb{120, 200, 255});
      // The right edge is exclusive, so right - 3 is the third column from the end and mirrors
      // left + 2.
      crown.Set(Round(right - 3), Round(base - 1), Rgb{120, 200, 255});
      crown.AddOutline(kInk);
      p.Paste(crown, 0, 0);
      break;
    }
    case Headwear::StarClip: {
      Picture star(p.Width(), p.Height());
      DrawStar(star, x - r * 0.7, y - r * 0.55, 3.6, a);
      star.AddOutline(kInk);
      p.Paste(star, 0, 0);
      break;
    }
    case Headwear::Flower:
      FillEllipse(p, x + r * 0.75, y - r * 0.55, 4.5, 4.5, kInk);
      DrawFlower(p, x + r * 0.75, y - r * 0.55, 6, a, Rgb{255, 240, 120});
      break;
    case Headwear::Laurel:
      for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 4; ++i) {
          // The angles are 189, 216, 243 and 270 degrees, from beside the head up to its top. The
          // minus sign below turns the negative cosine round, so side 1 is the right.
          double angle = std::numbers::pi * (1.05 + 0.15 * i);
          double lx = x + side * std::cos(angle) * -(r + 0.5), ly = y + std::sin(angle) * (r + 0.5);
          FillEllipseLined(p, lx, ly, 1.6, 1.1, Rgb{120, 200, 90}, kInk);
        }
      }
      // Both sides end in a leaf at this same point, and the gold berry covers them.
      FillEllipseLined(p, x, y - r - 0.5, 1.8, 1.8, kGold, kInk);
      break;
    case Headwear::SchoolHat:
      DrawSchoolHat(p, a, x, y, r);
      break;
    case Headwear::BallCap:
      DrawBallCap(p, a, x, y, r);
      break;
    case Headwear::Goggles:
      DrawGoggles(p, a, x, y, r);
      break;
    case Headwear::Hachimaki:
      DrawHachimaki(p, a, x, y, r);
      break;
  }
}

}  // namespace art
