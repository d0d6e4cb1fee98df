#pragma once
// The ten animations of the character: the pose of each frame image and the
// frame sequence, one entry a tick. Ids are the director's animation ids.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Pose.h"

namespace art {

enum AnimationId : int {
  kWoken = 0,
  kCharm = 1,
  kDrink = 2,
  kExhausted = 3,
  kJoy = 4,
  kPraise = 5,
  kAsleep = 6,
  kStudy = 7,
  kTrain = 8,
  kIdle = 9,
  kAnimationCount = 10,
};

struct AnimationArt {
  std::string_view name;
  bool oneShot = false;
  std::vector<Pose> frames;            // 1 to 4 images
  std::vector<std::uint8_t> sequence;  // frame numbers, one a tick
};

const std::vector<AnimationArt>& CharacterAnimations();

// Images per form: all frames of all animations, one after another in id order.
int ImagesPerForm();
int FirstImageOf(int animation);

}  // namespace art
