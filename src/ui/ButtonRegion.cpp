#include "ui/ButtonRegion.h"

using platform::Rect;
using platform::Region;

namespace {

bool IsEmptyExtent(const EdgeExtent& extent) { return extent.first == 0 && extent.last == 0; }

// Row extent i describes window row height - 1 - i.
Region RowSpans(const EdgeExtent* rows, int height) {
  Region spans;
  for (int i = 0; i < height; ++i) {
    if (IsEmptyExtent(rows[i])) continue;
    const int y = height - 1 - i;
    spans.Union(Region::FromRect(Rect{rows[i].first, y, rows[i].last + 1, y + 1}));
  }
  return spans;
}

// Column extents hold storage rows, counted from the bottom.
Region ColumnSpans(const EdgeExtent* columns, int width, int height) {
  Region spans;
  for (int j = 0; j < width; ++j) {
    if (IsEmptyExtent(columns[j])) continue;
    spans.Union(
        Region::FromRect(Rect{j, height - 1 - columns[j].last, j + 1, height - columns[j].first}));
  }
  return spans;
}

}  // namespace

Region BuildButtonRegion(const Sprite& picture) {
  if (picture.extents == nullptr) return Region();
  // The picture's own size indexes its table, so a button rectangle that
  // differs from the picture never reads past the table's end.
  const int width = picture.width;
  const int height = picture.height;
  Region region = RowSpans(picture.extents, height);
  region.Intersect(ColumnSpans(picture.extents + height, width, height));
  return region;
}
