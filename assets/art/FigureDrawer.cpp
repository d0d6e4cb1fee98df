#include "FigureDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Effects.h"
#include "Shapes.h"

namespace art {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlush{255, 150, 160};
constexpr Rgb kBlushStrong{250, 110, 130};
constexpr Rgb kMouthRed{214, 80, 96};
constexpr Rgb kTongue{250, 130, 150};
constexpr Rgb kWater{120, 190, 250};
constexpr Rgb kGold{250, 204, 60};
constexpr Rgb kHeartPink{255, 96, 150};
constexpr Rgb kSparkleYellow{255, 230, 90};
constexpr Rgb kAngerRed{230, 40, 60};
constexpr Rgb kSteamWhite{240, 240, 248};
constexpr Rgb kBlanket{150, 190, 250};
constexpr Rgb kPillow{250, 250, 240};
constexpr Rgb kGlassFrame{60, 50, 80};
constexpr Rgb kBookCover{90, 150, 210};
constexpr Rgb kPaper{252, 250, 236};
constexpr Rgb kIron{110, 110, 130};
constexpr Rgb kIronLight{170, 170, 190};
constexpr Rgb kCup{255, 255, 255};
constexpr Rgb kDrink{240, 170, 90};

int Round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

Build BuildOfStage(int stage) {
  static const Build builds[6] = {{11, 8, 4, 4.6},   {13, 11, 8, 5.8},  {14, 13, 11, 6.6},
                                  {15, 15, 14, 7.4}, {16, 17, 17, 8.2}, {17, 18, 19, 9.0}};
  return builds[std::clamp(stage, 0, 5)];
}

FigureDrawer::FigureDrawer(const FormLook& look, const Pose& pose)
    : look_(look), pose_(pose), build_(BuildOfStage(look.stage)) {
  skin_ = look.temper == Temper::Dizzy ? Rgb{255, 206, 192} : kSkin;
  skinShade_ = Mix(skin_, Rgb{230, 150, 140}, 90);
}

FigureDrawer::Layout FigureDrawer::Stand(double centreX, double groundY) const {
  Layout at{};
  at.cx = centreX;
  at.r = build_.headRadius;
  at.shoulderHalf = build_.shoulderHalf;
  at.feetY = groundY - pose_.rise;
  double legs = build_.legs * (1.0 - 0.4 * pose_.crouch);
  at.waistY = at.feetY - legs - 2;
  at.shoulderY = at.waistY - build_.torso + pose_.breathe;
  at.headY = at.shoulderY - at.r * 0.82 + pose_.breathe * 0.5;
  at.headX = centreX + pose_.tilt;
  return at;
}

void FigureDrawer::Draw(Picture& p, double centreX, double groundY) {
  Picture figure(p.Width(), p.Height());
  if (pose_.lying) {
    DrawLying(figure, centreX, groundY);
  } else {
    DrawStanding(figure, Stand(centreX, groundY));
  }
  if (look_.temper == Temper::Sulky) figure.Grey(150);
  figure.AddOutline(kInk);
  p.Paste(figure, 0, 0);
}

void FigureDrawer::DrawBust(Picture& p, double centreX, double headY, double headRadius) {
  build_.shoulderHalf *= headRadius / build_.headRadius;
  build_.torso *= headRadius / build_.headRadius;
  build_.headRadius = headRadius;
  Picture figure(p.Width(), p.Height());
  Layout at = Stand(centreX, 0);
  double dy = headY - at.headY;
  at.headY += dy;
  at.shoulderY += dy;
  at.waistY += dy;
  at.feetY += dy;
  DrawStanding(figure, at);
  if (look_.temper == Temper::Sulky) figure.Grey(150);
  figure.AddOutline(kInk);
  p.Paste(figure, 0, 0);
}

void FigureDrawer::DrawStanding(Picture& p, const Layout& at) {
  double r = at.r;
  if (look_.cape) {
    FillTrapezoidLined(p, at.shoulderY, at.waistY + build_.legs * 0.7, at.cx, at.shoulderHalf,
                       at.cx, at.shoulderHalf * 2.0, look_.accent, kInk);
  }
  DrawBackHair(p, at.headX, at.headY, r, at.waistY - at.headY);
  DrawLegs(p, at);
  DrawBody(p, at);
  DrawNeckwear(p, at);
  double armLength = build_.torso * 0.85 + 2;
  double sy = at.shoulderY + 2.5;
  double sxLeft = at.cx - at.shoulderHalf + 1.2, sxRight = at.cx + at.shoulderHalf - 1.2;
  double lx = sxLeft - pose_.left.out * armLength, ly = sy + pose_.left.down * armLength;
  double rx = sxRight + pose_.right.out * armLength, ry = sy + pose_.right.down * armLength;
  double eyeDx = r * 0.42, eyeY = at.headY + r * 0.2;
  if (pose_.rubLeftEye) lx = at.headX - eyeDx, ly = eyeY + 1;
  if (pose_.rubRightEye) rx = at.headX + eyeDx, ry = eyeY + 1;
  if (pose_.handsOnCheeks) {
    lx = at.headX - r * 0.72, ly = at.headY + r * 0.5;
    rx = at.headX + r * 0.72, ry = at.headY + r * 0.5;
  }
  if (pose_.prop == Prop::CupSip) rx = at.headX + r * 0.45, ry = at.headY + r * 0.78;

  // Props held behind the hands (a book, a barbell) go behind the head as well.
  DrawProp(p, at, lx, ly, rx, ry, false);
  DrawHead(p, at.headX, at.headY, r);
  double armRadius = 1.3 + look_.stage * 0.2;
  DrawArm(p, sxLeft, sy, lx, ly, armRadius);
  DrawArm(p, sxRight, sy, rx, ry, armRadius);
  DrawProp(p, at, lx, ly, rx, ry, true);
  DrawEffects(p, at.headX, at.headY, r);
}

void FigureDrawer::DrawLying(Picture& p, double centreX, double groundY) {
  double r = build_.headRadius;
  double torso = build_.torso + 2, legs = build_.legs + 6;
  double total = 2 * r + torso + legs;
  double headX = centreX - total / 2 + r, headY = groundY - r - 1;
  double thick = build_.shoulderHalf * 1.6;
  double bodyLeft = headX + r * 0.6, bodyRight = bodyLeft + torso + 2;
  double bodyTop = groundY - thick + pose_.breathe * -1;
  bool asleep = pose_.eyes == Eyes::Sleeping;

  if (asleep) FillEllipseLined(p, headX, groundY - 2, r * 1.1, 3.5, kPillow, kInk);
  DrawBackHair(p, headX, headY, r, 0);
  // Legs and shoes, straight out to the right.
  double legRight = bodyRight + legs;
  double legRadius = 1.2 + look_.stage * 0.25;
  StrokeLined(p, bodyRight, groundY - legRadius - 1, legRight, groundY - legRadius - 1, legRadius,
              skin_, kInk);
  StrokeLined(p, bodyRight, groundY - legRadius * 3 - 1, legRight - 1, groundY - legRadius * 3 - 2,
              legRadius, skin_, kInk);
  FillEllipseLined(p, legRight + 1, groundY - legRadius - 1.5, 2.2, legRadius + 1, look_.shoes,
                   kInk);
  FillEllipseLined(p, legRight, groundY - legRadius * 3 - 2, 2.2, legRadius + 1, look_.shoes, kInk);
  // Torso and the skirt or shorts.
  Rgb lowerColour =
      look_.lower == Lower::Dress || look_.lower == Lower::Gown ? look_.top : look_.bottom;
  double lowerLength = look_.lower == Lower::Shorts ? legs * 0.35 : legs * 0.55;
  if (look_.lower == Lower::Gown) lowerLength = legs;
  FillRect(p, Round(bodyRight - 2), Round(bodyTop - 2), Round(bodyRight + lowerLength + 1),
           Round(groundY + 1), kInk);
  FillRect(p, Round(bodyRight - 1), Round(bodyTop - 1), Round(bodyRight + lowerLength),
           Round(groundY), lowerColour);
  FillRoundRect(p, Round(bodyLeft - 1), Round(bodyTop - 1), Round(bodyRight + 1),
                Round(groundY + 1), 3, kInk);
  FillRoundRect(p, Round(bodyLeft), Round(bodyTop), Round(bodyRight), Round(groundY), 2, look_.top);
  FillRect(p, Round(bodyLeft + 2), Round(groundY - 2), Round(bodyRight), Round(groundY - 1),
           look_.trim);
  // The near arm lies along her side.
  double armRadius = 1.3 + look_.stage * 0.2;
  StrokeLined(p, bodyLeft + 2, bodyTop + 2, bodyRight + 2, bodyTop + thick * 0.45, armRadius,
              look_.sleeves == 2 ? look_.top : skin_, kInk);
  FillEllipseLined(p, bodyRight + 3, bodyTop + thick * 0.45, armRadius + 0.6, armRadius + 0.6,
                   skin_, kInk);
  if (asleep) {
    FillRoundRect(p, Round(bodyLeft + 1), Round(bodyTop - 4), Round(legRight + 4),
                  Round(groundY + 1), 4, kInk);
    FillRoundRect(p, Round(bodyLeft + 2), Round(bodyTop - 3), Round(legRight + 3), Round(groundY),
                  3, kBlanket);
    for (double x = bodyLeft + 6; x < legRight; x += 7) {
      DrawStar(p, x, bodyTop + 2 + std::fmod(x, 3.0), 2.2, Rgb{255, 250, 200});
    }
    FillRect(p, Round(bodyLeft + 2), Round(bodyTop - 3), Round(legRight + 3), Round(bodyTop - 1),
             Rgb{250, 250, 255});
  }
  DrawHead(p, headX, headY, r);
  // Long hair and tails spread on the floor instead of hanging through it.
  for (int y = static_cast<int>(groundY) + 2; y < p.Height(); ++y) {
    for (int x = 0; x < p.Width(); ++x) p.Clear(x, y);
  }
  DrawEffects(p, headX, headY, r);
}

void FigureDrawer::DrawBackHair(Picture& p, double x, double y, double r, double tailLength) {
  Rgb hair = look_.hair, dark = Darker(look_.hair, 50);
  switch (look_.hairStyle) {
    case HairStyle::Short:
    case HairStyle::Messy:
      FillEllipse(p, x, y + r * 0.05, r + 1.5, r + 1, dark);
      break;
    case HairStyle::Bob:
      FillEllipse(p, x, y + r * 0.15, r + 2, r * 1.02, dark);
      break;
    case HairStyle::Long: {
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
        FillEllipse(p, tx - side * 0.8, y + drop * 0.55, r * 0.14, drop * 0.45, dark);
        FillEllipseLined(p, x + side * (r * 0.85), y - r * 0.2, 2, 2, look_.accent, kInk);
      }
      break;
    }
    case HairStyle::Ponytail: {
      FillEllipse(p, x, y + r * 0.05, r + 1.5, r + 1, dark);
      double length = std::max(r * 1.1, tailLength * 0.6);
      StrokeLined(p, x + r * 0.7, y - r * 0.55, x + r * 1.25, y + length * 0.6, r * 0.33, hair,
                  kInk);
      Stroke(p, x + r * 0.75, y - r * 0.4, x + r * 1.2, y + length * 0.5, r * 0.12, dark);
      FillEllipseLined(p, x + r * 0.72, y - r * 0.62, 2, 2, look_.accent, kInk);
      break;
    }
    case HairStyle::SideTail:
      FillEllipse(p, x, y + r * 0.05, r + 1.5, r + 1, dark);
      StrokeLined(p, x - r * 0.8, y - r * 0.3, x - r * 1.35, y + r * 0.9, r * 0.32, hair, kInk);
      FillEllipseLined(p, x - r * 0.85, y - r * 0.35, 2, 2, look_.accent, kInk);
      break;
    case HairStyle::Bun:
      FillEllipse(p, x, y + r * 0.1, r + 1.5, r * 1.0, dark);
      FillEllipseLined(p, x, y - r - 1.5, r * 0.42, r * 0.38, hair, kInk);
      FillEllipse(p, x - 1, y - r - 2.5, r * 0.15, r * 0.12, Lighter(hair, 80));
      break;
  }
}

