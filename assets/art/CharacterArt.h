#pragma once
// Every picture of the character archive: the frames of each form's ten
// animations and one collection picture per form.
#include "Picture.h"

namespace art {

inline constexpr int kFormCount = 24;
inline constexpr int kFrameWidth = 104;
inline constexpr int kFrameHeight = 96;
inline constexpr int kCollectionSize = 40;

Picture DrawFrame(int form, int animation, int frame);
Picture DrawCollectionPicture(int form);
// A face-on bust of the first form on a rounded tile: the program's icon.
Picture DrawIconPicture(int size);

}  // namespace art
