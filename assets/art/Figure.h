#pragma once
// What every part of the figure is drawn from: the form's look, the frame's pose,
// the sizes of her stage and her skin.
#include "FigureBuild.h"
#include "FigureColours.h"
#include "FormLook.h"
#include "Picture.h"
#include "Pose.h"

namespace art {

struct Figure {
  Figure(const FormLook& formLook, const Pose& framePose)
      : look(formLook),
        pose(framePose),
        build(BuildOfStage(formLook.stage)),
        skin(formLook.temper == Temper::Dizzy ? Rgb{255, 206, 192} : kSkin) {}

  FormLook look;
  Pose pose;
  FigureBuild build;
  Rgb skin;
};

}  // namespace art
