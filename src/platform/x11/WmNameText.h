#pragma once
// A title as the old WM_NAME property carries it. Its STRING type is
// Latin-1, so only a plain ASCII title goes as STRING; a Japanese one goes as
// COMPOUND_TEXT, its characters in JIS X 0208 and half-width katakana in
// JIS X 0201, each announced by its ISO 2022 designation.
#include <string>
#include <string_view>

namespace platform {

struct WmNameText {
  bool compound = false;  // COMPOUND_TEXT; else STRING
  std::string bytes;
};

// From a Shift-JIS title. A byte pair outside JIS X 0208 and a control
// character become '?'.
WmNameText WmNameFor(std::string_view titleSjis);

}  // namespace platform
