/*
 * Paints the room as one fixed 112 by 112 picture, back to front, out of flat shapes.
 * DrawBackground creates the Picture and hands it by reference to one painter after another, each
 * painting over what is already there. The painters work in fixed pixel coordinates that have to
 * agree with each other: row 80 is where wall meets floor, for instance.
 */
#include "BackgroundArt.h"

#include "Effects.h"
#include "Shapes.h"

namespace art {
namespace {

constexpr Rgb kWall{255, 242, 226};
constexpr Rgb kWallStripe{255, 230, 216};
constexpr Rgb kSkirting{226, 182, 160};
constexpr Rgb kFloor{236, 198, 152};
constexpr Rgb kFloorLine{212, 168, 124};
constexpr Rgb kFrame{255, 255, 250};
constexpr Rgb kFrameShade{214, 200, 196};
constexpr Rgb kLace{255, 255, 255};
constexpr Rgb kLaceShade{214, 212, 238};
constexpr Rgb kCurtain{255, 180, 200};
constexpr Rgb kCurtainShade{236, 140, 170};

void Wall(Picture& p) {
  FillRect(p, 0, 0, kBackgroundSize, 80, kWall);
  // Three-pixel stripes start every 10 pixels, the last at x = 102, and stop at row 76 where the
  // skirting begins.
  for (int x = 2; x < kBackgroundSize; x += 10) FillRect(p, x, 0, x + 3, 76, kWallStripe);
  FillRect(p, 0, 76, kBackgroundSize, 80, kSkirting);
  FillRect(p, 0, 76, kBackgroundSize, 77, Lighter(kSkirting, 90));
}

void Floor(Picture& p) {
  FillRect(p, 0, 80, kBackgroundSize, kBackgroundSize, kFloor);
  // Boards are 7 high with joints 28 apart, and odd rows shift by 14 so the joints stagger. The
  // last row starts at 108 and its joints run to 115, past the edge at 112, so this counts on
  // FillRect clipping.
  for (int y = 80, row = 0; y < kBackgroundSize; y += 7, ++row) {
    FillRect(p, 0, y, kBackgroundSize, y + 1, kFloorLine);
    for (int x = (row % 2) * 14; x < kBackgroundSize; x += 28)
      FillRect(p, x, y, x + 1, y + 7, kFloorLine);
  }
  // A round rug where she stands.
  FillEllipse(p, 60, 101, 44, 9, Rgb{230, 120, 150});
  FillEllipse(p, 60, 101, 42, 8, Rgb{255, 190, 210});
  FillEllipse(p, 60, 101, 36, 6, Rgb{255, 214, 226});
}

void Window(Picture& p) {
  int left = 70, top = 10, right = 106, bottom = 50;
  FillRect(p, left - 2, top - 2, right + 2, bottom + 3, kFrameShade);
  FillRect(p, left - 2, top - 2, right + 2, bottom + 2, kFrame);
  // Lace hangs behind the glass: the window suits the morning and the night alike.
  for (int y = top; y < bottom; ++y) {
    // The mix weight climbs from 0 at row 10 to 39 * 256 / 40 = 249 at row 49.
    FillRect(p, left, y, right, y + 1,
             Mix(Rgb{226, 226, 246}, Rgb{250, 246, 255}, (y - top) * 256 / (bottom - top)));
  }
  // Folds of the lace, and its scalloped hem a little above the sill.
  for (int x = left + 2; x < right; x += 5) FillRect(p, x, top, x + 1, bottom - 4, kLaceShade);
  for (int x = left; x < right; x += 4) {
    FillEllipse(p, x + 2, bottom - 4, 2, 1.5, kLace);
    p.Set(x + 1, bottom - 3, kLaceShade);
  }
  // The bars cross at the centre of the pane, (88, 30), and come after the lace so that they lie
  // over it.
  FillRect(p, left, 29, right, 31, kFrame);
  FillRect(p, 87, top, 89, bottom, kFrame);
  FillRect(p, left - 4, bottom + 2, right + 4, bottom + 5, kFrame);
  FillRect(p, left - 4, bottom + 5, right + 4, bottom + 6, kFrameShade);
  // Curtains tied back on both sides.
  for (int side = 0; side < 2; ++side) {
    // The curtains start at x = 64 and x = 105; the foot of each leans one pixel away from the
    // glass.
    int x = side == 0 ? left - 6 : right - 1;
    FillTrapezoid(p, top - 4, bottom + 2, x + 3.5, 4, x + 3.5 + (side == 0 ? -1 : 1), 3, kCurtain);
    FillRect(p, x + 3, top - 4, x + 4, bottom + 2, kCurtainShade);
    FillRect(p, x + 1, 34, x + 7, 36, kCurtainShade);
  }
  FillRect(p, left - 8, top - 6, right + 8, top - 4, Rgb{190, 140, 120});
}

void Plant(Picture& p) {
  Rgb leaf{110, 190, 110}, leafDark{80, 150, 90};
  FillEllipse(p, 10, 58, 5, 8, leaf);
  FillEllipse(p, 5, 64, 5, 4, leafDark);
  FillEllipse(p, 16, 62, 5, 4, leafDark);
  FillEllipse(p, 11, 52, 3, 5, Lighter(leaf, 60));
  // Pot and rim follow the leaves, so the low leaves tuck in behind them.
  FillTrapezoid(p, 68, 79, 10.5, 7, 10.5, 5, Rgb{220, 130, 100});
  FillRect(p, 3, 67, 19, 70, Rgb{240, 160, 120});
}

void Shelf(Picture& p) {
  // A small shelf with a heart frame, left of the window, below the balloon.
  FillRect(p, 26, 52, 50, 54, Rgb{190, 140, 120});
  FillRect(p, 30, 40, 40, 52, Rgb{255, 250, 240});
  FillRect(p, 30, 40, 40, 41, Rgb{200, 170, 160});
  DrawHeart(p, 35, 46, 6, Rgb{255, 120, 150}, Rgb{220, 90, 120});
  FillRect(p, 42, 44, 45, 52, Rgb{140, 180, 240});
  FillRect(p, 45, 46, 48, 52, Rgb{250, 210, 110});
}

}  // namespace

Picture DrawBackground() {
  Picture p(kBackgroundSize, kBackgroundSize);
  // Wall and Floor together fill the whole picture, so they must run first or they would wipe out
  // the furniture.
  Wall(p);
  Floor(p);
  Window(p);
  Plant(p);
  Shelf(p);
  return p;
}

}  // namespace art