void FigureDrawer::DrawHead(Picture& p, double x, double y, double r) {
  FillEllipseLined(p, x, y, r, r * 0.94, skin_, kInk);
  DrawFace(p, x, y, r);
  DrawFrontHair(p, x, y, r);
  DrawHeadwear(p, x, y, r);
}

void FigureDrawer::DrawFace(Picture& p, double x, double y, double r) {
  int eyeW = r >= 14 ? 3 : 2;
  int eyeH = r >= 15 ? 5 : 4;
  int eyeDx = Round(r * 0.42);
  int eyeY = Round(y + r * 0.12);
  int cx = Round(x);
  Eyes eyes = pose_.eyes;
  if (look_.temper == Temper::Sulky && eyes == Eyes::Open) eyes = Eyes::Grumpy;
  if (look_.temper == Temper::Dizzy && (eyes == Eyes::Open || eyes == Eyes::Sparkle)) {
    eyes = Eyes::Swirl;
  }

  int blush = pose_.blush;
  if (look_.temper == Temper::Dizzy) blush = 2;
  if (blush > 0) {
    Rgb c = blush == 2 ? kBlushStrong : kBlush;
    double w = blush == 2 ? 2.6 : 2.0;
    FillEllipse(p, cx - eyeDx - 1, eyeY + eyeH + 1.5, w, 1.3, c);
    FillEllipse(p, cx + eyeDx + 1 + (eyeW - 1), eyeY + eyeH + 1.5, w, 1.3, c);
    if (blush == 2) {
      for (int i = 0; i < 3; ++i) {
        p.Set(cx - eyeDx - 2 + i * 2, eyeY + eyeH + 1, Darker(c, 40));
        p.Set(cx + eyeDx - 1 + eyeW + i * 2 - 2, eyeY + eyeH + 1, Darker(c, 40));
      }
    }
  }
  DrawEye(p, cx - eyeDx - eyeW / 2, eyeY, eyeW, eyeH, eyes, true);
  DrawEye(p, cx + eyeDx - eyeW / 2 + (eyeW > 2 ? 0 : 1), eyeY, eyeW, eyeH, eyes, false);
  if (look_.glasses) {
    for (int side = -1; side <= 1; side += 2) {
      int gx = cx + side * eyeDx - eyeW / 2 - 2, gy = eyeY - 2;
      int gw = eyeW + 4, gh = eyeH + 3;
      for (int i = 0; i < gw; ++i) {
        p.Set(gx + i, gy, kGlassFrame);
        p.Set(gx + i, gy + gh, kGlassFrame);
      }
      for (int j = 0; j <= gh; ++j) {
        p.Set(gx, gy + j, kGlassFrame);
        p.Set(gx + gw - 1, gy + j, kGlassFrame);
      }
      p.Set(gx + 1, gy + 1, kWhite);
    }
    for (int i = cx - eyeDx + eyeW / 2 + 2; i <= cx + eyeDx - eyeW / 2 - 2; ++i) {
      p.Set(i, eyeY - 1, kGlassFrame);
    }
  }
  if (look_.temper == Temper::Sulky) {
    // Brows pulled down towards the middle.
    DrawLine(p, cx - eyeDx - 2, eyeY - 3, cx - eyeDx + 2, eyeY - 2, kInk);
    DrawLine(p, cx + eyeDx + 2, eyeY - 3, cx + eyeDx - 2, eyeY - 2, kInk);
  }
  if (look_.bandage) {
    int bx = cx + eyeDx + 1, by = eyeY + eyeH + 2;
    FillRect(p, bx - 2, by, bx + 3, by + 2, Rgb{250, 230, 200});
    p.Set(bx, by, Rgb{220, 180, 160});
    p.Set(bx, by + 1, Rgb{220, 180, 160});
  }
  DrawMouth(p, cx, Round(y + r * 0.6), r);
}

