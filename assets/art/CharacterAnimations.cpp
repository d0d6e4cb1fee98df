/*
 * Defines the character's animations as data: a few poses for each and a sequence saying which
 * pose shows at each tick. Every builder fills in Pose values, often by copying one and changing
 * what differs, and Runs expands the timing. Build gathers the results in id order, and
 * CharacterAnimations keeps that one list for the whole program. The image numbering is derived
 * from the same list, so adding or removing a pose shifts the numbers of all later animations.
 */
#include "CharacterAnimations.h"

#include <initializer_list>
#include <utility>

namespace art {
namespace {

// A sequence written as (frame, ticks) runs.
std::vector<std::uint8_t> Runs(std::initializer_list<std::pair<int, int>> runs) {
  // The runs {0, 3}, {1, 2} become 0, 0, 0, 1, 1. Frame numbers index the animation's own pose
  // list and must fit in a byte.
  std::vector<std::uint8_t> sequence;
  for (auto [frame, ticks] : runs) sequence.insert(sequence.end(), ticks, frame);
  return sequence;
}

// The second number falls from 0.95 for a hanging hand to -1.05 for one stretched overhead, so
// smaller means higher.
constexpr HandPlace kDown{0.3, 0.95};
constexpr HandPlace kUp{0.95, -0.75};
constexpr HandPlace kHigh{0.7, -1.05};
constexpr HandPlace kFront{-0.35, 0.55};
constexpr HandPlace kChest{-0.55, 0.35};
constexpr HandPlace kHip{0.55, 0.55};

AnimationArt Woken() {
  Pose rubLeft;
  rubLeft.eyes = Eyes::Grumpy;
  rubLeft.mouth = Mouth::Pout;
  rubLeft.rubLeftEye = true;
  rubLeft.effects = kAnger;
  Pose rubRight = rubLeft;
  // The copy brings the left-eye flag along; without this reset both eyes would be rubbed at once.
  rubRight.rubLeftEye = false;
  rubRight.rubRightEye = true;
  rubRight.mouth = Mouth::Yawn;
  rubRight.effects = kTears;
  rubRight.breathe = 1;
  Pose grumpy;
  grumpy.eyes = Eyes::Grumpy;
  grumpy.mouth = Mouth::Frown;
  grumpy.left = kHip;
  grumpy.right = kHip;
  // Effects are flags, so several can be combined in one pose.
  grumpy.effects = kAnger | kSteam;
  return {"woken",
          true,
          {rubLeft, rubRight, grumpy},
          Runs({{0, 3}, {1, 3}, {0, 3}, {1, 3}, {2, 4}, {1, 3}, {2, 6}})};
}

AnimationArt Charm() {
  Pose pose;
  pose.eyes = Eyes::Sparkle;
  pose.mouth = Mouth::Smile;
  pose.blush = 1;
  pose.left = kChest;
  pose.right = kChest;
  pose.tilt = -1;
  Pose wink;
  wink.eyes = Eyes::Wink;
  wink.mouth = Mouth::Grin;
  wink.blush = 1;
  wink.left = kHip;
  wink.right = HandPlace{0.6, -0.6};
  wink.tilt = 2;
  wink.effects = kSmallHeart;
  // Copied from the wink, so the closed eye, tilt and left hand stay the same while the mouth,
  // right hand and effects change.
  Pose kiss = wink;
  kiss.mouth = Mouth::Kiss;
  kiss.right = HandPlace{1.0, -0.15};
  kiss.effects = kBigHeart | kSmallHeart;
  return {"charm",
          true,
          {pose, wink, kiss},
          Runs({{0, 4}, {1, 4}, {2, 4}, {1, 3}, {2, 5}, {0, 2}, {1, 3}, {2, 5}})};
}

AnimationArt Drink() {
  Pose held;
  held.mouth = Mouth::Open;
  held.left = kDown;
  held.right = HandPlace{-0.4, 0.4};
  held.prop = Prop::CupHeld;
  held.effects = kSteam;
  Pose sip;
  sip.eyes = Eyes::Blink;
  sip.mouth = Mouth::Flat;
  sip.left = kDown;
  sip.prop = Prop::CupSip;
  sip.blush = 1;
  // Copied from held and not from sip, which brings back the lowered cup and its hand position.
  Pose ahh = held;
  ahh.eyes = Eyes::Happy;
  ahh.mouth = Mouth::Grin;
  ahh.blush = 2;
  ahh.effects = kShine;
  return {"drink", true, {held, sip, ahh}, Runs({{0, 4}, {1, 6}, {2, 4}, {1, 6}, {2, 10}})};
}

AnimationArt Exhausted() {
  Pose flat;
  flat.lying = true;
  flat.eyes = Eyes::Tired;
  flat.mouth = Mouth::Wavy;
  flat.effects = kSweat;
  // The copy keeps her lying down; alternating the two sweat effects and the breathing every 5
  // ticks gives the panting.
  Pose pant = flat;
  pant.breathe = 1;
  pant.mouth = Mouth::Tongue;
  pant.effects = kSweatAlt;
  return {"exhausted", false, {flat, pant}, Runs({{0, 5}, {1, 5}})};
}

AnimationArt Joy() {
  Pose crouch;
  crouch.crouch = 1;
  crouch.eyes = Eyes::Happy;
  crouch.mouth = Mouth::Grin;
  crouch.left = HandPlace{0.5, 0.7};
  crouch.right = HandPlace{0.5, 0.7};
  Pose jump;
  jump.rise = 6;
  jump.eyes = Eyes::Happy;
  jump.mouth = Mouth::Grin;
  jump.left = kUp;
  jump.right = kUp;
  jump.effects = kSparkles;
  // The jump rises 6 and then 10, and the sequence passes through the lower pose on the way up and
  // again on the way down: 0, 1, 2, 1, 0.
  Pose peak = jump;
  peak.rise = 10;
  peak.left = kHigh;
  peak.right = kHigh;
  peak.eyes = Eyes::Sparkle;
  peak.blush = 1;
  peak.effects = kSparkles | kShine;
  return {"joy",
          true,
          {crouch, jump, peak},
          Runs({{0, 3}, {1, 2}, {2, 4}, {1, 2}, {0, 3}, {1, 2}, {2, 4}, {1, 2}, {0, 8}})};
}

AnimationArt Praise() {
  Pose cheeks;
  cheeks.eyes = Eyes::Happy;
  cheeks.mouth = Mouth::Smile;
  cheeks.blush = 2;
  cheeks.handsOnCheeks = true;
  cheeks.effects = kFlowers;
  Pose sway = cheeks;
  sway.tilt = 2;
  sway.breathe = 1;
  sway.mouth = Mouth::Grin;
  sway.effects = kSparkles | kSmallHeart;
  return {"praise", true, {cheeks, sway}, Runs({{0, 5}, {1, 5}, {0, 5}, {1, 5}, {0, 5}, {1, 5}})};
}

AnimationArt Asleep() {
  Pose sleep;
  sleep.lying = true;
  sleep.nightcap = true;
  sleep.eyes = Eyes::Sleeping;
  sleep.mouth = Mouth::Open;
  sleep.effects = kSmallZ | kNightSky;
  // Both poses need the lying and nightcap settings, which the copy carries over; only breath,
  // mouth and effects change between them.
  Pose deeper = sleep;
  deeper.breathe = 1;
  deeper.mouth = Mouth::Smile;
  deeper.effects = kBigZ | kNightSkyTwinkle;
  return {"asleep", false, {sleep, deeper}, Runs({{0, 8}, {1, 8}})};
}

AnimationArt Study() {
  Pose read;
  read.eyes = Eyes::LookDown;
  read.mouth = Mouth::Flat;
  read.left = kFront;
  read.right = kFront;
  read.prop = Prop::BookOpen;
  Pose turn = read;
  turn.right = HandPlace{-0.1, 0.25};
  turn.prop = Prop::BookTurn;
  turn.mouth = Mouth::Open;
  // Built afresh, so the book and left hand are set again to match the reading pose. It appears
  // once, for the last 8 ticks.
  Pose idea;
  idea.eyes = Eyes::Sparkle;
  idea.mouth = Mouth::Grin;
  idea.left = kFront;
  idea.right = HandPlace{0.35, -0.9};
  idea.prop = Prop::BookOpen;
  idea.effects = kExclaim;
  return {
      "study", true, {read, turn, idea}, Runs({{0, 6}, {1, 3}, {0, 6}, {1, 3}, {0, 4}, {2, 8}})};
}

AnimationArt Train() {
  Pose down;
  down.eyes = Eyes::Open;
  down.mouth = Mouth::Flat;
  down.left = kDown;
  down.right = HandPlace{0.35, 0.9};
  down.prop = Prop::DumbbellDown;
  Pose curl;
  curl.eyes = Eyes::Tired;
  curl.mouth = Mouth::Grin;
  curl.left = kHip;
  curl.right = HandPlace{0.65, -0.25};
  curl.prop = Prop::DumbbellCurl;
  curl.effects = kEffort | kSweat;
  curl.breathe = 1;
  // The overhead lift uses both hands and comes twice, after three rounds of down and curl,
  // closing the animation with 6 ticks.
  Pose overhead;
  overhead.eyes = Eyes::Tired;
  overhead.mouth = Mouth::Open;
  overhead.left = kHigh;
  overhead.right = kHigh;
  overhead.prop = Prop::DumbbellsUp;
  overhead.effects = kEffort | kSweatAlt;
  return {"train",
          true,
          {down, curl, overhead},
          Runs({{0, 3}, {1, 3}, {0, 3}, {1, 3}, {0, 3}, {1, 3}, {2, 4}, {0, 2}, {2, 6}})};
}

// Mostly standing still, with a blink every few seconds; now and then she steps
// aside humming, and once a loop she stretches and yawns.
AnimationArt Idle() {
  // Left at the defaults of Pose, this is the plain standing figure that the other idle poses
  // return to.
  Pose stand;
  Pose blink;
  blink.eyes = Eyes::Blink;
  Pose hum;
  hum.shift = 3;
  hum.tilt = 1;
  hum.liftFoot = -1;
  hum.eyes = Eyes::Aside;
  hum.mouth = Mouth::Kiss;
  hum.left = HandPlace{0.45, 0.8};
  hum.right = kHip;
  hum.effects = kNote;
  Pose stretch;
  stretch.breathe = -1;
  stretch.eyes = Eyes::Sleeping;
  stretch.mouth = Mouth::Yawn;
  stretch.left = kHigh;
  stretch.right = kHigh;
  stretch.effects = kTears;
  // The loop lasts 155 ticks. It starts and ends on the standing pose, so the wrap shows no jump,
  // and each blink takes a single tick.
  return {"idle",
          false,
          {stand, blink, hum, stretch},
          Runs({{0, 14}, {1, 1},  {0, 12}, {2, 4}, {0, 3},  {2, 5},  {0, 4}, {2, 4}, {0, 13},
                {1, 1},  {0, 15}, {1, 1},  {0, 6}, {3, 9},  {0, 12}, {1, 1}, {0, 3}, {1, 1},
                {0, 14}, {2, 5},  {0, 3},  {2, 5}, {0, 14}, {1, 1},  {0, 4}})};
}

// The position in this list is the animation id, so the order must match AnimationId; a swap would
// play the wrong animation without any compile error.
std::vector<AnimationArt> Build() {
  return {Woken(),  Charm(),  Drink(), Exhausted(), Joy(),
          Praise(), Asleep(), Study(), Train(),     Idle()};
}

}  // namespace

const std::vector<AnimationArt>& CharacterAnimations() {
  // Built on the first call and kept until the program ends, so references to it stay valid.
  static const std::vector<AnimationArt> animations = Build();
  return animations;
}

// Adds up the pose counts of the animations before this one: Woken, Charm and Drink have 3 each,
// so Exhausted starts at 9. The argument may run from 0 to kAnimationCount; anything larger would
// read past the list.
int FirstImageOf(int animation) {
  int first = 0;
  for (int a = 0; a < animation; ++a)
    first += static_cast<int>(CharacterAnimations()[a].frames.size());
  return first;
}

// One past the last id sums every animation, which gives 28 images.
int ImagesPerForm() { return FirstImageOf(kAnimationCount); }

}  // namespace art
