#pragma once
// The 41 pictures of the button skin, in archive entry order.
#include <string>
#include <vector>

#include "Picture.h"

namespace art {

struct SkinEntry {
  Picture picture;
  std::string role;  // e.g. "train disabled", for the contact sheet
};

std::vector<SkinEntry> DrawButtonSkin();

}  // namespace art