void FigureDrawer::DrawEye(Picture& p, int x, int y, int w, int h, Eyes eyes, bool leftEye) {
  switch (eyes) {
    case Eyes::Open:
    case Eyes::Sparkle:
    case Eyes::LookDown: {
      int top = eyes == Eyes::LookDown ? y + 1 : y;
      FillRect(p, x, top, x + w, y + h, kEyeDark);
      FillRect(p, x, y + h - 2, x + w, y + h, Mix(kEyeDark, Rgb{200, 120, 90}, 110));
      if (eyes == Eyes::LookDown) {
        FillRect(p, x - 1, top, x + w + 1, top + 1, kInk);
      } else {
        p.Set(x, y, kWhite);
        if (w > 2) p.Set(x, y + 1, kWhite);
      }
      if (eyes == Eyes::Sparkle) p.Set(x + w - 1, y + h - 2, kWhite);
      FillRect(p, x - 1, top - 1, x + w + (leftEye ? 0 : 1), top, kInk);  // lash line
      break;
    }
    case Eyes::Blink:
      FillRect(p, x - 1, y + h - 1, x + w + 1, y + h, kInk);
      break;
    case Eyes::Happy:  // ^
      FillRect(p, x, y + 1, x + w, y + 2, kInk);
      p.Set(x - 1, y + 2, kInk);
      p.Set(x + w, y + 2, kInk);
      break;
    case Eyes::Wink:
      if (leftEye) {
        DrawEye(p, x, y, w, h, Eyes::Open, true);
      } else {
        DrawEye(p, x, y, w, h, Eyes::Tired, false);  // a wink: "<" on the right eye
      }
      break;
    case Eyes::Grumpy:
      FillRect(p, x - 1, y + 1, x + w + 1, y + 2, kInk);
      FillRect(p, x, y + 2, x + w, y + h, kEyeDark);
      DrawLine(p, leftEye ? x - 1 : x + w, y - 2, leftEye ? x + w : x - 1, y - 1, kInk);
      break;
    case Eyes::Tired:  // > <
      if (leftEye) {
        p.Set(x - 1, y, kInk);
        p.Set(x, y + 1, kInk);
        p.Set(x + w - 1, y + 2, kInk);
        p.Set(x, y + 3, kInk);
        p.Set(x - 1, y + 4, kInk);
      } else {
        p.Set(x + w, y, kInk);
        p.Set(x + w - 1, y + 1, kInk);
        p.Set(x, y + 2, kInk);
        p.Set(x + w - 1, y + 3, kInk);
        p.Set(x + w, y + 4, kInk);
      }
      break;
    case Eyes::Swirl:
      StampGrid(p, x - 1, y, {"####.", "#..#.", "#.##.", "#...#", ".###."}, {{'#', kInk}},
                !leftEye);
      break;
    case Eyes::Sleeping:  // a downward arc
      FillRect(p, x, y + h - 1, x + w, y + h, kInk);
      p.Set(x - 1, y + h - 2, kInk);
      p.Set(x + w, y + h - 2, kInk);
      break;
  }
}

