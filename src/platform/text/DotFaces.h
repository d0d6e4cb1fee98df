#pragma once
// A set of bitmap faces drawn at their own dot size, numbered by JIS codes:
// half-width (JIS X 0201) and full-width (JIS X 0208), each regular and bold.
// Found at their Debian package's folder, through fontconfig only when one is
// elsewhere; each face is opened when a character first needs it.
#include <array>
#include <memory>
#include <string>

#include "platform/text/FontFace.h"

namespace platform {

struct DotFaceFiles {
  int minCellHeight;
  int maxCellHeight;
  // In [wide][bold] order: half-width regular and bold, full-width regular and bold.
  std::array<const char*, 4> names;
  StrikeCut halfWidthCut;  // what a cell shorter than the strike leaves out
  StrikeCut fullWidthCut;
};

class DotFaces {
 public:
  explicit DotFaces(const DotFaceFiles& files) : files_(files) {}

  // Looks for the files; true when all four are installed. Until it has
  // looked, and after Forget, the set serves no height.
  bool Find();
  void Forget();
  bool Serves(int cellHeight) const {
    return found_ && cellHeight >= files_.minCellHeight && cellHeight <= files_.maxCellHeight;
  }
  // Null when the face's file cannot be opened as a font.
  FontFace* Face(bool wide, bool bold);
  StrikeCut Cut(bool wide) const { return wide ? files_.fullWidthCut : files_.halfWidthCut; }

 private:
  const DotFaceFiles& files_;
  std::array<std::string, 4> paths_;
  std::array<std::unique_ptr<FontFace>, 4> faces_;
  std::array<bool, 4> opened_{};  // an attempt was made, whether or not it worked
  bool found_ = false;
};

}  // namespace platform
