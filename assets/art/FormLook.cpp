/*
 * Holds the wardrobe: one FormLook for each form, indexed by form number. BuildLooks starts each
 * entry with Make, which sets the stage, hair and colours, and then assigns the fields that differ
 * from the defaults. Those assignments have to follow the Make call, since it replaces the whole
 * entry. LookOfForm builds the table on its first call and hands out references into it from then
 * on.
 */
#include "FormLook.h"

#include <array>

namespace art {
namespace {

constexpr Rgb kChestnut{214, 120, 72};
constexpr Rgb kWhite{250, 250, 252};
constexpr Rgb kNavy{52, 62, 120};
constexpr Rgb kRed{222, 64, 72};
constexpr Rgb kGold{248, 200, 64};
constexpr Rgb kPink{250, 150, 186};
// Make gives these to every form; an entry that wants other shoes sets them afterwards.
constexpr Rgb kBrownShoe{120, 72, 56};
constexpr Rgb kBlackShoe{60, 56, 72};

// Tiles by line: warm for strength, pink for charm, blue for brains.
constexpr Rgb kStrengthTile{255, 214, 170};
constexpr Rgb kCharmTile{255, 206, 226};
constexpr Rgb kBrainsTile{196, 220, 255};
// Worn by forms 7 and 12. Forms 1, 2 and 23 use none of the four shared tiles and pass a colour of
// their own.
constexpr Rgb kMixedTile{214, 240, 196};

// The last five parameters are all Rgb, so two swapped colours still compile: the order is top,
// bottom, trim, accent, tile. Fields not set here keep FormLook's defaults, which means a skirt,
// short sleeves, no headwear or neckwear and a cheerful temper.
FormLook Make(int stage, HairStyle style, Rgb top, Rgb bottom, Rgb trim, Rgb accent, Rgb tile) {
  FormLook look;
  // Besides the body's build, the stage sets the head size on the collection picture: radius 11 +
  // stage * 0.4, so 11 at stage 0 and 13 at stage 5.
  look.stage = stage;
  look.hairStyle = style;
  look.hair = kChestnut;
  look.top = top;
  look.bottom = bottom;
  look.trim = trim;
  look.accent = accent;
  look.shoes = kBrownShoe;
  look.tile = tile;
  return look;
}

// Stages rise with the form number: form 0 is stage 0, then come five forms for each of stages 1
// to 4, and the last three are stage 5, 1 + 20 + 3 = 24.
std::array<FormLook, 24> BuildLooks() {
  std::array<FormLook, 24> looks;
  using H = HairStyle;
  using W = Headwear;
  using N = Neckwear;

  // 0: the little one.
  looks[0] = Make(0, H::Bob, Rgb{255, 176, 200}, Rgb{255, 176, 200}, kWhite, kRed, kCharmTile);
  looks[0].lower = Lower::Dress;
  looks[0].headwear = W::Bow;

  // 1: neglected, sulky and grey.
  looks[1] = Make(1, H::Messy, Rgb{150, 140, 150}, Rgb{120, 112, 124}, Rgb{176, 168, 176},
                  Rgb{136, 128, 136}, Rgb{208, 208, 214});
  looks[1].temper = Temper::Sulky;
  looks[1].bandage = true;
  looks[1].shoes = Rgb{104, 100, 108};

  // 2: drunk, flushed and dizzy.
  looks[2] = Make(1, H::Bob, Rgb{236, 120, 96}, Rgb{150, 64, 80}, Rgb{255, 224, 160}, kGold,
                  Rgb{255, 196, 180});
  // Dizzy changes more than the face: Figure also swaps the shared skin colour for a redder one.
  // No other form has this temper.
  looks[2].temper = Temper::Dizzy;
  looks[2].neckwear = N::Tie;
  looks[2].sleeves = 2;

  // 3 to 5: first steps.
  looks[3] = Make(1, H::Short, Rgb{255, 160, 64}, Rgb{72, 112, 200}, kWhite, kRed, kStrengthTile);
  looks[3].lower = Lower::Shorts;
  looks[3].bandage = true;
  looks[4] = Make(1, H::Twintails, Rgb{186, 156, 240}, Rgb{186, 156, 240}, kWhite,
                  Rgb{255, 90, 150}, kCharmTile);
  looks[4].lower = Lower::Dress;
  looks[4].headwear = W::Flower;
  looks[4].neckwear = N::Ribbon;
  looks[5] = Make(1, H::Bob, Rgb{110, 150, 220}, kNavy, kWhite, kRed, kBrainsTile);
  looks[5].headwear = W::SchoolHat;
  // This accent and the trim below win over the kRed and kWhite passed to Make, so these are the
  // lines to edit for this form's colours.
  looks[5].accent = Rgb{250, 206, 50};
  looks[5].neckwear = N::Ribbon;
  looks[5].trim = kRed;
  looks[5].shoes = kBlackShoe;

  // 6 to 10.
  looks[6] = Make(2, H::Short, Rgb{70, 160, 230}, Rgb{40, 48, 80}, kWhite, Rgb{70, 160, 230},
                  kStrengthTile);
  looks[6].lower = Lower::Shorts;
  looks[6].headwear = W::Sweatband;
  looks[6].shoes = Rgb{240, 240, 240};
  looks[7] = Make(2, H::SideTail, Rgb{250, 220, 90}, Rgb{80, 130, 200}, Rgb{56, 96, 170},
                  Rgb{60, 170, 110}, kMixedTile);
  looks[7].lower = Lower::Shorts;
  looks[7].headwear = W::Cap;
  looks[7].bandage = true;
  looks[8] =
      Make(2, H::Twintails, Rgb{80, 196, 236}, Rgb{80, 196, 236}, kWhite, kGold, kCharmTile);
  looks[8].lower = Lower::Dress;
  looks[8].headwear = W::StarClip;
  looks[8].neckwear = N::Ribbon;
  looks[8].sleeves = 0;
  looks[9] = Make(2, H::Bob, Rgb{236, 180, 60}, Rgb{150, 110, 80}, Rgb{236, 226, 200},
                  Rgb{176, 76, 64}, kBrainsTile);
  looks[9].headwear = W::Beret;
  looks[9].sleeves = 2;
  looks[10] = Make(2, H::Long, kWhite, kNavy, kNavy, kRed, kBrainsTile);
  looks[10].neckwear = N::SailorCollar;
  looks[10].headwear = W::Headband;
  looks[10].glasses = true;
  looks[10].shoes = kBlackShoe;

  // 11 to 15.
  looks[11] =
      Make(3, H::Ponytail, Rgb{255, 130, 40}, Rgb{40, 40, 64}, kWhite, kWhite, kStrengthTile);
  looks[11].lower = Lower::Shorts;
  looks[11].sleeves = 0;
  looks[11].bib = true;
  // Takes the place of the white accent given to Make and matches the dark shorts.
  looks[11].accent = Rgb{40, 40, 64};
  looks[11].shoes = Rgb{250, 90, 60};
  looks[12] = Make(3, H::Braids, kWhite, Rgb{60, 130, 96}, Rgb{60, 130, 96}, kRed, kMixedTile);
  looks[12].neckwear = N::Tie;
  // The armband and the tie both take the accent, red here, while the skirt and the trim share one
  // green.
  looks[12].armband = true;
  looks[12].headwear = W::Headband;
  looks[12].sleeves = 2;
  looks[12].shoes = kBlackShoe;
  looks[13] = Make(3, H::SideTail, Rgb{56, 50, 64}, kWhite, Rgb{255, 230, 250},
                   Rgb{255, 120, 170}, kCharmTile);
  looks[13].headwear = W::StarClip;
  looks[13].sleeves = 0;
  looks[13].shoes = Rgb{220, 60, 90};
  looks[14] = Make(3, H::Ponytail, Rgb{44, 56, 120}, Rgb{64, 56, 72}, kGold, kGold, kBrainsTile);
  looks[14].neckwear = N::Sash;
  looks[14].headwear = W::Bow;
  looks[14].sleeves = 2;
  looks[14].shoes = kBlackShoe;
  looks[15] = Make(3, H::Bun, Rgb{176, 150, 220}, Rgb{110, 110, 120}, Rgb{250, 250, 250},
                   Rgb{200, 60, 70}, kBrainsTile);
  looks[15].glasses = true;
  looks[15].neckwear = N::Ribbon;
  looks[15].sleeves = 2;

  // 16 to 20.
  looks[16] =
      Make(4, H::Ponytail, kWhite, kWhite, Rgb{150, 170, 220}, Rgb{36, 56, 130}, kStrengthTile);
  looks[16].lower = Lower::Knickers;
  looks[16].headwear = W::BallCap;
  // Stripes use the trim colour and the long socks the accent, so the white uniform gets pale blue
  // stripes and navy socks.
  looks[16].pinstripes = true;
  looks[16].socks = true;
  looks[16].glove = true;
  looks[16].shoes = kBlackShoe;
  looks[17] = Make(4, H::Long, Rgb{250, 250, 244}, Rgb{210, 40, 56}, Rgb{210, 40, 56},
                   Rgb{210, 40, 56}, kStrengthTile);
  looks[17].lower = Lower::Shorts;
  looks[17].headwear = W::Hachimaki;
  looks[17].armband = true;
  looks[17].neckwear = N::Medal;
  looks[18] = Make(4, H::Long, Rgb{200, 30, 60}, Rgb{200, 30, 60}, kGold, kGold, kCharmTile);
  looks[18].lower = Lower::Gown;
  looks[18].headwear = W::Tiara;
  looks[18].sleeves = 0;
  // Overrides the chestnut set by Make. Only forms 18, 22 and 23 do so; 18 and 22 share this
  // darker shade.
  looks[18].hair = Rgb{196, 104, 64};
  looks[19] =
      Make(4, H::Bun, Rgb{90, 70, 60}, Rgb{60, 50, 50}, Rgb{230, 220, 200}, kGold, kBrainsTile);
  looks[19].lower = Lower::Gown;
  looks[19].headwear = W::Mortarboard;
  looks[19].glasses = true;
  looks[19].accent = Rgb{64, 52, 72};
  looks[19].sleeves = 2;
  looks[19].neckwear = N::Tie;
  looks[20] = Make(4, H::Messy, Rgb{120, 200, 190}, Rgb{80, 90, 110}, kWhite, Rgb{250, 140, 60},
                   kBrainsTile);
  // The coat is painted in the trim colour, so the kWhite passed as trim is what makes it white.
  looks[20].coat = true;
  looks[20].sleeves = 2;
  looks[20].headwear = W::Goggles;

  // 21 to 23: the finals.
  looks[21] = Make(5, H::Ponytail, Rgb{250, 80, 40}, Rgb{40, 40, 72}, kGold, Rgb{200, 30, 50},
                   kStrengthTile);
  looks[21].lower = Lower::Shorts;
  looks[21].headwear = W::Laurel;
  looks[21].neckwear = N::Medal;
  looks[21].cape = true;
  looks[21].sleeves = 0;
  looks[22] = Make(5, H::Short, Rgb{96, 60, 170}, Rgb{96, 60, 170}, kGold, kGold, kBrainsTile);
  looks[22].lower = Lower::Gown;
  looks[22].headwear = W::StarClip;
  looks[22].coat = true;
  looks[22].glasses = true;
  looks[22].cape = true;
  looks[22].sleeves = 0;
  looks[22].hair = Rgb{196, 104, 64};
  // Without this the cape would keep the gold accent passed to Make, the same gold as the coat's
  // trim colour.
  looks[22].accent = Rgb{44, 40, 110};  // a night-blue cape
  looks[23] = Make(5, H::Twintails, Rgb{255, 120, 180}, kPink, kGold, Rgb{255, 70, 140},
                   Rgb{255, 236, 160});
  looks[23].lower = Lower::Dress;
  looks[23].headwear = W::Crown;
  looks[23].neckwear = N::Ribbon;
  looks[23].sleeves = 0;
  looks[23].glasses = true;
  looks[23].hair = Rgb{250, 196, 90};
  looks[23].shoes = Rgb{255, 90, 150};
  return looks;
}

}  // namespace

const FormLook& LookOfForm(int form) {
  // A function-local static is built once, even when threads race to the first call, and lives
  // until the program ends, so callers may keep the reference.
  static const std::array<FormLook, 24> looks = BuildLooks();
  // There is no range check in operator[], so form must already be 0 to 23; a negative number
  // would become a huge index in the cast.
  return looks[static_cast<std::size_t>(form)];
}

}  // namespace art
