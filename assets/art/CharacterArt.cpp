#include "CharacterArt.h"

#include "CharacterAnimations.h"
#include "FigureDrawer.h"
#include "FormLook.h"
#include "Shapes.h"

namespace art {

Picture DrawFrame(int form, int animation, int frame) {
  Picture p(kFrameWidth, kFrameHeight);
  const Pose& pose = CharacterAnimations()[animation].frames[frame];
  FigureDrawer drawer(LookOfForm(form), pose);
  drawer.Draw(p, kFrameWidth / 2.0, kFrameHeight - 4);
  return p;
}

namespace {

// Rows kept free above the figure: the tile's border and a line of its colour.
constexpr int kTileHeadroom = 3;

int TopRow(const Picture& p) {
  for (int y = 0; y < p.Height(); ++y) {
    for (int x = 0; x < p.Width(); ++x) {
      if (p.IsSet(x, y)) return y;
    }
  }
  return p.Height();
}

// The bust with its head at headY; a tall hat that would reach above `top` moves
// the head down a little and then makes it smaller, so the face stays on the tile.
Picture DrawBustBelow(int size, const FormLook& look, const Pose& pose, double headY,
                      double headRadius, int top) {
  constexpr double kMostLowered = 3;
  double lowered = 0;
  for (;;) {
    Picture figure(size, size);
    FigureDrawer(look, pose).DrawBust(figure, size / 2.0, headY, headRadius);
    if (TopRow(figure) >= top || headRadius < 6) return figure;
    if (lowered < kMostLowered) {
      headY += 1;
      lowered += 1;
    } else {
      headRadius -= 0.5;
      headY += 0.5;
    }
  }
}

// A face-on bust on a rounded tile: lighter above, the figure kept inside the border.
Picture DrawBustOnTile(int size, int corner, Rgb tile, const FormLook& look, const Pose& pose,
                       double headY, double headRadius) {
  Picture p(size, size);
  FillRoundRect(p, 0, 0, size, size, corner, kInk);
  FillRoundRect(p, 1, 1, size - 1, size - 1, corner - 1, tile);
  FillRoundRect(p, 2, 2, size - 2, size / 2, corner - 2, Lighter(tile, 90));
  Picture figure = DrawBustBelow(size, look, pose, headY, headRadius, kTileHeadroom);
  for (int y = 1; y < size - 1; ++y) {
    for (int x = 1; x < size - 1; ++x) {
      if (figure.IsSet(x, y) && p.At(x, y) != kInk) p.Set(x, y, figure.At(x, y));
    }
  }
  return p;
}

}  // namespace

Picture DrawCollectionPicture(int form) {
  const FormLook& look = LookOfForm(form);
  Pose pose;
  pose.blush = 1;
  return DrawBustOnTile(kCollectionSize, 6, look.tile, look, pose, 18, 11 + look.stage * 0.4);
}

Picture DrawIconPicture(int size) {
  Pose pose;
  pose.eyes = Eyes::Sparkle;
  pose.mouth = Mouth::Grin;
  pose.blush = 1;
  return DrawBustOnTile(size, size / 5, Rgb{255, 196, 216}, LookOfForm(0), pose, size * 0.5,
                        size * 0.34);
}

}  // namespace art