void FigureDrawer::DrawMouth(Picture& p, int x, int y, double r) {
  Mouth mouth = pose_.mouth;
  if (look_.temper == Temper::Sulky && (mouth == Mouth::Smile || mouth == Mouth::Grin)) {
    mouth = Mouth::Pout;
  }
  if (look_.temper == Temper::Dizzy && mouth == Mouth::Smile) mouth = Mouth::Wavy;
  int wide = r >= 15 ? 2 : 1;
  switch (mouth) {
    case Mouth::Smile:
      FillRect(p, x - wide, y + 1, x + wide + 1, y + 2, kInk);
      p.Set(x - wide - 1, y, kInk);
      p.Set(x + wide + 1, y, kInk);
      break;
    case Mouth::Grin:
      FillRect(p, x - wide - 1, y, x + wide + 2, y + 1, kInk);
      FillRect(p, x - wide, y + 1, x + wide + 1, y + 3, kMouthRed);
      FillRect(p, x - wide + 1, y + 2, x + wide, y + 3, kTongue);
      p.Set(x - wide - 1, y + 1, kInk);
      p.Set(x + wide + 1, y + 1, kInk);
      FillRect(p, x - wide, y + 3, x + wide + 1, y + 4, kInk);
      break;
    case Mouth::Open:
      FillRect(p, x - 1, y, x + 1, y + 2, kMouthRed);
      FillRect(p, x - 1, y - 1, x + 1, y, kInk);
      FillRect(p, x - 1, y + 2, x + 1, y + 3, kInk);
      p.Set(x - 2, y, kInk);
      p.Set(x - 2, y + 1, kInk);
      p.Set(x + 1, y, kInk);
      p.Set(x + 1, y + 1, kInk);
      break;
    case Mouth::Frown:
      FillRect(p, x - wide, y, x + wide + 1, y + 1, kInk);
      p.Set(x - wide - 1, y + 1, kInk);
      p.Set(x + wide + 1, y + 1, kInk);
      break;
    case Mouth::Flat:
      FillRect(p, x - wide, y + 1, x + wide + 1, y + 2, kInk);
      break;
    case Mouth::Wavy:
      StampGrid(p, x - 3, y, {".#...#", "#.#.#.", "...#.."}, {{'#', kInk}});
      break;
    case Mouth::Yawn:
      FillEllipse(p, x + 0.5, y + 1.5, 2.5, 3, kInk);
      FillEllipse(p, x + 0.5, y + 1.5, 1.5, 2, kMouthRed);
      break;
    case Mouth::Pout:
      StampGrid(p, x - 2, y, {".###.", "#...#"}, {{'#', kInk}});
      break;
    case Mouth::Kiss:
      StampGrid(p, x - 1, y, {"#..", ".#.", "#.."}, {{'#', kInk}});
      break;
    case Mouth::Tongue:
      FillRect(p, x - wide - 1, y, x + wide + 2, y + 1, kInk);
      FillRect(p, x - 1, y + 1, x + 2, y + 3, kTongue);
      p.Set(x + 2, y + 1, kInk);
      p.Set(x - 2, y + 1, kInk);
      break;
  }
}

