#pragma once
// One frame's pose: body, face, hands, prop and effects. The same pose is drawn
// for every form, so each animation reads the same whichever form plays it.
#include <cstdint>

namespace art {

enum class Eyes {
  Open,
  Blink,
  Happy,
  Wink,
  Grumpy,
  Tired,
  Swirl,
  Sleeping,
  LookDown,
  Sparkle,
  Aside
};
enum class Mouth { Smile, Grin, Open, Frown, Flat, Wavy, Yawn, Pout, Kiss, Tongue };
enum class Prop {
  None,
  CupHeld,
  CupSip,
  BookOpen,
  BookTurn,
  DumbbellDown,
  DumbbellCurl,
  DumbbellsUp
};

// Effects drawn around her, combined as bits.
enum Effect : std::uint32_t {
  kNoEffect = 0,
  kSmallHeart = 1u << 0,
  kBigHeart = 1u << 1,
  kSparkles = 1u << 2,
  kSweat = 1u << 3,
  kSweatAlt = 1u << 4,
  kSmallZ = 1u << 5,
  kBigZ = 1u << 6,
  kTears = 1u << 7,
  kExclaim = 1u << 8,
  kFlowers = 1u << 9,
  kEffort = 1u << 10,
  kSteam = 1u << 11,
  kAnger = 1u << 12,
  kShine = 1u << 13,
  kNote = 1u << 14,             // a hummed note
  kNightSky = 1u << 15,         // moon and stars over the futon
  kNightSkyTwinkle = 1u << 16,  // the same sky with the other stars lit
};

// A hand's place relative to its shoulder, in arm lengths; x grows outward.
struct HandPlace {
  double out = 0.3;
  double down = 0.95;
};

struct Pose {
  bool lying = false;
  double rise = 0;     // pixels the whole figure is lifted (a jump)
  double crouch = 0;   // 0..1: how far the legs are bent
  double breathe = 0;  // pixels the upper body sinks
  double tilt = 0;     // pixels the head leans sideways
  double shift = 0;    // pixels the whole figure stands to the right (a small step)
  int liftFoot = 0;    // -1 the left foot is lifted, 1 the right one
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  int blush = 0;  // 0 none, 1 light, 2 strong
  HandPlace left;
  HandPlace right;
  bool rubLeftEye = false;
  bool rubRightEye = false;
  bool handsOnCheeks = false;
  Prop prop = Prop::None;
  bool nightcap = false;  // worn instead of the form's headwear
  std::uint32_t effects = kNoEffect;
};

}  // namespace art
