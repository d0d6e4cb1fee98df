/*
 * Draws a face straight onto the picture in whole pixels, sized by the head radius. DrawFace first
 * lets the form's temper replace some of the pose's eyes and its blush, then paints cheeks, eyes,
 * glasses, brows, plaster and mouth in that order, so later strokes cover earlier ones. The eyes
 * go through DrawEye, which takes a top-left corner, and the mouth through DrawMouth, which takes
 * a centre column and makes its own temper changes. Rectangles are given with exclusive right and
 * bottom edges.
 */
#include "FaceDrawing.h"

#include "Shapes.h"

namespace art {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlush{255, 150, 160};
constexpr Rgb kBlushStrong{250, 110, 130};
constexpr Rgb kMouthRed{214, 80, 96};
constexpr Rgb kTongue{250, 130, 150};
constexpr Rgb kGlassFrame{60, 50, 80};

// x and y are the eye's top-left pixel; lids and lashes may spill past the w by h box, so
// neighbours need a margin.
void DrawEye(Picture& p, int x, int y, int w, int h, Eyes eyes, bool leftEye) {
  switch (eyes) {
    case Eyes::Open:
    case Eyes::Sparkle:
    case Eyes::LookDown: {
      int top = eyes == Eyes::LookDown ? y + 1 : y;
      FillRect(p, x, top, x + w, y + h, kEyeDark);
      FillRect(p, x, y + h - 2, x + w, y + h, Mix(kEyeDark, Rgb{200, 120, 90}, 110));
      if (eyes == Eyes::LookDown) {
        // The lowered lid replaces the white glints and covers the top row of the dark area, so it
        // has to follow the fill.
        FillRect(p, x - 1, top, x + w + 1, top + 1, kInk);
      } else {
        p.Set(x, y, kWhite);
        if (w > 2) p.Set(x, y + 1, kWhite);
      }
      if (eyes == Eyes::Sparkle) p.Set(x + w - 1, y + h - 2, kWhite);
      // With x = 10 and w = 3 the left eye's lashes cover 9 to 12 and the right eye's 9 to 13.
      FillRect(p, x - 1, top - 1, x + w + (leftEye ? 0 : 1), top, kInk);  // lash line
      break;
    }
    case Eyes::Aside:  // both pupils moved to the picture's right, the white showing left
      FillRect(p, x, y, x + 1, y + h, kWhite);
      FillRect(p, x + 1, y, x + w + 1, y + h, kEyeDark);
      FillRect(p, x + 1, y + h - 2, x + w + 1, y + h, Mix(kEyeDark, Rgb{200, 120, 90}, 110));
      p.Set(x + w, y, kWhite);
      FillRect(p, x - 1, y - 1, x + w + 1, y, kInk);
      break;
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
      // The brow falls towards the nose on both sides, so the end points swap with leftEye.
      DrawLine(p, leftEye ? x - 1 : x + w, y - 2, leftEye ? x + w : x - 1, y - 1, kInk);
      break;
    case Eyes::Tired:  // > <
      // The five rows are fixed, so with h = 4 the last one falls a row below the eye box.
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

void DrawMouth(Picture& p, const Figure& f, int x, int y, double r) {
  Mouth mouth = f.pose.mouth;
  // Temper replaces just these mouths; a sulky yawn or a dizzy grin stays as the pose asks.
  if (f.look.temper == Temper::Sulky && (mouth == Mouth::Smile || mouth == Mouth::Grin)) {
    mouth = Mouth::Pout;
  }
  if (f.look.temper == Temper::Dizzy && mouth == Mouth::Smile) mouth = Mouth::Wavy;
  // Half-width without the corners: a smile spans 7 pixels when wide is 2 (x - 3 to x + 3) and 5
  // when it is 1.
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

}  // namespace

void DrawFace(Picture& p, const Figure& f, double x, double y, double r) {
  // Radius 14 widens the eyes and 15 makes them taller; among the standing builds that is stage 2
  // and stage 3. With r = 15 the eyes are 3 by 5 and sit 6 pixels either side of cx.
  int eyeW = r >= 14 ? 3 : 2;
  int eyeH = r >= 15 ? 5 : 4;
  int eyeDx = Round(r * 0.42);
  int eyeY = Round(y + r * 0.12);
  int cx = Round(x);
  Eyes eyes = f.pose.eyes;
  // Closed or otherwise posed eyes pass through unchanged, so a sulky or dizzy figure can still
  // blink.
  if (f.look.temper == Temper::Sulky && eyes == Eyes::Open) eyes = Eyes::Grumpy;
  if (f.look.temper == Temper::Dizzy && (eyes == Eyes::Open || eyes == Eyes::Sparkle)) {
    eyes = Eyes::Swirl;
  }

  int blush = f.pose.blush;
  // Overrides the pose, even a blush of 0.
  if (f.look.temper == Temper::Dizzy) blush = 2;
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
  // The extra pixel keeps two-pixel eyes mirrored: with eyeDx = 5 the left covers cx - 6 and cx -
  // 5, the right cx + 5 and cx + 6.
  DrawEye(p, cx + eyeDx - eyeW / 2 + (eyeW > 2 ? 0 : 1), eyeY, eyeW, eyeH, eyes, false);
  if (f.look.glasses) {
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
    // The bridge joins the inner frame edges: with eyeDx = 6 and eyeW = 3 it runs from cx - 3 to
    // cx + 3.
    for (int i = cx - eyeDx + eyeW / 2 + 2; i <= cx + eyeDx - eyeW / 2 - 2; ++i) {
      p.Set(i, eyeY - 1, kGlassFrame);
    }
  }
  if (f.look.temper == Temper::Sulky) {
    // Brows pulled down towards the middle.
    DrawLine(p, cx - eyeDx - 2, eyeY - 3, cx - eyeDx + 2, eyeY - 2, kInk);
    DrawLine(p, cx + eyeDx + 2, eyeY - 3, cx + eyeDx - 2, eyeY - 2, kInk);
  }
  if (f.look.bandage) {
    int bx = cx + eyeDx + 1, by = eyeY + eyeH + 2;
    FillRect(p, bx - 2, by, bx + 3, by + 2, Rgb{250, 230, 200});
    p.Set(bx, by, Rgb{220, 180, 160});
    p.Set(bx, by + 1, Rgb{220, 180, 160});
  }
  DrawMouth(p, f, cx, Round(y + r * 0.6), r);
}

}  // namespace art