void FigureDrawer::DrawFrontHair(Picture& p, double x, double y, double r) {
  Rgb hair = look_.hair, light = Lighter(look_.hair, 90), dark = Darker(look_.hair, 40);
  Picture cap(p.Width(), p.Height());
  FillEllipse(cap, x, y - r * 0.02, r + 1.5, r + 0.8, hair);
  double fringe = y - r * 0.2;
  double sideLock = look_.hairStyle == HairStyle::Short ? y + r * 0.2 : y + r * 0.55;
  for (int py = 0; py < cap.Height(); ++py) {
    for (int px = 0; px < cap.Width(); ++px) {
      if (!cap.IsSet(px, py)) continue;
      double across = std::abs(px + 0.5 - x);
      bool side = across > r * 0.74;
      if (py + 0.5 > (side ? sideLock : fringe)) cap.Clear(px, py);
    }
  }
  // Fringe locks hanging onto the forehead.
  const double locks[3] = {-0.5, 0.05, 0.55};
  for (double lock : locks) {
    double lx = x + lock * r;
    FillTriangle(cap, lx - r * 0.28, fringe - 1, lx + r * 0.28, fringe - 1, lx - r * 0.05,
                 fringe + r * 0.28, hair);
  }
  if (look_.hairStyle == HairStyle::Messy) {
    for (int i = 0; i < 4; ++i) {
      double a = -2.6 + i * 0.55;
      double bx = x + std::cos(a) * r, by = y + std::sin(a) * r;
      FillTriangle(cap, bx - 2, by + 1, bx + 2, by + 1, bx + std::cos(a) * 5, by + std::sin(a) * 5,
                   hair);
    }
  } else {
    // The one lock that always sticks up.
    FillTriangle(cap, x - 1, y - r - 0.5, x + 2, y - r - 0.5, x + 3, y - r - 4, hair);
  }
  cap.AddOutline(kInk);
  p.Paste(cap, 0, 0);
  // Shine on the crown and a shade under the fringe.
  for (int i = 0; i < 4; ++i)
    p.Set(Round(x - r * 0.5 + i), Round(y - r * 0.72 - (i == 1 || i == 2)), light);
  DrawLine(p, Round(x - r * 0.3), Round(y - r * 0.45), Round(x - r * 0.15), Round(y - r * 0.55),
           dark);
}

void FigureDrawer::DrawHeadwear(Picture& p, double x, double y, double r) {
  Rgb a = look_.accent;
  switch (look_.headwear) {
    case Headwear::None:
      break;
    case Headwear::Bow: {
      double bx = x + r * 0.55, by = y - r * 0.8;
      FillTriangle(p, bx, by, bx - 6, by - 4, bx - 6, by + 4, kInk);
      FillTriangle(p, bx, by, bx + 6, by - 4, bx + 6, by + 4, kInk);
      FillTriangle(p, bx, by, bx - 5, by - 3, bx - 5, by + 3, a);
      FillTriangle(p, bx, by, bx + 5, by - 3, bx + 5, by + 3, a);
      FillEllipseLined(p, bx, by, 1.5, 1.5, Lighter(a, 60), kInk);
      break;
    }
    case Headwear::Headband:
    case Headwear::Sweatband: {
      bool sweat = look_.headwear == Headwear::Sweatband;
      double bandY = sweat ? y - r * 0.28 : y - r * 0.62;
      Picture band(p.Width(), p.Height());
      FillEllipse(band, x, y, r + 2.2, r + 1.6, sweat ? kWhite : a);
      for (int py = 0; py < band.Height(); ++py) {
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
      FillTrapezoidLined(p, top - 4, top - 1, x, r * 0.95, x, r * 1.05, a, kInk);
      Stroke(p, x + r * 0.9, top - 2, x + r * 1.1, top + 6, 0.5, kGold);
      FillEllipse(p, x + r * 1.1, top + 7, 1.2, 1.5, kGold);
      break;
    }
    case Headwear::Tiara: {
      double top = y - r * 0.85;
      for (int i = -2; i <= 2; ++i) {
        double tx = x + i * r * 0.22;
        double h = i == 0 ? 5 : (std::abs(i) == 1 ? 3.5 : 2.5);
        FillTriangle(p, tx - 2, top + 1, tx + 2, top + 1, tx, top - h, a);
      }
      FillRect(p, Round(x - r * 0.5), Round(top), Round(x + r * 0.5), Round(top + 1.5), a);
      p.Set(Round(x), Round(top - 2), Rgb{120, 220, 255});
      break;
    }
    case Headwear::Crown: {
      Picture crown(p.Width(), p.Height());
      double base = y - r * 0.85, left = x - r * 0.55, right = x + r * 0.55;
      FillRect(crown, Round(left), Round(base - 3), Round(right), Round(base + 1), kGold);
      for (int i = 0; i < 3; ++i) {
        double tx = left + (right - left) * (0.5 * i);
        FillTriangle(crown, tx - 3, base - 2, tx + 3, base - 2, tx, base - 8, kGold);
        FillEllipse(crown, tx, base - 8, 1.2, 1.2, Rgb{255, 120, 170});
      }
      crown.Set(Round(x), Round(base - 1), Rgb{255, 80, 120});
      crown.Set(Round(left + 2), Round(base - 1), Rgb{120, 200, 255});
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
          double angle = std::numbers::pi * (1.05 + 0.15 * i);
          double lx = x + side * std::cos(angle) * -(r + 0.5), ly = y + std::sin(angle) * (r + 0.5);
          FillEllipseLined(p, lx, ly, 1.6, 1.1, Rgb{120, 200, 90}, kInk);
        }
      }
      FillEllipseLined(p, x, y - r - 0.5, 1.8, 1.8, kGold, kInk);
      break;
  }
}

