/*
 * Builds small pictures from filled shapes or character grids, at fixed offsets from the centre
 * the caller passes. Pictures made of several shapes are mostly painted on an empty layer, given
 * one dark outline around the finished silhouette and then pasted onto the target. Later shapes
 * overwrite earlier ones, so the order of calls inside a drawing is its depth order. Grid pictures
 * spell out their border as characters instead and are stamped straight onto the target.
 */
#include "Icons.h"

#include <cmath>
#include <numbers>

#include "Effects.h"
#include "FigureDrawer.h"
#include "Shapes.h"

namespace art {
namespace {

constexpr Rgb kWhite{255, 255, 255};

// Draws on a layer of its own and outlines it, so every icon reads on any button.
template <typename Draw>
void Outlined(Picture& p, Draw draw) {
  // The layer has the target's size, so drawings use the target's own coordinates and the paste
  // needs no offset.
  Picture layer(p.Width(), p.Height());
  draw(layer);
  // Outlining waits until everything is painted: only empty pixels beside painted ones turn to
  // ink, so touching shapes get no line between them. Done on p itself, it would also outline
  // whatever was there before.
  layer.AddOutline(kInk);
  p.Paste(layer, 0, 0);
}

}  // namespace

void DrawDumbbellIcon(Picture& p, int cx, int cy) {
  Outlined(p, [&](Picture& l) {
    FillRect(l, cx - 6, cy - 1, cx + 6, cy + 1, Rgb{150, 150, 170});
    // Right edges are exclusive, so the bar covers cx - 6 to cx + 5 and each plate hides one
    // column of its end.
    FillRoundRect(l, cx - 9, cy - 5, cx - 5, cy + 5, 1, Rgb{90, 90, 110});
    FillRoundRect(l, cx + 5, cy - 5, cx + 9, cy + 5, 1, Rgb{90, 90, 110});
    FillRect(l, cx - 8, cy - 4, cx - 7, cy - 1, Rgb{170, 170, 190});
    FillRect(l, cx + 6, cy - 4, cx + 7, cy - 1, Rgb{170, 170, 190});
  });
}

void DrawBookIcon(Picture& p, int cx, int cy) {
  Outlined(p, [&](Picture& l) {
    FillRect(l, cx - 8, cy - 5, cx + 8, cy + 6, Rgb{70, 120, 200});
    FillRect(l, cx - 7, cy - 6, cx, cy + 4, Rgb{252, 250, 236});
    FillRect(l, cx + 1, cy - 6, cx + 8, cy + 4, Rgb{252, 250, 236});
    // Gives four text lines, at cy - 4, cy - 2, cy and cy + 2; the last page row, cy + 3, stays
    // blank as a margin.
    for (int y = cy - 4; y < cy + 3; y += 2) {
      FillRect(l, cx - 6, y, cx - 1, y + 1, Rgb{170, 180, 210});
      FillRect(l, cx + 2, y, cx + 7, y + 1, Rgb{170, 180, 210});
    }
    // The pages leave column cx free between them; the spine fills it and runs one row below them.
    FillRect(l, cx, cy - 6, cx + 1, cy + 5, Rgb{40, 70, 140});
  });
}

void DrawHeartIcon(Picture& p, int cx, int cy) {
  DrawHeart(p, cx, cy, 14, Rgb{255, 80, 140}, kInk);
}

// A hand mirror with a glint: charming is about looking her best.
void DrawMirrorIcon(Picture& p, int cx, int cy) {
  Outlined(p, [&](Picture& l) {
    FillRect(l, cx - 1, cy + 3, cx + 2, cy + 9, Rgb{230, 90, 150});
    // The half pixel puts the centre in the middle of column cx, in line with the three-column
    // handle. The frame reaches down to cy + 4.5 and so overlaps the handle's top at cy + 3.
    FillEllipse(l, cx + 0.5, cy - 2, 6, 6.5, Rgb{255, 120, 180});
    FillEllipse(l, cx + 0.5, cy - 2, 4.2, 4.7, Rgb{190, 225, 255});
    FillRect(l, cx - 2, cy - 5, cx, cy - 4, kWhite);
    FillRect(l, cx - 3, cy - 4, cx - 2, cy - 2, kWhite);
  });
  // Drawn after the layer is pasted, so the sparkle does not get the mirror's ink outline.
  DrawSparkle(p, cx + 8, cy - 6, 2, kWhite);
}

void DrawBoltIcon(Picture& p, int cx, int cy) {
  // The grid is 7 by 9 cells, so starting at (cx - 3, cy - 4) puts its middle cell on (cx, cy).
  StampGrid(p, cx - 3, cy - 4,
            {"...####", "..#yy#.", ".#yy#..", "#yyyy##", "##yyyy#", "..#yy#.", ".#yy#..", ".#y#...",
             ".##...."},
            {{'#', kInk}, {'y', Rgb{255, 200, 40}}});
}

void DrawSmallMugIcon(Picture& p, int cx, int cy) {
  // The '.' enclosed by the handle is left unpainted, so the background shows through it.
  StampGrid(p, cx - 4, cy - 4,
            {"#######..", "#ooooo#..", "#wwwww###", "#wpppw#.#", "#wwwww###", "#wwwww#..",
             ".#####..."},
            {{'#', kInk}, {'w', kWhite}, {'o', Rgb{240, 160, 80}}, {'p', Rgb{255, 120, 160}}});
}

void DrawSmallHeartIcon(Picture& p, int cx, int cy) {
  StampGrid(p, cx - 4, cy - 3,
            {".##.##.", "#hh#rr#", "#hrrrr#", "#rrrrr#", ".#rrr#.", "..#r#..", "...#..."},
            {{'#', kInk}, {'r', Rgb{240, 70, 100}}, {'h', Rgb{255, 190, 200}}});
}

void DrawPraiseIcon(Picture& p, int cx, int cy) {
  Outlined(p, [&](Picture& l) {
    for (int i = 0; i < 8; ++i) {
      // Diagonal petals use 5 and 5, a distance of about 7.1, to match the 7 of the straight ones.
      // The disc of radius 6.5 painted next hides their inner halves.
      static const int d[8][2] = {{0, -7}, {5, -5}, {7, 0},  {5, 5},
                                  {0, 7},  {-5, 5}, {-7, 0}, {-5, -5}};
      FillEllipse(l, cx + d[i][0] + 0.5, cy + d[i][1] + 0.5, 2.6, 2.6, Rgb{255, 170, 200});
    }
    FillEllipse(l, cx + 0.5, cy + 0.5, 6.5, 6.5, Rgb{255, 250, 240});
    DrawStar(l, cx + 0.5, cy + 0.8, 5.5, Rgb{255, 200, 40});
  });
}

void DrawCupIcon(Picture& p, int cx, int cy) {
  Outlined(p, [&](Picture& l) {
    FillRect(l, cx - 6, cy - 4, cx + 4, cy + 6, kWhite);
    FillRect(l, cx - 6, cy - 4, cx + 4, cy - 1, Rgb{240, 160, 80});
    FillRect(l, cx - 4, cy + 1, cx + 2, cy + 4, Rgb{255, 120, 160});
    // These three strips enclose a hole two columns wide. Each pixel in it touches the cup or the
    // handle, so the outline pass fills the hole with ink.
    FillRect(l, cx + 4, cy - 2, cx + 7, cy - 1, kWhite);
    FillRect(l, cx + 6, cy - 2, cx + 7, cy + 3, kWhite);
    FillRect(l, cx + 4, cy + 3, cx + 7, cy + 4, kWhite);
    for (int i = 0; i < 2; ++i) {
      StampGrid(l, cx - 3 + i * 4, cy - 9, {"#.", ".#", "#."}, {{'#', Rgb{230, 230, 240}}});
    }
  });
}

void DrawSaveIcon(Picture& p, int cx, int cy) {
  Outlined(p, [&](Picture& l) {
    FillRoundRect(l, cx - 7, cy - 7, cx + 7, cy + 7, 2, Rgb{90, 110, 200});
    FillRect(l, cx - 4, cy - 7, cx + 4, cy - 2, Rgb{230, 230, 240});
    // Repeats the body colour on top of the pale plate, so it looks like an opening cut through
    // it.
    FillRect(l, cx + 1, cy - 6, cx + 3, cy - 3, Rgb{90, 110, 200});
    FillRect(l, cx - 5, cy + 1, cx + 5, cy + 7, kWhite);
    FillRect(l, cx - 3, cy + 3, cx + 3, cy + 4, Rgb{180, 180, 200});
    FillRect(l, cx - 3, cy + 5, cx + 3, cy + 6, Rgb{180, 180, 200});
  });
}

// A ring with a gap at the top right and an arrowhead pointing round into it:
// going round again.
void DrawRestartIcon(Picture& p, int cx, int cy) {
  Outlined(p, [&](Picture& l) {
    Rgb green{110, 200, 110}, shade{70, 160, 80};
    // Measuring from the middle of pixel (cx, cy) makes dx and dy whole numbers and the ring
    // symmetrical.
    double ox = cx + 0.5, oy = cy + 0.5;
    for (int y = cy - 8; y <= cy + 8; ++y) {
      for (int x = cx - 8; x <= cx + 8; ++x) {
        double dx = x + 0.5 - ox, dy = y + 0.5 - oy;
        double d = std::sqrt(dx * dx + dy * dy);
        double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
        // Since y grows downward, negative angles lie above the centre: -90 is straight up and 0
        // is right. The pixel 4 right and 4 up is at -45 degrees, 5.7 from the centre: inside the
        // ring's width, but skipped as gap.
        bool inGap = angle > -90 && angle < -12;
        if (d < 3.5 || d > 6.5 || inGap) continue;
        l.Set(x, y, d < 4.4 ? shade : green);
      }
    }
    // The tip's height, oy - 5, is the middle of the ring's band from 3.5 to 6.5, so the arrowhead
    // continues the stroke at the gap's upper end.
    FillTriangle(l, ox - 0.5, oy - 9.2, ox - 0.5, oy - 0.8, ox + 4, oy - 5, green);
  });
}

void DrawAlbumIcon(Picture& p, int cx, int cy) {
  Outlined(p, [&](Picture& l) {
    FillRoundRect(l, cx - 8, cy - 7, cx + 8, cy + 8, 2, Rgb{230, 120, 160});
    FillRect(l, cx - 6, cy - 5, cx - 1, cy, Rgb{255, 240, 200});
    FillRect(l, cx + 1, cy - 5, cx + 6, cy, Rgb{200, 230, 255});
    FillRect(l, cx - 6, cy + 1, cx - 1, cy + 6, Rgb{210, 250, 200});
    FillRect(l, cx + 1, cy + 1, cx + 6, cy + 6, Rgb{255, 220, 240});
    // Painted last because it overlaps the top right photo, and on the layer so that the outline
    // follows it too.
    DrawStar(l, cx + 5, cy - 6, 3.2, Rgb{255, 210, 50});
  });
}

void DrawStatusIcon(Picture& p, int cx, int cy) {
  Outlined(p, [&](Picture& l) {
    FillRect(l, cx - 6, cy - 6, cx + 6, cy + 8, Rgb{250, 240, 220});
    // The clip's lowest row, cy - 6, overlaps the sheet's top row, which joins the two into one
    // silhouette.
    FillRect(l, cx - 3, cy - 8, cx + 3, cy - 5, Rgb{180, 120, 80});
    // The three entries repeat every four rows, from cy - 3, cy + 1 and cy + 5, each a coloured
    // mark with a line level with its top.
    FillRect(l, cx - 4, cy - 3, cx - 2, cy - 1, Rgb{255, 90, 120});
    FillRect(l, cx - 1, cy - 3, cx + 4, cy - 2, Rgb{120, 120, 150});
    FillRect(l, cx - 4, cy + 1, cx - 2, cy + 3, Rgb{110, 190, 90});
    FillRect(l, cx - 1, cy + 1, cx + 4, cy + 2, Rgb{120, 120, 150});
    FillRect(l, cx - 4, cy + 5, cx - 2, cy + 7, Rgb{90, 140, 230});
    FillRect(l, cx - 1, cy + 5, cx + 4, cy + 6, Rgb{120, 120, 150});
  });
}

void DrawMinimiseIcon(Picture& p, int cx, int cy) {
  FillRect(p, cx - 4, cy + 1, cx + 4, cy + 3, kWhite);
  // A single ink row below the bar serves as its shadow in place of a full outline.
  FillRect(p, cx - 4, cy + 3, cx + 4, cy + 4, kInk);
}

void DrawPinIcon(Picture& p, int cx, int cy) {
  Outlined(p, [&](Picture& l) {
    FillEllipse(l, cx + 0.5, cy - 2.5, 3.2, 3.2, Rgb{255, 80, 110});
    l.Set(cx - 1, cy - 4, Rgb{255, 200, 210});
    FillRect(l, cx, cy, cx + 1, cy + 5, Rgb{210, 210, 220});
  });
}

void DrawCloseIcon(Picture& p, int cx, int cy) {
  Outlined(p, [&](Picture& l) {
    for (int i = -3; i <= 3; ++i) {
      // Two pixels a row make consecutive steps share a column: row i ends at cx + i + 1, where
      // row i + 1 begins. One pixel a row would touch only at corners.
      FillRect(l, cx + i, cy + i, cx + i + 2, cy + i + 1, kWhite);
      FillRect(l, cx - i, cy + i, cx - i + 2, cy + i + 1, kWhite);
    }
  });
}

void DrawAngerIcon(Picture& p, int cx, int cy) {
  // An even 16 by 16 grid has no middle cell, so (cx, cy) is the cell just right of and below its
  // middle. The border is dark red rather than kInk.
  StampGrid(p, cx - 8, cy - 8,
            {"................", "....##....##....", "...#rr#..#rr#...", "..#rrr#..#rrr#..",
             ".#rr##....##rr#.", ".#r#........#r#.", "..#..........#..", "................",
             "................", "..#..........#..", ".#r#........#r#.", ".#rr##....##rr#.",
             "..#rrr#..#rrr#..", "...#rr#..#rr#...", "....##....##....", "................"},
            {{'#', Rgb{120, 20, 40}}, {'r', Rgb{240, 50, 70}}});
}

}  // namespace art
