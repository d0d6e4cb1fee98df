#include "FrameSkinArt.h"

#include <string>

#include "ButtonFace.h"
#include "Effects.h"
#include "FigureDrawer.h"
#include "Icons.h"
#include "PixelFont.h"
#include "Shapes.h"

namespace art {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kPinkBase{255, 214, 228};
constexpr Rgb kPinkLight{255, 234, 242};
constexpr Rgb kPinkDeep{214, 110, 150};
constexpr Rgb kPanel{250, 196, 216};
constexpr Rgb kCream{255, 250, 240};
constexpr Rgb kTrough{96, 56, 76};
constexpr Rgb kSlot{140, 96, 116};

// The skin's colours: caption gradient base, caption text and shadow, dialog
// background, box text and shadow, status and letter text and shadow.
constexpr std::array<Rgb, 8> kColours = {Rgb{40, 8, 48},     Rgb{255, 255, 255}, Rgb{24, 0, 32},
                                         Rgb{250, 224, 236}, Rgb{80, 32, 64},    Rgb{255, 214, 230},
                                         Rgb{56, 40, 96},    Rgb{222, 212, 240}};

// A recessed frame one pixel outside the rectangle: dark above and left, light below.
void Inset(Picture& p, int left, int top, int right, int bottom, int depth) {
  // Ring 1 touches the rectangle and is the darkest. With depth 2 the dark side is darkened by 60
  // on ring 1 and by 30 on ring 2, so the edge seems to fall inwards.
  for (int i = 1; i <= depth; ++i) {
    Rgb dark = Darker(kPinkDeep, 30 * (depth - i + 1)), light = kPinkLight;
    FillRect(p, left - i, top - i, right + i, top - i + 1, dark);
    FillRect(p, left - i, top - i, left - i + 1, bottom + i, dark);
    FillRect(p, left - i, bottom + i - 1, right + i, bottom + i, light);
    // Starts one row lower than the ring so that the top right corner stays dark; the light bottom
    // strip has already taken the bottom left corner.
    FillRect(p, right + i - 1, top - i + 1, right + i, bottom + i, light);
  }
}

// The inner radius is one less than the outer, which keeps the border one pixel thick round the
// corners. The highlight starts 5 pixels in to stay clear of the curve.
void Panel(Picture& p, int left, int top, int right, int bottom) {
  FillRoundRect(p, left, top, right, bottom, 6, kPinkDeep);
  FillRoundRect(p, left + 1, top + 1, right - 1, bottom - 1, 5, kPanel);
  FillRect(p, left + 5, top + 2, right - 5, top + 3, kPinkLight);
}

Picture WindowBackground() {
  Picture p(200, 200);
  FillRect(p, 0, 0, 200, 200, kInk);  // outside the window's rounded region
  FillRoundRect(p, 1, 1, 199, 199, 13, kPinkDeep);
  FillRoundRect(p, 3, 3, 197, 197, 11, kPinkBase);
  // Polka dots, every 10 pixels, rows offset.
  for (int y = 6; y < 196; y += 10) {
    for (int x = 6 + (y / 10 % 2) * 5; x < 196; x += 10) {
      FillRect(p, x, y, x + 2, y + 2, kPinkLight);
    }
  }
  // Top row: gauge seats and a ribbon between them.
  for (int gx : {kStaminaGaugeX, kFullnessGaugeX}) {
    FillRoundRect(p, gx - 2, kGaugeY - 2, gx + kGaugeWidth + 2, kGaugeY + kGaugeHeight + 2, 3,
                  kPinkDeep);
  }
  // Between them a bow and sparkles: decoration, with nothing that reads as a bar.
  StampGrid(p, 94, 6,
            {"##.......##", "#p##...##p#", "#ppp#k#ppp#", "#ppkkkkkpp#", "#ppp#k#ppp#",
             "#p##.#.##p#", "##..#.#..##"},
            {{'#', kPinkDeep}, {'p', Rgb{255, 150, 190}}, {'k', Rgb{230, 80, 130}}});
  for (int x : {74, 86, 114, 126}) DrawSparkle(p, x, 10, x % 12 == 2 ? 2 : 1, kWhite);
  // Caption band seat.
  FillRoundRect(p, 3, 14, 197, 38, 3, kInk);
  FillRect(p, 5, 16, 195, 36, kTrough);
  // Pet area: a recessed window.
  Inset(p, kPetAreaX, kPetAreaY, kPetAreaX + kPetAreaSize, kPetAreaY + kPetAreaSize, 2);
  FillRect(p, kPetAreaX, kPetAreaY, kPetAreaX + kPetAreaSize, kPetAreaY + kPetAreaSize, kTrough);
  // Care button column and the bottom row.
  Panel(p, 134, 39, 190, 192);
  Panel(p, 9, 158, 134, 192);
  for (int i = 0; i < 5; ++i) {
    FillRoundRect(p, 137, 41 + 30 * i, 187, 70 + 30 * i, 8, Darker(kPanel, 40));
  }
  for (int i = 0; i < 4; ++i) {
    FillRoundRect(p, 11 + 30 * i, 161, 41 + 30 * i, 190, 7, Darker(kPanel, 40));
  }
  return p;
}

Picture GaugeBackground(bool stamina) {
  Picture p(kGaugeWidth, kGaugeHeight);
  FillRoundRect(p, 0, 0, kGaugeWidth, kGaugeHeight, 3, kInk);
  FillRoundRect(p, 1, 1, kGaugeWidth - 1, kGaugeHeight - 1, 2, kCream);
  // The trough and the nine empty pip slots (pips are 4 apart).
  int troughLeft = stamina ? 0 : 10, troughRight = stamina ? 37 : 47;
  FillRect(p, troughLeft + 1, 2, troughRight, 9, kTrough);
  for (int i = 0; i < 9; ++i) {
    int x = stamina ? 33 - 4 * i : 11 + 4 * i;
    FillRect(p, x, 3, x + 3, 8, kSlot);
  }
  if (stamina) {
    DrawBoltIcon(p, 42, 5);
  } else {
    DrawSmallMugIcon(p, 5, 5);
  }
  return p;
}

// The size, 3 by 5, must match the slots of GaugeBackground. A light top row, a dark bottom row
// and one lit pixel at the left make it look raised.
Picture Pip(Rgb colour) {
  Picture p(3, 5);
  FillRect(p, 0, 0, 3, 5, colour);
  FillRect(p, 0, 0, 3, 1, Lighter(colour, 130));
  FillRect(p, 0, 4, 3, 5, Darker(colour, 60));
  p.Set(0, 1, Lighter(colour, 80));
  return p;
}

// Centred on x 30, where the balloon's rows are centred once it is placed at (2, 2).
// Rows of 14 bytes run from x 2 to 57 of it: the corners stay small enough to
// leave a pixel of white around their first and last letters.
Picture Balloon() {
  Picture p(60, 32);
  FillRoundRect(p, 0, 0, 60, 28, 5, kInk);
  FillTriangle(p, 40, 24, 52, 24, 54, 31.5, kInk);
  FillRoundRect(p, 1, 1, 59, 27, 4, kWhite);
  FillTriangle(p, 42, 25, 50.5, 25, 52.5, 29.5, kWhite);
  FillRect(p, 8, 25, 52, 26, Rgb{236, 232, 244});
  return p;
}

Picture Icon(void (*draw)(Picture&, int, int)) {
  Picture p(16, 16);
  draw(p, 8, 8);
  return p;
}

// A round white badge behind an icon, so it reads over the background picture.
Picture BadgeIcon(void (*draw)(Picture&, int, int), Rgb ring) {
  Picture p(16, 16);
  FillEllipse(p, 8, 8, 8, 8, kInk);
  FillEllipse(p, 8, 8, 7, 7, ring);
  FillEllipse(p, 8, 8, 6, 6, kWhite);
  // The icon gets a layer of its own so that AddOutline follows the icon's shape and not the edge
  // of the badge.
  Picture icon(16, 16);
  draw(icon, 8, 8);
  icon.AddOutline(kInk);
  for (int y = 1; y < 15; ++y) {
    for (int x = 1; x < 15; ++x) {
      double dx = x + 0.5 - 8, dy = y + 0.5 - 8;
      // Keeps the icon within about 6.5 pixels of the centre, so it cannot cover the ink rim.
      // Pixel (12, 12) gives 4.5 * 4.5 * 2 = 40.5 and is kept; (13, 11) gives 30.25 + 12.25 = 42.5
      // and is dropped.
      if (icon.IsSet(x, y) && dx * dx + dy * dy <= 42) p.Set(x, y, icon.At(x, y));
    }
  }
  return p;
}

void DrawSmallDumbbell(Picture& p, int cx, int cy) {
  FillRect(p, cx - 3, cy - 1, cx + 3, cy + 1, Rgb{150, 150, 170});
  FillRect(p, cx - 5, cy - 3, cx - 2, cy + 3, Rgb{80, 80, 100});
  FillRect(p, cx + 2, cy - 3, cx + 5, cy + 3, Rgb{80, 80, 100});
  p.Set(cx - 4, cy - 2, Rgb{170, 170, 190});
  p.Set(cx + 3, cy - 2, Rgb{170, 170, 190});
}

void DrawSmallBook(Picture& p, int cx, int cy) {
  FillRect(p, cx - 5, cy - 3, cx + 5, cy + 4, Rgb{60, 110, 200});
  FillRect(p, cx - 4, cy - 4, cx, cy + 2, Rgb{252, 250, 236});
  FillRect(p, cx + 1, cy - 4, cx + 5, cy + 2, Rgb{252, 250, 236});
  // Paints the last column of the right page blue again, so the cover shows one pixel at the right
  // as it does at the left.
  FillRect(p, cx + 4, cy - 4, cx + 5, cy + 2, Rgb{60, 110, 200});
  FillRect(p, cx - 3, cy - 2, cx - 1, cy - 1, Rgb{150, 160, 200});
  FillRect(p, cx + 2, cy - 2, cx + 4, cy - 1, Rgb{150, 160, 200});
  FillRect(p, cx - 3, cy, cx - 1, cy + 1, Rgb{150, 160, 200});
  FillRect(p, cx + 2, cy, cx + 4, cy + 1, Rgb{150, 160, 200});
}

void DrawSmallMirror(Picture& p, int cx, int cy) {
  FillRect(p, cx - 1, cy + 2, cx + 1, cy + 6, Rgb{230, 90, 150});
  FillEllipse(p, cx, cy - 1.5, 4, 4.5, Rgb{255, 120, 180});
  FillEllipse(p, cx, cy - 1.5, 2.6, 3.1, Rgb{190, 225, 255});
  p.Set(cx - 2, cy - 3, kWhite);
  p.Set(cx - 1, cy - 4, kWhite);
}

void DrawSmallStar(Picture& p, int cx, int cy) {
  DrawStar(p, cx + 0.5, cy + 0.8, 5.5, Rgb{255, 190, 30});
}

// Each motif appears twice, 16 pixels apart both ways, which is half the tile. Repeated tiles
// therefore show an even staggered pattern, and no motif touches an edge where a seam could cut
// it.
Picture DialogTile() {
  Picture p(32, 32);
  FillRect(p, 0, 0, 32, 32, kColours[3]);
  Rgb dot = Mix(kColours[3], Rgb{255, 180, 210}, 110);
  StampGrid(p, 5, 6, {".#.#.", "#####", ".###.", "..#.."}, {{'#', dot}});
  StampGrid(p, 21, 22, {".#.#.", "#####", ".###.", "..#.."}, {{'#', dot}});
  FillRect(p, 22, 7, 24, 9, Lighter(kColours[3], 150));
  FillRect(p, 6, 23, 8, 25, Lighter(kColours[3], 150));
  return p;
}

// Returns the looks in the order normal, pressed, hover, which becomes their order in the skin.
// Roles are the name and the look, such as "ok pressed".
std::vector<SkinEntry> DialogButton(const char* name, Rgb base,
                                    const std::function<void(Picture&, int, int)>& label) {
  std::vector<SkinEntry> looks;
  const std::pair<ButtonLook, const char*> kinds[] = {{ButtonLook::Normal, "normal"},
                                                      {ButtonLook::Pressed, "pressed"},
                                                      {ButtonLook::Hover, "hover"}};
  for (auto [look, lookName] : kinds) {
    looks.push_back(
        {DrawButtonFace(48, 32, 10, base, look, label), std::string(name) + " " + lookName});
  }
  return looks;
}

void LabelOk(Picture& p, int cx, int cy) {
  // "OK" in thick strokes, with a soft shadow.
  for (int pass = 0; pass < 2; ++pass) {
    // The first pass paints the shadow one pixel right and down; the second paints the white
    // letters over it.
    Rgb c = pass == 0 ? Rgb{40, 90, 50} : kWhite;
    int d = pass == 0 ? 1 : 0;
    int x = cx - 9 + d, y = cy - 5 + d;
    FillRect(p, x + 1, y, x + 6, y + 2, c);
    FillRect(p, x + 1, y + 9, x + 6, y + 11, c);
    FillRect(p, x, y + 1, x + 2, y + 10, c);
    FillRect(p, x + 5, y + 1, x + 7, y + 10, c);
    FillRect(p, x + 10, y, x + 12, y + 11, c);
    for (int i = 0; i < 6; ++i) {
      // The arms of the K both leave the stem at y + 5 and move one column out per row, ending at
      // y and y + 10, level with the O.
      FillRect(p, x + 12 + i, y + 5 - i, x + 14 + i, y + 6 - i, c);
      FillRect(p, x + 12 + i, y + 5 + i, x + 14 + i, y + 6 + i, c);
    }
  }
}

void LabelKana(Picture& p, int cx, int cy, KanaWord word, Rgb shadow) {
  DrawKanaWord(p, cx + 1, cy + 1, word, shadow);
  // The white word is drawn twice, one pixel apart, to thicken its strokes; the shadow has to go
  // down first.
  DrawKanaWord(p, cx + 1, cy, word, kWhite);
  DrawKanaWord(p, cx, cy, word, kWhite);
}

Picture StatusPanel() {
  Picture p(224, 256);
  // A thin frame: the rights notice starts 4 pixels inside the panel.
  FillRoundRect(p, 0, 0, 224, 256, 10, kInk);
  FillRoundRect(p, 1, 1, 223, 255, 9, kPinkDeep);
  FillRoundRect(p, 2, 2, 222, 254, 8, kCream);
  // Header: title and form name sit on a soft pink band.
  FillRoundRect(p, 5, 5, 219, 48, 6, Rgb{255, 226, 236});
  for (int x = 12; x < 212; x += 6) p.Set(x, 46, kPanel);
  // Gauge rows and grade rows on faint stripes, each with a bullet.
  Rgb stripe{252, 242, 228};
  const int rows[] = {54, 72, 90, 114, 132, 150, 168};
  const Rgb bullets[] = {{255, 90, 120}, {110, 190, 90},  {240, 160, 80}, {255, 140, 60},
                         {90, 140, 230}, {255, 100, 170}, {230, 90, 110}};
  for (int i = 0; i < 7; ++i) {
    if (i % 2 == 0) FillRect(p, 6, rows[i] - 2, 218, rows[i] + 14, stripe);
    FillEllipse(p, 7.5, rows[i] + 6.5, 2.5, 2.5, bullets[i]);
    p.Set(6, rows[i] + 5, kWhite);
  }
  FillRect(p, 10, 109, 214, 110, kPanel);
  FillRect(p, 10, 200, 214, 201, kPanel);
  // A small ribbon in the top corners.
  DrawSmallHeartIcon(p, 14, 14);
  DrawSmallHeartIcon(p, 209, 14);
  return p;
}

// Pieces come out row by row, so piece r * 4 + c starts at (c * 56, r * 64); piece 6 starts at
// (112, 64).
std::vector<Picture> SliceStatusPanel(const Picture& panel) {
  std::vector<Picture> pieces;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      Picture piece(56, 64);
      for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 56; ++x) {
          // Unset pixels are skipped, so the area outside the panel's rounded corners stays unset
          // in the pieces too.
          if (panel.IsSet(c * 56 + x, r * 64 + y))
            piece.Set(x, y, panel.At(c * 56 + x, r * 64 + y));
        }
      }
      pieces.push_back(piece);
    }
  }
  return pieces;
}

