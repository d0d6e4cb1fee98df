/*
 * Draws the prop named by the pose, placed by the hand positions (lx, ly) and (rx, ry). The open
 * book and the raised bar belong to the pass behind the figure; the turning leaf, the cup, the
 * single dumbbell and the hands gripping the bar belong to the pass in front. Cup and weights are
 * built on an empty picture of the same size, outlined there as one shape, and pasted at (0, 0),
 * so their coordinates are the same on both surfaces.
 */
#include "PropDrawing.h"

#include <algorithm>

#include "Shapes.h"

namespace art {
namespace {

constexpr Rgb kHeartPink{255, 96, 150};
constexpr Rgb kSteamWhite{240, 240, 248};
constexpr Rgb kBookCover{90, 150, 210};
constexpr Rgb kPaper{252, 250, 236};
constexpr Rgb kIron{110, 110, 130};
constexpr Rgb kIronLight{170, 170, 190};
constexpr Rgb kCup{255, 255, 255};
constexpr Rgb kDrink{240, 170, 90};

}  // namespace

void DrawProp(Picture& p, const Figure& f, const FigureLayout& at, double lx, double ly, double rx,
              double ry, bool inFront) {
  double r = at.r;
  switch (f.pose.prop) {
    case Prop::None:
      break;
    case Prop::BookOpen:
    case Prop::BookTurn: {
      if (inFront) {
        if (f.pose.prop == Prop::BookTurn) {
          // The larger ink triangle goes first, and the paper one inside it leaves a dark rim.
          FillTriangle(p, at.cx, ly - r * 0.55, at.cx + r * 0.5, ly - r * 0.85, at.cx + r * 0.55,
                       ly - r * 0.1, kInk);
          FillTriangle(p, at.cx + 0.5, ly - r * 0.5, at.cx + r * 0.45, ly - r * 0.75,
                       at.cx + r * 0.48, ly - r * 0.15, kPaper);
        }
        break;
      }
      // The book is centred on the figure and takes only its height from the left hand.
      double half = r * 0.75, top = ly - r * 0.6, bottom = ly + r * 0.25;
      FillRoundRect(p, Round(at.cx - half - 2), Round(top - 1), Round(at.cx + half + 2),
                    Round(bottom + 2), 1, kInk);
      FillRect(p, Round(at.cx - half - 1), Round(top), Round(at.cx + half + 1), Round(bottom + 1),
               kBookCover);
      FillRect(p, Round(at.cx - half), Round(top), Round(at.cx - 0.5), Round(bottom), kPaper);
      FillRect(p, Round(at.cx + 0.5), Round(top), Round(at.cx + half), Round(bottom), kPaper);
      // Lines of text on every second row: with r 12 and ly 30 the page runs from 22.8 to 33,
      // giving lines on rows 25, 27, 29 and 31.
      for (double ty = top + 2; ty < bottom - 1; ty += 2) {
        DrawLine(p, Round(at.cx - half + 1), Round(ty), Round(at.cx - 2), Round(ty),
                 Rgb{180, 190, 210});
        DrawLine(p, Round(at.cx + 2), Round(ty), Round(at.cx + half - 1), Round(ty),
                 Rgb{180, 190, 210});
      }
      // Fills the gap between the pages: with at.cx at 20 the left page ends at column 19, the
      // right one starts at 21, and the spine takes 20.
      FillRect(p, Round(at.cx - 0.5), Round(top), Round(at.cx + 0.5), Round(bottom + 1), kInk);
      break;
    }
    case Prop::CupHeld:
    case Prop::CupSip: {
      if (!inFront) break;
      double cx = rx + (f.pose.prop == Prop::CupSip ? 1.5 : -0.5), top = ry - 5;
      Picture cup(p.Width(), p.Height());
      FillRect(cup, Round(cx - 3), Round(top), Round(cx + 3), Round(top + 7), kCup);
      FillRect(cup, Round(cx - 3), Round(top), Round(cx + 3), Round(top + 2), kDrink);
      FillRect(cup, Round(cx - 2), Round(top + 3), Round(cx + 2), Round(top + 5), kHeartPink);
      // These four pixels form the handle. They enclose two empty ones beside the cup, which
      // AddOutline then inks as the hole.
      cup.Set(Round(cx + 3), Round(top + 2), kCup);
      cup.Set(Round(cx + 4), Round(top + 3), kCup);
      cup.Set(Round(cx + 4), Round(top + 4), kCup);
      cup.Set(Round(cx + 3), Round(top + 5), kCup);
      cup.AddOutline(kInk);
      p.Paste(cup, 0, 0);
      // Steam goes straight onto p after the paste, so it gets no outline.
      if (f.pose.effects & kSteam) {
        for (int i = 0; i < 2; ++i) {
          int sx = Round(cx - 1 + i * 2), sy = Round(top - 3);
          StampGrid(p, sx, sy - 4, {"#.", ".#", "#.", ".#"}, {{'#', kSteamWhite}});
        }
      }
      break;
    }
    case Prop::DumbbellDown:
    case Prop::DumbbellCurl: {
      if (!inFront) break;
      double half = 4 + f.look.stage * 0.5;
      Picture bell(p.Width(), p.Height());
      FillRect(bell, Round(rx - half), Round(ry - 0.5), Round(rx + half), Round(ry + 1), kIron);
      FillRoundRect(bell, Round(rx - half - 2), Round(ry - 3), Round(rx - half + 1), Round(ry + 4),
                    1, kIron);
      FillRoundRect(bell, Round(rx + half - 1), Round(ry - 3), Round(rx + half + 2), Round(ry + 4),
                    1, kIron);
      bell.Set(Round(rx - half - 1), Round(ry - 2), kIronLight);
      bell.Set(Round(rx + half), Round(ry - 2), kIronLight);
      bell.AddOutline(kInk);
      p.Paste(bell, 0, 0);
      // The hand is painted again over the pasted bar so that it appears to grip it.
      FillEllipseLined(p, rx, ry, 1.9, 1.9, f.skin, kInk);
      break;
    }
    case Prop::DumbbellsUp: {
      if (inFront) {
        FillEllipseLined(p, lx, ly, 1.9, 1.9, f.skin, kInk);
        FillEllipseLined(p, rx, ry, 1.9, 1.9, f.skin, kInk);
        break;
      }
      Picture bar(p.Width(), p.Height());
      // The smaller y is the higher hand; using it for the whole bar keeps the bar level when the
      // hands differ.
      double y = std::min(ly, ry);
      FillRect(bar, Round(lx - 5), Round(y - 0.5), Round(rx + 5), Round(y + 1), kIron);
      // With lx 10 and rx 30 the bar covers columns 5 to 34 and the plates 3 to 6 and 34 to 37.
      for (double end : {lx - 6, rx + 5}) {
        FillRoundRect(bar, Round(end - 1), Round(y - 4), Round(end + 3), Round(y + 5), 1, kIron);
        bar.Set(Round(end), Round(y - 3), kIronLight);
      }
      bar.AddOutline(kInk);
      p.Paste(bar, 0, 0);
      break;
    }
  }
}

}  // namespace art