void FigureDrawer::DrawLegs(Picture& p, const Layout& at) {
  double legRadius = 1.2 + look_.stage * 0.25;
  double spread = at.shoulderHalf * 0.45;
  double top = at.waistY + 1;
  double bend = pose_.crouch * 2.5;
  for (int side = -1; side <= 1; side += 2) {
    double hx = at.cx + side * spread;
    double kneeX = hx + side * bend, kneeY = (top + at.feetY) / 2;
    StrokeLined(p, hx, top, kneeX, kneeY, legRadius, skin_, kInk);
    StrokeLined(p, kneeX, kneeY, hx, at.feetY - 2, legRadius, skin_, kInk);
  }
  for (int side = -1; side <= 1; side += 2) {
    double hx = at.cx + side * spread;
    FillEllipseLined(p, hx + side * 0.8, at.feetY - 1.5, legRadius + 1.2, 1.8, look_.shoes, kInk);
  }
}

void FigureDrawer::DrawBody(Picture& p, const Layout& at) {
  double half = at.shoulderHalf;
  Rgb lowerColour =
      look_.lower == Lower::Dress || look_.lower == Lower::Gown ? look_.top : look_.bottom;
  double lowerBottom = at.waistY + build_.legs * 0.5 + 2;
  double lowerHalf = half * 1.45;
  if (look_.lower == Lower::Shorts) {
    lowerBottom = at.waistY + build_.legs * 0.32 + 2;
    lowerHalf = half * 1.1;
  } else if (look_.lower == Lower::Gown) {
    lowerBottom = at.feetY - 1.5;
    lowerHalf = half * 1.6;
  }
  FillTrapezoidLined(p, at.waistY - 1, lowerBottom, at.cx, half * 0.95, at.cx, lowerHalf,
                     lowerColour, kInk);
  if (look_.lower == Lower::Shorts) {
    FillRect(p, static_cast<int>(at.cx), static_cast<int>(at.waistY + 2),
             static_cast<int>(at.cx) + 1, static_cast<int>(lowerBottom), kInk);
  } else {
    // Pleats, and a hem in trim colour.
    for (int i = -1; i <= 1; i += 2) {
      DrawLine(p, Round(at.cx + i * half * 0.4), Round(at.waistY + 2),
               Round(at.cx + i * lowerHalf * 0.5), Round(lowerBottom - 1), Darker(lowerColour, 30));
    }
    FillTrapezoid(p, lowerBottom - 1.5, lowerBottom, at.cx, lowerHalf - 0.5, at.cx, lowerHalf,
                  look_.trim);
  }
  // The top: a trapezoid from the shoulders to the waist.
  FillTrapezoidLined(p, at.shoulderY, at.waistY + 1, at.cx, half, at.cx, half * 0.92, look_.top,
                     kInk);
  FillTrapezoid(p, at.waistY - 0.5, at.waistY + 1, at.cx, half * 0.92, at.cx, half * 0.92,
                look_.lower == Lower::Dress || look_.lower == Lower::Gown ? look_.trim
                                                                          : Darker(look_.top, 30));
  if (look_.coat) {
    double bottom = at.waistY + build_.legs * 0.55;
    for (int side = -1; side <= 1; side += 2) {
      double inner = at.cx + side * half * 0.35, outer = at.cx + side * (half + 0.5);
      double outerLow = at.cx + side * (half * 1.3);
      FillTriangle(p, inner, at.shoulderY, outer, at.shoulderY, outerLow, bottom, kInk);
      FillTriangle(p, inner, at.shoulderY, outerLow, bottom, inner + side * 1.5, bottom, kInk);
      FillTriangle(p, inner + side * 1, at.shoulderY + 1, outer - side * 0.5, at.shoulderY + 1,
                   outerLow - side * 1, bottom - 1, look_.trim);
      FillTriangle(p, inner + side * 1, at.shoulderY + 1, outerLow - side * 1, bottom - 1,
                   inner + side * 2.2, bottom - 1, look_.trim);
    }
  }
  // Collar line at the neck.
  FillRect(p, Round(at.cx - 2), Round(at.shoulderY), Round(at.cx + 2), Round(at.shoulderY + 1),
           look_.trim);
}

