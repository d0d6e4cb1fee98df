/*
 * Paints the head back to front, each layer over the last, and lets the nightcap pose replace the
 * form's usual headwear.
 */
#include "HeadDrawing.h"

#include "FaceDrawing.h"
#include "HairDrawing.h"
#include "HatDrawing.h"
#include "HeadwearDrawing.h"
#include "Shapes.h"

namespace art {

void DrawHead(Picture& p, const Figure& f, double x, double y, double r) {
  FillEllipseLined(p, x, y, r, r * 0.94, f.skin, kInk);
  DrawFace(p, f, x, y, r);
  DrawFrontHair(p, f, x, y, r);
  if (f.pose.nightcap) {
    DrawNightcap(p, x, y, r);
  } else {
    DrawHeadwear(p, f, x, y, r);
  }
}

}  // namespace art
