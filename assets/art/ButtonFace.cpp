/*
 * Builds a button face in layers: an ink shape, the coloured face one pixel inside it, shading for
 * the chosen look, and the label on top. The label is drawn on a picture of its own, so it can be
 * greyed and then merged pixel by pixel without harming the outline or the transparent corners.
 */
#include "ButtonFace.h"

#include "FigureDrawer.h"
#include "Shapes.h"

namespace art {

Picture DrawButtonFace(int width, int height, int radius, Rgb base, ButtonLook look,
                       const std::function<void(Picture&, int, int)>& drawLabel) {
  Picture p(width, height);
  Rgb fill = base;
  if (look == ButtonLook::Hover) fill = Lighter(base, 80);
  if (look == ButtonLook::Pressed) fill = Darker(base, 50);
  if (look == ButtonLook::Disabled) fill = Greyed(Lighter(base, 60), 230);
  FillRoundRect(p, 0, 0, width, height, radius, kInk);
  FillRoundRect(p, 1, 1, width - 1, height - 1, radius - 1, fill);
  if (look == ButtonLook::Pressed) {
    // Sunken: shade along the top and left.
    FillRoundRect(p, 1, 1, width - 1, 3, radius - 1, Darker(fill, 50));
    FillRect(p, 1, 3, 2, height - radius, Darker(fill, 30));
  } else {
    // A light line above and a dark one below make the face look raised; the pressed look shades
    // the top and left instead.
    Rgb shine = Lighter(fill, 110), shade = Darker(fill, 45);
    FillRect(p, radius, 2, width - radius, 3, shine);
    FillRect(p, 2, radius, 3, height - radius - 1, shine);
    FillRect(p, radius - 1, height - 3, width - radius + 1, height - 2, shade);
    FillRect(p, width - 3, radius, width - 2, height - radius, shade);
  }
  if (look == ButtonLook::Hover) {
    // A warm glow ring just inside the outline.
    Picture ring(width, height);
    FillRoundRect(ring, 1, 1, width - 1, height - 1, radius - 1, Rgb{255, 236, 120});
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // A pixel belongs to the ring if it is on the rim or has an unset neighbour. Testing inner
        // first also keeps the neighbour lookups within the picture.
        bool inner = x >= 2 && y >= 2 && x < width - 2 && y < height - 2;
        if (ring.IsSet(x, y) && !(inner && ring.IsSet(x - 1, y) && ring.IsSet(x + 1, y) &&
                                  ring.IsSet(x, y - 1) && ring.IsSet(x, y + 1))) {
          p.Set(x, y, Rgb{255, 236, 120});
        }
      }
    }
  }
  Picture label(width, height);
  // A pressed label moves with the face: on a 48 by 28 button its centre goes from (24, 14) to
  // (25, 15).
  int shift = look == ButtonLook::Pressed ? 1 : 0;
  drawLabel(label, width / 2 + shift, height / 2 + shift);
  if (look == ButtonLook::Disabled) {
    label.Grey(256);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Blending with the face colour fades the greyed label.
        if (label.IsSet(x, y)) label.Set(x, y, Mix(label.At(x, y), fill, 110));
      }
    }
  }
  // The label never reaches the outline, so the button keeps its shape.
  for (int y = 1; y < height - 1; ++y) {
    for (int x = 1; x < width - 1; ++x) {
      if (label.IsSet(x, y) && p.IsSet(x, y) && p.At(x, y) != kInk) p.Set(x, y, label.At(x, y));
      if (label.IsSet(x, y) && p.IsSet(x, y) && label.At(x, y) == kInk) p.Set(x, y, kInk);
    }
  }
  return p;
}

}  // namespace art
