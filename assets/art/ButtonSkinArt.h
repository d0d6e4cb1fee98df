#pragma once
// The 41 pictures of the button skin, in archive entry order.
#include <string>
#include <vector>

#include "SkinEntry.h"

namespace art {

std::vector<SkinEntry> DrawButtonSkin();

}  // namespace art
