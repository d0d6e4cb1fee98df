/*
 * Draws hats by trimming: each function fills an ellipse on a blank layer as large as the target,
 * lets KeepRows cut it down to a crown or band, adds the details and hands the layer to
 * PasteOutlined. Details that reach beyond the kept rows must come after the cut. As layer and
 * target are equal in size, head coordinates hold on both and the paste goes to (0, 0).
 */
#include "HatDrawing.h"

#include "Shapes.h"

namespace art {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kLens{170, 230, 250};
constexpr Rgb kCapBlue{130, 150, 230};
constexpr Rgb kCapStripe{250, 236, 150};

// Adds the outline to the layer itself, so this has to be the last step for a hat.
void PasteOutlined(Picture& p, Picture& layer) {
  layer.AddOutline(kInk);
  p.Paste(layer, 0, 0);
}

}  // namespace

void DrawSchoolHat(Picture& p, Rgb colour, double x, double y, double r) {
  Picture hat(p.Width(), p.Height());
  FillEllipse(hat, x, y - r * 0.5, r * 0.92, r * 0.72, colour);
  // The cut lies at the height of the brim's centre; the brim follows it, since the cut would
  // remove its lower half.
  KeepRows(hat, 0, y - r * 0.42);
  FillEllipse(hat, x, y - r * 0.42, r * 1.3, r * 0.2, Darker(colour, 25));
  FillRect(hat, Round(x - r * 0.85), Round(y - r * 0.72), Round(x + r * 0.85), Round(y - r * 0.6),
           Darker(colour, 60));
  hat.Set(Round(x - r * 0.4), Round(y - r * 1.0), Lighter(colour, 120));
  PasteOutlined(p, hat);
}

void DrawBallCap(Picture& p, Rgb colour, double x, double y, double r) {
  Picture cap(p.Width(), p.Height());
  FillEllipse(cap, x, y - r * 0.32, r + 1.2, r * 0.82, colour);
  KeepRows(cap, 0, y - r * 0.34);
  // The brim sticks out towards the viewer: a flat, darker half disc under the crown.
  FillEllipse(cap, x, y - r * 0.36, r * 0.9, r * 0.26, Darker(colour, 45));
  // A second cut flattens the brim. With r 20 its ellipse would reach y - 2, but rows below about
  // y - 2.8 go.
  KeepRows(cap, 0, y - r * 0.14);
  // Emblem and the button on top.
  FillEllipse(cap, x, y - r * 0.68, 1.8, 1.8, kWhite);
  cap.Set(Round(x - 0.5), Round(y - r * 0.68 - 0.5), colour);
  cap.Set(Round(x - 0.5), Round(y - r * 1.12), Lighter(colour, 120));
  PasteOutlined(p, cap);
}

void DrawGoggles(Picture& p, Rgb colour, double x, double y, double r) {
  Picture goggles(p.Width(), p.Height());
  double bandY = y - r * 0.6;
  FillEllipse(goggles, x, y, r + 1.6, r + 1.2, Rgb{70, 70, 90});
  KeepRows(goggles, bandY - 1, bandY + 1);
  for (int side = -1; side <= 1; side += 2) {
    double gx = x + side * r * 0.36;
    FillEllipse(goggles, gx, bandY, r * 0.3, r * 0.26, colour);
    // The lens is 1.2 smaller in both radii, leaving a rim in the given colour.
    FillEllipse(goggles, gx, bandY, r * 0.3 - 1.2, r * 0.26 - 1.2, kLens);
    goggles.Set(Round(gx - 1.5), Round(bandY - 1.5), kWhite);
  }
  PasteOutlined(p, goggles);
}

void DrawHachimaki(Picture& p, Rgb colour, double x, double y, double r) {
  Picture band(p.Width(), p.Height());
  double bandY = y - r * 0.5;
  FillEllipse(band, x, y, r + 2.2, r + 1.6, colour);
  KeepRows(band, bandY - 1.6, bandY + 1.2);
  double knotX = x + r + 1.5;
  // Knot and tails come after the cut because the tails reach 5 pixels above and below the band.
  FillEllipse(band, knotX, bandY, 2, 2, Darker(colour, 30));
  FillTriangle(band, knotX, bandY - 1, knotX + 9, bandY - 5, knotX + 8, bandY - 1.5, colour);
  FillTriangle(band, knotX, bandY + 1, knotX + 8, bandY + 5, knotX + 9, bandY + 1.5, colour);
  PasteOutlined(p, band);
}

void DrawNightcap(Picture& p, double x, double y, double r) {
  Picture cap(p.Width(), p.Height());
  double brimY = y - r * 0.4;
  FillEllipse(cap, x, y - r * 0.3, r + 1.2, r * 0.85, kCapBlue);
  KeepRows(cap, 0, brimY);
  // The floppy point leans over to the left and hangs down beside the head.
  double tipX = x - r * 1.55, tipY = y - r * 0.15;
  FillTriangle(cap, x - r * 0.7, y - r * 0.9, x + r * 0.55, y - r * 1.0, tipX, tipY, kCapBlue);
  for (double t = 0.25; t < 0.9; t += 0.3) {
    // Walks along the line from the crown, at y - r * 0.95, to the tip, placing spots at t 0.25,
    // 0.55 and 0.85.
    double sx = x + (tipX - x) * t, sy = y - r * 0.95 + (tipY - y + r * 0.95) * t;
    FillEllipse(cap, sx, sy, 1.4, 1.4, kCapStripe);
  }
  // Painted after the point so that it covers the crown's cut edge.
  FillRect(cap, Round(x - r - 1), Round(brimY - 2.5), Round(x + r + 1), Round(brimY), kWhite);
  FillEllipse(cap, tipX, tipY + 1, 2.6, 2.6, kWhite);
  PasteOutlined(p, cap);
}

}  // namespace art