void FigureDrawer::DrawNeckwear(Picture& p, const Layout& at) {
  double neckY = at.shoulderY + 1;
  switch (look_.neckwear) {
    case Neckwear::None:
      break;
    case Neckwear::Ribbon:
      FillTriangle(p, at.cx, neckY + 1, at.cx - 4, neckY - 1.5, at.cx - 4, neckY + 3.5, kInk);
      FillTriangle(p, at.cx, neckY + 1, at.cx + 4, neckY - 1.5, at.cx + 4, neckY + 3.5, kInk);
      FillTriangle(p, at.cx, neckY + 1, at.cx - 3, neckY - 0.5, at.cx - 3, neckY + 2.5,
                   look_.accent);
      FillTriangle(p, at.cx, neckY + 1, at.cx + 3, neckY - 0.5, at.cx + 3, neckY + 2.5,
                   look_.accent);
      FillRect(p, Round(at.cx - 1), Round(neckY), Round(at.cx + 1), Round(neckY + 2),
               Darker(look_.accent, 40));
      break;
    case Neckwear::Tie:
      FillTrapezoidLined(p, neckY, neckY + build_.torso * 0.6, at.cx, 0.8, at.cx, 1.8, look_.accent,
                         kInk);
      break;
    case Neckwear::Medal: {
      double my = neckY + build_.torso * 0.55;
      DrawLine(p, Round(at.cx - at.shoulderHalf * 0.6), Round(neckY), Round(at.cx), Round(my - 2),
               look_.accent == Rgb{250, 250, 252} ? Rgb{60, 110, 220} : Rgb{60, 110, 220});
      DrawLine(p, Round(at.cx + at.shoulderHalf * 0.6), Round(neckY), Round(at.cx), Round(my - 2),
               Rgb{230, 60, 70});
      FillEllipseLined(p, at.cx, my, 2.4, 2.4, kGold, kInk);
      p.Set(Round(at.cx - 1), Round(my - 1), Rgb{255, 250, 200});
      break;
    }
    case Neckwear::SailorCollar:
      FillTriangle(p, at.cx - at.shoulderHalf - 0.5, at.shoulderY, at.cx + at.shoulderHalf + 0.5,
                   at.shoulderY, at.cx, at.shoulderY + build_.torso * 0.55, look_.trim);
      FillTriangle(p, at.cx - at.shoulderHalf * 0.45, at.shoulderY, at.cx + at.shoulderHalf * 0.45,
                   at.shoulderY, at.cx, at.shoulderY + build_.torso * 0.4, look_.top);
      FillTriangle(p, at.cx, at.shoulderY + build_.torso * 0.32, at.cx - 2.5,
                   at.shoulderY + build_.torso * 0.5, at.cx + 2.5,
                   at.shoulderY + build_.torso * 0.5, look_.accent);
      break;
  }
}

void FigureDrawer::DrawArm(Picture& p, double sx, double sy, double hx, double hy, double radius) {
  Rgb sleeve = look_.top;
  if (look_.coat) sleeve = look_.trim;
  if (look_.sleeves == 0) {
    StrokeLined(p, sx, sy, hx, hy, radius, skin_, kInk);
  } else if (look_.sleeves == 1) {
    StrokeLined(p, sx, sy, hx, hy, radius, skin_, kInk);
    double mx = sx + (hx - sx) * 0.35, my = sy + (hy - sy) * 0.35;
    StrokeLined(p, sx, sy, mx, my, radius + 0.6, sleeve, kInk);
  } else {
    StrokeLined(p, sx, sy, hx, hy, radius, sleeve, kInk);
  }
  FillEllipseLined(p, hx, hy, radius + 0.7, radius + 0.7, skin_, kInk);
}

