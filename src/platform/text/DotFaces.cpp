/*
 * Settles the paths of four font files in Find, then opens each on its first Face call. Find
 * starts with Forget, which destroys the open faces, so pointers from Face end there.
 */
#include "platform/text/DotFaces.h"

#include <unistd.h>

#include <vector>

#include "platform/text/InstalledFonts.h"

namespace platform {
namespace {

constexpr const char* kPackageFolder = "/usr/share/fonts/X11/misc/";

bool IsReadable(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

}  // namespace

void DotFaces::Forget() {
  faces_ = {};
  opened_ = {};
  paths_ = {};
  found_ = false;
}

bool DotFaces::Find() {
  Forget();
  std::vector<std::string> missing;
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    paths_[i] = kPackageFolder + std::string(files_.names[i]);
    if (!IsReadable(paths_[i])) missing.push_back(files_.names[i]);
  }
  if (!missing.empty()) {
    const std::vector<std::string> listed = FindFontFiles(missing);
    for (std::size_t i = 0, m = 0; i < paths_.size(); ++i) {
      // Both lists keep the order of names: with 1 and 3 missing, listed[0] fills paths_[1] and
      // listed[1] fills paths_[3].
      if (m < missing.size() && missing[m] == files_.names[i]) paths_[i] = listed[m++];
    }
  }
  found_ = true;
  for (const std::string& path : paths_) found_ = found_ && !path.empty();
  return found_;
}

FontFace* DotFaces::Face(bool wide, bool bold) {
  const std::size_t i = std::size_t{wide} * 2 + std::size_t{bold};
  if (!opened_[i]) {
    faces_[i] = FontFace::Open(paths_[i], nullptr);
    // Set even after a failure, so a bad file is not tried again for each character.
    opened_[i] = true;
  }
  return faces_[i].get();
}

}  // namespace platform
