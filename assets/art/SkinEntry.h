#pragma once
// One picture of a skin archive with the role it plays, for the contact sheets.
#include <string>

#include "Picture.h"

namespace art {

struct SkinEntry {
  Picture picture;
  std::string role;  // e.g. "train disabled"
};

}  // namespace art
