/*
 * Paints the symbols that go with a pose around the head. DrawEffects tests the pose's flags one
 * by one, so several can be drawn together and later ones land on top. Offsets are mostly the head
 * radius plus a few pixels, so symbols move outwards as the head grows; the night sky is placed
 * from the picture's right edge instead.
 */
#include "FigureEffects.h"

#include <cmath>
#include <numbers>

#include "Effects.h"
#include "Shapes.h"

namespace art {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kWater{120, 190, 250};
constexpr Rgb kHeartPink{255, 96, 150};
constexpr Rgb kSparkleYellow{255, 230, 90};
constexpr Rgb kAngerRed{230, 40, 60};
constexpr Rgb kSteamWhite{240, 240, 248};
constexpr Rgb kMoonYellow{255, 236, 130};
constexpr Rgb kNoteBlue{110, 150, 240};

// A crescent moon over the foot of the futon and stars around it; the
// twinkle lights the other half of the stars.
void DrawNightSky(Picture& p, bool twinkle) {
  int w = p.Width();
  // Rows are fixed and columns count back from the right edge, so the sky ignores where the head
  // is.
  DrawMoon(p, w - 14, 44, 7, kMoonYellow, kInk);
  static const int stars[6][2] = {{-30, 40}, {-6, 60}, {-22, 54}, {-26, 28}, {-12, 30}, {-32, 62}};
  for (int i = 0; i < 6; ++i) {
    // Without twinkle the even stars are big and yellow, the odd ones small and white; twinkle
    // swaps them.
    bool big = (i % 2 == 0) != twinkle;
    DrawSparkle(p, w + stars[i][0], stars[i][1], big ? 2 : 1, big ? kSparkleYellow : kWhite);
  }
}

}  // namespace

void DrawEffects(Picture& p, const Figure& f, double x, double y, double r) {
  std::uint32_t e = f.pose.effects;
  int ix = Round(x), iy = Round(y), ir = Round(r);
  // This depends on the form's temper and needs no effect flag.
  if (f.look.temper == Temper::Dizzy && !f.pose.lying) {
    // Little bubbles of a hiccup.
    FillEllipseLined(p, x - r - 4, y - r * 0.7, 2, 2, Rgb{230, 240, 255}, kInk);
    FillEllipseLined(p, x - r - 8, y - r * 1.1, 1.3, 1.3, Rgb{230, 240, 255}, kInk);
  }
  // Either flag draws the sky; if both are set, the twinkle version wins.
  if (e & (kNightSky | kNightSkyTwinkle)) DrawNightSky(p, (e & kNightSkyTwinkle) != 0);
  if (e & kNote) DrawNote(p, ix - ir - 11, iy - ir + 1, kNoteBlue, kInk);
  if (e & kSmallHeart) DrawHeart(p, x + r + 6, y - r * 0.5, 6, kHeartPink, kInk);
  if (e & kBigHeart) DrawHeart(p, x + r + 10, y - r * 1.05, 10, Rgb{255, 70, 120}, kInk);
  if (e & kSparkles) {
    DrawSparkle(p, ix - ir - 8, iy - ir + 2, 3, kSparkleYellow);
    DrawSparkle(p, ix + ir + 9, iy - ir / 3, 3, kSparkleYellow);
    DrawSparkle(p, ix - ir - 4, iy + ir + 2, 2, Rgb{255, 200, 230});
    DrawSparkle(p, ix + ir + 4, iy + ir + 6, 2, Rgb{200, 230, 255});
  }
  if (e & kShine) {
    DrawSparkle(p, ix + ir + 3, iy - ir - 3, 2, kWhite);
    DrawSparkle(p, ix - ir - 3, iy - ir - 6, 2, kSparkleYellow);
  }
  if (e & kSweat) {
    DrawDrop(p, x + r + 2, y - r * 0.45, 3.5, kWater, kInk);
    DrawDrop(p, x - r - 3, y - r * 0.05, 2.5, kWater, kInk);
  }
  if (e & kSweatAlt) {
    DrawDrop(p, x + r + 3, y - r * 0.1, 3.5, kWater, kInk);
    DrawDrop(p, x - r - 2, y - r * 0.6, 3, kWater, kInk);
    DrawDrop(p, x + r * 0.4, y - r - 4, 2.5, kWater, kInk);
  }
  if (e & kSmallZ) DrawZ(p, ix + ir + 2, iy - ir - 4, 5, Rgb{120, 150, 255}, kInk);
  if (e & kBigZ) {
    DrawZ(p, ix + ir + 3, iy - ir - 10, 8, Rgb{120, 150, 255}, kInk);
    DrawZ(p, ix + ir + 13, iy - ir - 16, 5, Rgb{160, 180, 255}, kInk);
  }
  if (e & kTears) {
    // 0.42 of the radius is also DrawFace's eye offset, so the drop hangs by the left eye.
    DrawDrop(p, x - r * 0.42 - 3, y + r * 0.3, 2.4, kWater, kInk);
  }
  if (e & kExclaim) DrawExclaim(p, ix + ir + 4, iy - ir - 6, 10, Rgb{255, 210, 60}, kInk);
  if (e & kFlowers) {
    DrawFlower(p, x - r - 5, y - r * 0.7, 5, Rgb{255, 170, 200}, Rgb{255, 240, 120});
    DrawFlower(p, x + r + 6, y - r * 0.9, 5, Rgb{255, 210, 120}, Rgb{255, 255, 255});
    DrawFlower(p, x + r + 3, y + r * 0.4, 4, Rgb{200, 180, 255}, Rgb{255, 240, 120});
  }
  if (e & kEffort) {
    for (int side = -1; side <= 1; side += 2) {
      for (int i = 0; i < 3; ++i) {
        // Angles start straight up, as y grows downwards, and fan out to each side by 0.55, 0.85
        // and 1.15 radians, roughly 32, 49 and 66 degrees. Each stroke runs from 3 to 6 pixels
        // outside the head radius.
        double a = -std::numbers::pi / 2 + side * (0.55 + i * 0.3);
        double x0 = x + std::cos(a) * (r + 3), y0 = y + std::sin(a) * (r + 3);
        double x1 = x + std::cos(a) * (r + 6), y1 = y + std::sin(a) * (r + 6);
        DrawLine(p, Round(x0), Round(y0), Round(x1), Round(y1), Rgb{255, 120, 80});
      }
    }
  }
  if (e & kAnger) DrawAngerMark(p, ix + ir - 2, iy - ir + 2, kAngerRed);
  // Any prop suppresses the steam, even when its flag is set.
  if ((e & kSteam) && f.pose.prop == Prop::None) {
    DrawPuff(p, x - r - 3, y - r * 0.8, 5, kSteamWhite, kInk);
    DrawPuff(p, x + r + 4, y - r * 0.9, 4, kSteamWhite, kInk);
  }
}

}  // namespace art
