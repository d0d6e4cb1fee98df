/*
 * Computes a message box from the top left outwards: the text is cut into lines, the mark pushes
 * the text right, the taller of mark and text sets the body height, and width, button and total
 * height follow from those.
 */
#include "platform/x11/MessageBoxLayout.h"

#include <algorithm>

#include "platform/text/Fonts.h"

namespace platform {
namespace {

constexpr int kMargin = 16;
constexpr int kMarkSize = 32;
constexpr int kLineGap = 4;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 24;
constexpr int kMinimumWidth = 200;

int LineWidth(FontHandle font, const std::string& line) {
  // Without a font each byte counts 6 pixels, so a two-byte character is 12 wide.
  if (font != 0) return TextWidth(font, line);
  return static_cast<int>(line.size()) * (kMessageBoxTextHeight / 2);
}

int WidestLine(FontHandle font, const std::vector<std::string>& lines) {
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, LineWidth(font, line));
  return widest;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view textSjis) {
  // Starting with one empty line means empty text still yields a line; a final line feed adds an
  // empty one.
  std::vector<std::string> lines(1);
  for (char c : textSjis) {
    if (c == '\n') {
      if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
      lines.emplace_back();
    } else {
      lines.back().push_back(c);
    }
  }
  return lines;
}

MessageBoxLayout LayOutMessageBox(MessageBoxKind kind, std::string_view textSjis, FontHandle font) {
  MessageBoxLayout layout;
  layout.lines = SplitLines(textSjis);
  layout.lineHeight = kMessageBoxTextHeight + kLineGap;
  int textLeft = kMargin;
  if (kind != MessageBoxKind::Plain) {
    layout.mark = Rect{kMargin, kMargin, kMargin + kMarkSize, kMargin + kMarkSize};
    textLeft = layout.mark.right + kMargin;
  }
  // An error box with one five-byte line and no font: text 16 high, body 32, so the text starts at
  // y 24; width is 64 + 30 + 16 = 110, raised to 200; the button spans y 64 to 88 and the height
  // is 104.
  int textHeight = static_cast<int>(layout.lines.size()) * layout.lineHeight;
  int bodyHeight = std::max(textHeight, layout.mark.Height());
  layout.textOrigin = Point{textLeft, kMargin + (bodyHeight - textHeight) / 2};
  layout.width = std::max(kMinimumWidth, textLeft + WidestLine(font, layout.lines) + kMargin);
  int buttonTop = kMargin + bodyHeight + kMargin;
  int buttonLeft = (layout.width - kButtonWidth) / 2;
  layout.okButton =
      Rect{buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight};
  layout.height = layout.okButton.bottom + kMargin;
  return layout;
}

}  // namespace platform
