/*
 * Paints one figure on a blank layer of the picture's size, then outlines that layer and pastes
 * it, so the outline follows the figure and not the background. Stand turns pose and build into
 * joint positions, DrawStanding paints from back to front using them, and Finish does the outline
 * and paste. DrawBust rescales the stored build, and a drawer keeps that size for later calls.
 */
#include "FigureDrawer.h"

#include "BodyDrawing.h"
#include "FigureEffects.h"
#include "HairDrawing.h"
#include "HeadDrawing.h"
#include "LyingFigure.h"
#include "PropDrawing.h"
#include "Shapes.h"

namespace art {

FigureDrawer::FigureDrawer(const FormLook& look, const Pose& pose) : figure_(look, pose) {}

FigureLayout FigureDrawer::Stand(double centreX, double groundY) const {
  FigureLayout at{};
  at.cx = centreX + figure_.pose.shift;
  at.r = figure_.build.headRadius;
  at.shoulderHalf = figure_.build.shoulderHalf;
  at.feetY = groundY - figure_.pose.rise;
  // A full crouch takes 40% off the legs. At stage 3 with a neutral pose and groundY 100, waistY
  // is 84, shoulderY 69 and headY 56.7.
  double legs = figure_.build.legs * (1.0 - 0.4 * figure_.pose.crouch);
  at.waistY = at.feetY - legs - 2;
  at.shoulderY = at.waistY - figure_.build.torso + figure_.pose.breathe;
  at.headY = at.shoulderY - at.r * 0.82 + figure_.pose.breathe * 0.5;
  at.headX = at.cx + figure_.pose.tilt;
  return at;
}

void FigureDrawer::Draw(Picture& p, double centreX, double groundY) {
  Picture figure(p.Width(), p.Height());
  if (figure_.pose.lying) {
    DrawLying(figure, figure_, centreX, groundY);
  } else {
    DrawStanding(figure, Stand(centreX, groundY));
  }
  Finish(p, figure);
}

void FigureDrawer::DrawBust(Picture& p, double centreX, double headY, double headRadius) {
  // Both ratios need the old head radius, so it is overwritten last; legs keep their stage size.
  figure_.build.shoulderHalf *= headRadius / figure_.build.headRadius;
  figure_.build.torso *= headRadius / figure_.build.headRadius;
  figure_.build.headRadius = headRadius;
  Picture figure(p.Width(), p.Height());
  // The ground passed here cancels out, because dy moves every height until the head lands on
  // headY.
  FigureLayout at = Stand(centreX, 0);
  double dy = headY - at.headY;
  at.headY += dy;
  at.shoulderY += dy;
  at.waistY += dy;
  at.feetY += dy;
  DrawStanding(figure, at);
  Finish(p, figure);
}

void FigureDrawer::Finish(Picture& p, Picture& figure) const {
  // Greying comes before the outline, so the outline goes on in plain kInk.
  if (figure_.look.temper == Temper::Sulky) figure.Grey(150);
  figure.AddOutline(kInk);
  p.Paste(figure, 0, 0);
}

void FigureDrawer::DrawStanding(Picture& p, const FigureLayout& at) {
  const Pose& pose = figure_.pose;
  const FormLook& look = figure_.look;
  const FigureBuild& build = figure_.build;
  double r = at.r;
  if (look.cape) {
    FillTrapezoidLined(p, at.shoulderY, at.waistY + build.legs * 0.7, at.cx, at.shoulderHalf, at.cx,
                       at.shoulderHalf * 2.0, look.accent, kInk);
  }
  DrawBackHair(p, figure_, at.headX, at.headY, r, at.waistY - at.headY);
  DrawLegs(p, figure_, at);
  DrawBody(p, figure_, at);
  DrawNeckwear(p, figure_, at);
  double armLength = build.torso * 0.85 + 2;
  double sy = at.shoulderY + 2.5;
  double sxLeft = at.cx - at.shoulderHalf + 1.2, sxRight = at.cx + at.shoulderHalf - 1.2;
  // Positive out moves either hand away from the body, hence the opposite signs.
  double lx = sxLeft - pose.left.out * armLength, ly = sy + pose.left.down * armLength;
  double rx = sxRight + pose.right.out * armLength, ry = sy + pose.right.down * armLength;
  double eyeDx = r * 0.42, eyeY = at.headY + r * 0.2;
  // Later cases win: cheeks replace a rubbing hand, and a sipped cup takes the right hand from
  // both.
  if (pose.rubLeftEye) lx = at.headX - eyeDx, ly = eyeY + 1;
  if (pose.rubRightEye) rx = at.headX + eyeDx, ry = eyeY + 1;
  if (pose.handsOnCheeks) {
    lx = at.headX - r * 0.72, ly = at.headY + r * 0.5;
    rx = at.headX + r * 0.72, ry = at.headY + r * 0.5;
  }
  if (pose.prop == Prop::CupSip) rx = at.headX + r * 0.45, ry = at.headY + r * 0.78;

  // Props held behind the hands (a book, a barbell) go behind the head as well.
  DrawProp(p, figure_, at, lx, ly, rx, ry, false);
  DrawHead(p, figure_, at.headX, at.headY, r);
  double armRadius = 1.3 + look.stage * 0.2;
  DrawArm(p, figure_, sxLeft, sy, lx, ly, armRadius, true);
  DrawArm(p, figure_, sxRight, sy, rx, ry, armRadius, false);
  DrawProp(p, figure_, at, lx, ly, rx, ry, true);
  DrawEffects(p, figure_, at.headX, at.headY, r);
}

}  // namespace art