// Placed at (104, 24) and drawn masked. The text block is the rows of up to 16
// bytes at x 120 to 248 and y 40 to 76 and the signature ending at (236, 104):
// the paper, from (115, 35) to (253, 109), leaves 4 pixels of it on every side,
// and its shadow falls to the lower left, away from the dialog's edge.
Picture LetterPaper() {
  constexpr int kLeft = 11, kTop = 11, kRight = 149, kBottom = 85;
  Picture p(kRight, kBottom + 2);
  FillRect(p, kLeft - 2, kTop + 2, kRight - 2, kBottom + 2, Rgb{214, 190, 200});  // shadow
  FillRect(p, kLeft, kTop, kRight, kBottom, kInk);
  FillRect(p, kLeft + 1, kTop + 1, kRight - 1, kBottom - 1, Rgb{255, 252, 240});
  // A ruled line under each row and under the signature.
  for (int y : {33, 53, kBottom - 4})
    FillRect(p, kLeft + 4, y, kRight - 4, y + 1, Rgb{190, 214, 246});
  // Folded corner and a flower where no text goes.
  FillTriangle(p, kRight - 12, kTop + 1, kRight - 1, kTop + 1, kRight - 1, kTop + 12,
               Rgb{236, 226, 210});
  DrawLine(p, kRight - 12, kTop + 1, kRight - 1, kTop + 12, Rgb{200, 184, 176});
  DrawFlower(p, kLeft + 9, 72, 7, Rgb{255, 170, 200}, Rgb{255, 236, 120});
  DrawFlower(p, kLeft + 19, 76, 5, Rgb{200, 190, 255}, Rgb{255, 250, 250});
  return p;
}

}  // namespace

