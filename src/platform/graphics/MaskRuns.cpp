/*
 * Turns a mask picture into one flat list of its non-white runs, with an index of where each row's
 * runs begin, from which Row cuts a view.
 */
#include "platform/graphics/MaskRuns.h"

namespace platform {
namespace {

constexpr std::uint32_t kWhitePixel = 0xFFFFFF;

bool KeepsDestination(std::uint32_t maskPixel) { return (maskPixel & 0xFFFFFF) == kWhitePixel; }

}  // namespace

void MaskRuns::Find(const std::uint32_t* pixels, int width, int height, int stride) {
  runs_.clear();
  // Row y's runs lie from rowStarts_[y] up to rowStarts_[y + 1]; the two are equal for an
  // all-white row.
  rowStarts_.assign(1, 0);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::size_t>(y) * stride;
    int x = 0;
    while (x < width) {
      if (KeepsDestination(row[x])) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && !KeepsDestination(row[x])) ++x;
      runs_.push_back(MaskRun{start, x});
    }
    rowStarts_.push_back(runs_.size());
  }
  runs_.shrink_to_fit();
  found_ = true;
}

void MaskRuns::Forget() {
  found_ = false;
  runs_.clear();
  rowStarts_.clear();
}

// The view points into runs_, so the next Find or Forget invalidates it.
std::span<const MaskRun> MaskRuns::Row(int y) const {
  if (y < 0 || static_cast<std::size_t>(y) + 1 >= rowStarts_.size()) return {};
  return std::span<const MaskRun>(runs_).subspan(rowStarts_[y], rowStarts_[y + 1] - rowStarts_[y]);
}

}  // namespace platform