void FigureDrawer::DrawProp(Picture& p, const Layout& at, double lx, double ly, double rx,
                            double ry, bool inFront) {
  double r = at.r;
  switch (pose_.prop) {
    case Prop::None:
      break;
    case Prop::BookOpen:
    case Prop::BookTurn: {
      if (inFront) {
        if (pose_.prop == Prop::BookTurn) {
          FillTriangle(p, at.cx, ly - r * 0.55, at.cx + r * 0.5, ly - r * 0.85, at.cx + r * 0.55,
                       ly - r * 0.1, kInk);
          FillTriangle(p, at.cx + 0.5, ly - r * 0.5, at.cx + r * 0.45, ly - r * 0.75,
                       at.cx + r * 0.48, ly - r * 0.15, kPaper);
        }
        break;
      }
      double half = r * 0.75, top = ly - r * 0.6, bottom = ly + r * 0.25;
      FillRoundRect(p, Round(at.cx - half - 2), Round(top - 1), Round(at.cx + half + 2),
                    Round(bottom + 2), 1, kInk);
      FillRect(p, Round(at.cx - half - 1), Round(top), Round(at.cx + half + 1), Round(bottom + 1),
               kBookCover);
      FillRect(p, Round(at.cx - half), Round(top), Round(at.cx - 0.5), Round(bottom), kPaper);
      FillRect(p, Round(at.cx + 0.5), Round(top), Round(at.cx + half), Round(bottom), kPaper);
      for (double ty = top + 2; ty < bottom - 1; ty += 2) {
        DrawLine(p, Round(at.cx - half + 1), Round(ty), Round(at.cx - 2), Round(ty),
                 Rgb{180, 190, 210});
        DrawLine(p, Round(at.cx + 2), Round(ty), Round(at.cx + half - 1), Round(ty),
                 Rgb{180, 190, 210});
      }
      FillRect(p, Round(at.cx - 0.5), Round(top), Round(at.cx + 0.5), Round(bottom + 1), kInk);
      break;
    }
    case Prop::CupHeld:
    case Prop::CupSip: {
      if (!inFront) break;
      double cx = rx + (pose_.prop == Prop::CupSip ? 1.5 : -0.5), top = ry - 5;
      Picture cup(p.Width(), p.Height());
      FillRect(cup, Round(cx - 3), Round(top), Round(cx + 3), Round(top + 7), kCup);
      FillRect(cup, Round(cx - 3), Round(top), Round(cx + 3), Round(top + 2), kDrink);
      FillRect(cup, Round(cx - 2), Round(top + 3), Round(cx + 2), Round(top + 5), kHeartPink);
      cup.Set(Round(cx + 3), Round(top + 2), kCup);
      cup.Set(Round(cx + 4), Round(top + 3), kCup);
      cup.Set(Round(cx + 4), Round(top + 4), kCup);
      cup.Set(Round(cx + 3), Round(top + 5), kCup);
      cup.AddOutline(kInk);
      p.Paste(cup, 0, 0);
      if (pose_.effects & kSteam) {
        for (int i = 0; i < 2; ++i) {
          int sx = Round(cx - 1 + i * 2), sy = Round(top - 3);
          StampGrid(p, sx, sy - 4, {"#.", ".#", "#.", ".#"}, {{'#', kSteamWhite}});
        }
      }
      break;
    }
    case Prop::DumbbellDown:
    case Prop::DumbbellCurl: {
      if (!inFront) break;
      double half = 4 + look_.stage * 0.5;
      Picture bell(p.Width(), p.Height());
      FillRect(bell, Round(rx - half), Round(ry - 0.5), Round(rx + half), Round(ry + 1), kIron);
      FillRoundRect(bell, Round(rx - half - 2), Round(ry - 3), Round(rx - half + 1), Round(ry + 4),
                    1, kIron);
      FillRoundRect(bell, Round(rx + half - 1), Round(ry - 3), Round(rx + half + 2), Round(ry + 4),
                    1, kIron);
      bell.Set(Round(rx - half - 1), Round(ry - 2), kIronLight);
      bell.Set(Round(rx + half), Round(ry - 2), kIronLight);
      bell.AddOutline(kInk);
      p.Paste(bell, 0, 0);
      FillEllipseLined(p, rx, ry, 1.9, 1.9, skin_, kInk);
      break;
    }
    case Prop::DumbbellsUp: {
      if (inFront) {
        FillEllipseLined(p, lx, ly, 1.9, 1.9, skin_, kInk);
        FillEllipseLined(p, rx, ry, 1.9, 1.9, skin_, kInk);
        break;
      }
      Picture bar(p.Width(), p.Height());
      double y = std::min(ly, ry);
      FillRect(bar, Round(lx - 5), Round(y - 0.5), Round(rx + 5), Round(y + 1), kIron);
      for (double end : {lx - 6, rx + 5}) {
        FillRoundRect(bar, Round(end - 1), Round(y - 4), Round(end + 3), Round(y + 5), 1, kIron);
        bar.Set(Round(end), Round(y - 3), kIronLight);
      }
      bar.AddOutline(kInk);
      p.Paste(bar, 0, 0);
      break;
    }
  }
}

void FigureDrawer::DrawEffects(Picture& p, double x, double y, double r) {
  std::uint32_t e = pose_.effects;
  int ix = Round(x), iy = Round(y), ir = Round(r);
  if (look_.temper == Temper::Dizzy && !pose_.lying) {
    // Little bubbles of a hiccup.
    FillEllipseLined(p, x - r - 4, y - r * 0.7, 2, 2, Rgb{230, 240, 255}, kInk);
    FillEllipseLined(p, x - r - 8, y - r * 1.1, 1.3, 1.3, Rgb{230, 240, 255}, kInk);
  }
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
        double a = -std::numbers::pi / 2 + side * (0.55 + i * 0.3);
        double x0 = x + std::cos(a) * (r + 3), y0 = y + std::sin(a) * (r + 3);
        double x1 = x + std::cos(a) * (r + 6), y1 = y + std::sin(a) * (r + 6);
        DrawLine(p, Round(x0), Round(y0), Round(x1), Round(y1), Rgb{255, 120, 80});
      }
    }
  }
  if (e & kAnger) DrawAngerMark(p, ix + ir - 2, iy - ir + 2, kAngerRed);
  if ((e & kSteam) && pose_.prop == Prop::None) {
    DrawPuff(p, x - r - 3, y - r * 0.8, 5, kSteamWhite, kInk);
    DrawPuff(p, x + r + 4, y - r * 0.9, 4, kSteamWhite, kInk);
  }
}

}  // namespace art