FrameSkinArt DrawFrameSkin() {
  FrameSkinArt skin;
  skin.colours = kColours;
  auto add = [&](Picture picture, std::string role) {
    skin.entries.push_back({std::move(picture), std::move(role)});
  };
  add(WindowBackground(), "window background");
  add(DialogTile(), "dialog tile");
  add(GaugeBackground(true), "stamina gauge");
  add(GaugeBackground(false), "fullness gauge");
  add(Pip(Rgb{250, 80, 110}), "stamina pip");
  add(Pip(Rgb{120, 200, 70}), "fullness pip");
  add(Balloon(), "balloon");
  add(BadgeIcon(DrawSmallDumbbell, Rgb{255, 170, 90}), "train icon");
  add(BadgeIcon(DrawSmallBook, Rgb{120, 180, 250}), "study icon");
  add(BadgeIcon(DrawSmallMirror, Rgb{255, 150, 200}), "charm icon");
  add(BadgeIcon(DrawSmallStar, Rgb{255, 220, 100}), "praise icon");
  Picture mark = Icon(DrawAngerIcon);
  mark.AddOutline(kWhite);
  add(mark, "wake-up mark");
  for (auto& e : DialogButton("ok", Rgb{130, 210, 140}, LabelOk)) skin.entries.push_back(e);
  for (auto& e : DialogButton("yes", Rgb{255, 150, 190}, [](Picture&p, int x, int y) {
         LabelKana(p, x, y, KanaWord::Hai, Rgb{150, 50, 90});
       })) {
    skin.entries.push_back(e);
  }
  for (auto& e : DialogButton("no", Rgb{130, 170, 240}, [](Picture&p, int x, int y) {
         LabelKana(p, x, y, KanaWord::Iie, Rgb{40, 60, 130});
       })) {
    skin.entries.push_back(e);
  }
  std::vector<Picture> pieces = SliceStatusPanel(StatusPanel());
  for (int i = 0; i < 16; ++i) add(pieces[i], "status " + std::to_string(i));
  add(LetterPaper(), "letter paper");
  return skin;
}

}  // namespace art
