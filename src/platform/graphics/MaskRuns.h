#pragma once
// The stretches of a mask picture that are not white, row by row: the parts a
// masked copy takes from its source. Found once per mask and reused, since a
// pet frame's mask is tested on every frame drawn with it.
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Mask columns x0 up to but not including x1.
struct MaskRun {
  int x0 = 0;
  int x1 = 0;
};

class MaskRuns {
 public:
  // pixels: height rows of stride pixels, 0x00RRGGBB; white is 0xFFFFFF.
  void Find(const std::uint32_t* pixels, int width, int height, int stride);
  void Forget();
  bool IsFound() const { return found_; }
  // Row y's runs, left to right; none outside the rows found.
  std::span<const MaskRun> Row(int y) const;

 private:
  bool found_ = false;
  std::vector<MaskRun> runs_;
  std::vector<std::size_t> rowStarts_;  // one for each row and one past the last
};

}  // namespace platform
