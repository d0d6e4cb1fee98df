#pragma once
// The picture behind her in the pet area: her room.
#include "Picture.h"

namespace art {

inline constexpr int kBackgroundSize = 112;

Picture DrawBackground();

}  // namespace art
