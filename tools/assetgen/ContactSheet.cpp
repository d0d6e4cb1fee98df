/*
 * Collects labelled pictures in rows and lays them out on one sheet under a title. Render goes
 * over the rows twice, first to measure and then to draw, and both passes must compute the same
 * cell widths and row heights or the cells run past the sheet.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "PixelFont.h"
#include "Shapes.h"

namespace assetgen {
namespace {

constexpr int kGap = 6;
constexpr int kLabelHeight = 8;
constexpr art::Rgb kSheet{40, 40, 52};
constexpr art::Rgb kText{240, 240, 240};
constexpr art::Rgb kCheckLight{236, 236, 236};
constexpr art::Rgb kCheckDark{204, 204, 212};

}  // namespace

// One empty row exists from the start, so Add and Break can use rows_.back() at once.
ContactSheet::ContactSheet(std::string title) : title_(std::move(title)) { rows_.emplace_back(); }

void ContactSheet::Add(const art::Picture& picture, std::string label) {
  rows_.back().push_back({picture, std::move(label)});
}

void ContactSheet::Break() {
  // A break on an empty row does nothing, so repeated breaks leave no gap.
  if (!rows_.back().empty()) rows_.emplace_back();
}

art::Picture ContactSheet::Render() const {
  int width = art::LabelWidth(title_, 2) + 2 * kGap;
  int height = kGap * 2 + 10;
  for (const auto& row : rows_) {
    int rowWidth = kGap, rowHeight = 0;
    for (const Cell& cell : row) {
      // The wider of picture and label sets the cell: a 32-pixel picture with a 50-pixel label
      // advances x by 56.
      int cellWidth = std::max(cell.picture.Width(), art::LabelWidth(cell.label));
      rowWidth += cellWidth + kGap;
      rowHeight = std::max(rowHeight, cell.picture.Height() + kLabelHeight);
    }
    width = std::max(width, rowWidth);
    height += rowHeight + kGap;
  }
  art::Picture sheet(width, height);
  art::FillRect(sheet, 0, 0, width, height, kSheet);
  art::DrawLabel(sheet, kGap, kGap, title_, kText, 2);
  // The same sum as the starting height: a gap, 10 rows for the title, another gap.
  int y = kGap * 2 + 10;
  for (const auto& row : rows_) {
    int x = kGap, rowHeight = 0;
    for (const Cell& cell : row) {
      const art::Picture& pic = cell.picture;
      for (int py = 0; py < pic.Height(); ++py) {
        for (int px = 0; px < pic.Width(); ++px) {
          art::Rgb c = ((px / 4 + py / 4) % 2 == 0) ? kCheckLight : kCheckDark;
          sheet.Set(x + px, y + py, pic.IsSet(px, py) ? pic.At(px, py) : c);
        }
      }
      art::DrawLabel(sheet, x, y + pic.Height() + 2, cell.label, kText);
      x += std::max(pic.Width(), art::LabelWidth(cell.label)) + kGap;
      rowHeight = std::max(rowHeight, pic.Height() + kLabelHeight);
    }
    y += rowHeight + kGap;
  }
  return sheet;
}

}  // namespace assetgen
