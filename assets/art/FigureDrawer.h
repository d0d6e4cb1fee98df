#pragma once
// Draws リカ: one form's look in one pose onto a picture.
#include "FormLook.h"
#include "Picture.h"
#include "Pose.h"

namespace art {

// The sizes of the figure at each stage of growth, in pixels.
struct Build {
  double headRadius;
  double torso;
  double legs;
  double shoulderHalf;
};
Build BuildOfStage(int stage);

class FigureDrawer {
 public:
  FigureDrawer(const FormLook& look, const Pose& pose);

  // Draws the figure with her feet centred on (centreX, groundY), and outlines it.
  void Draw(Picture& p, double centreX, double groundY);
  // Head and shoulders only, head centred on (centreX, headY), for small portraits.
  void DrawBust(Picture& p, double centreX, double headY, double headRadius);

 private:
  struct Layout {
    double cx, headX, headY, r;
    double shoulderY, waistY, feetY;
    double shoulderHalf;
  };
  Layout Stand(double centreX, double groundY) const;

  void DrawStanding(Picture& p, const Layout& at);
  void DrawLying(Picture& p, double centreX, double groundY);

  void DrawBackHair(Picture& p, double x, double y, double r, double tailLength);
  void DrawHead(Picture& p, double x, double y, double r);
  void DrawFace(Picture& p, double x, double y, double r);
  void DrawEye(Picture& p, int x, int y, int w, int h, Eyes eyes, bool leftEye);
  void DrawMouth(Picture& p, int x, int y, double r);
  void DrawFrontHair(Picture& p, double x, double y, double r);
  void DrawHeadwear(Picture& p, double x, double y, double r);
  void DrawBody(Picture& p, const Layout& at);
  void DrawLegs(Picture& p, const Layout& at);
  void DrawNeckwear(Picture& p, const Layout& at);
  void DrawArm(Picture& p, double sx, double sy, double hx, double hy, double radius);
  void DrawProp(Picture& p, const Layout& at, double lx, double ly, double rx, double ry,
                bool inFront);
  void DrawEffects(Picture& p, double x, double y, double r);

  FormLook look_;
  Pose pose_;
  Build build_;
  Rgb skin_;
  Rgb skinShade_;
};

// Colours shared by every form.
inline constexpr Rgb kInk{76, 44, 60};
inline constexpr Rgb kSkin{255, 228, 208};
inline constexpr Rgb kEyeDark{84, 50, 56};

}  // namespace art
