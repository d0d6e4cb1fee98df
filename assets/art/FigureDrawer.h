#pragma once
// Draws リカ: one form's look in one pose onto a picture.
#include "Figure.h"
#include "FigureColours.h"
#include "FigureLayout.h"
#include "FormLook.h"
#include "Picture.h"
#include "Pose.h"

namespace art {

class FigureDrawer {
 public:
  FigureDrawer(const FormLook& look, const Pose& pose);

  // Draws the figure with her feet centred on (centreX, groundY), and outlines it.
  void Draw(Picture& p, double centreX, double groundY);
  // Head and shoulders only, head centred on (centreX, headY), for small portraits.
  void DrawBust(Picture& p, double centreX, double headY, double headRadius);

 private:
  FigureLayout Stand(double centreX, double groundY) const;
  void DrawStanding(Picture& p, const FigureLayout& at);
  // Outlines the figure drawn on its own layer and pastes it onto p.
  void Finish(Picture& p, Picture& figure) const;

  Figure figure_;
};

}  // namespace art
