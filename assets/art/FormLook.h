#pragma once
// What makes each of リカ's 24 forms look like itself: size, hair, outfit,
// colours and accessories. One drawer turns these into every picture.
#include "Rgb.h"

namespace art {

enum class HairStyle { Bob, Short, Long, Twintails, Ponytail, SideTail, Bun, Messy, Braids };
enum class Headwear {
  None,
  Bow,
  Headband,
  Cap,
  Beret,
  Mortarboard,
  Tiara,
  Crown,
  StarClip,
  Flower,
  Sweatband,
  Laurel,
  SchoolHat,
  Goggles,
  Hachimaki,  // a headband tied with two tails flying behind
  BallCap     // a baseball cap seen from the front
};
enum class Neckwear { None, Ribbon, Tie, Medal, SailorCollar, Sash };
enum class Lower { Skirt, Shorts, Knickers, Dress, Gown };
enum class Temper { Cheerful, Sulky, Dizzy };

struct FormLook {
  int stage = 0;  // 0 toddler .. 5 final: the figure grows with it
  HairStyle hairStyle = HairStyle::Bob;
  Rgb hair;
  Rgb top;     // shirt or dress
  Rgb bottom;  // skirt or shorts
  Rgb trim;    // hems, collars, stripes
  Rgb accent;  // headwear, ties, hair ties
  Rgb shoes;
  int sleeves = 1;  // 0 none, 1 short, 2 long
  Lower lower = Lower::Skirt;
  Headwear headwear = Headwear::None;
  Neckwear neckwear = Neckwear::None;
  bool glasses = false;
  bool coat = false;  // an open coat in trim colour over the top
  bool cape = false;  // a cape in accent colour behind her
  bool bandage = false;
  bool armband = false;     // in accent colour on the left sleeve
  bool glove = false;       // a baseball glove on the left hand
  bool pinstripes = false;  // thin trim-coloured stripes down the top
  bool bib = false;         // a race number on the chest
  bool socks = false;       // long socks in accent colour up to the knee
  Temper temper = Temper::Cheerful;
  Rgb tile;  // background of her collection picture
};

// Form 0 to 23.
const FormLook& LookOfForm(int form);

}  // namespace art
