#pragma once
// Colours shared by every form and by the art drawn around her.
#include "Rgb.h"

namespace art {

inline constexpr Rgb kInk{76, 44, 60};
inline constexpr Rgb kSkin{255, 228, 208};
inline constexpr Rgb kEyeDark{84, 50, 56};

}  // namespace art
