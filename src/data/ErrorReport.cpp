/*
 * Formats failure messages and shows them in the system's message box under a title that depends
 * on the kind. The warning and error functions collect their arguments for ShowFormatted, which
 * converts the finished text to Shift-JIS and passes it to ShowAppMessageBox. That last step
 * converts the title alone, so text given to it directly must already be Shift-JIS.
 */
#include "data/ErrorReport.h"

#include <cstdarg>
#include <cstdio>

#include "data/DecodeStatus.h"
#include "game/GameState.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/SystemMessageBox.h"

namespace {

constexpr std::size_t kTitleBufferSize = 256;
constexpr std::size_t kTextBufferSize = 512;

constexpr char kNoMemoryText[] = "%s 展開用メモリの\n確保に失敗しました。";

struct BoxLook {
  const char* titleFormat;
  platform::MessageBoxKind kind;
};

BoxLook LookOf(int kind) {
  if (kind == kErrorBox) return {"%s エラー", platform::MessageBoxKind::Error};
  if (kind == kWarningBox) return {"%s 警告", platform::MessageBoxKind::Warning};
  return {"%s", platform::MessageBoxKind::Plain};
}

void ShowFormatted(int kind, const char* utf8Format, std::va_list values) {
  char text[kTextBufferSize];
  // Longer messages are cut to 511 bytes and a null, counted in UTF-8 before the conversion.
  std::vsnprintf(text, sizeof text, utf8Format, values);
  ShowAppMessageBox(kind, platform::ToShiftJis(text).c_str());
}

}  // namespace

void ShowAppMessageBox(int kind, const char* text) {
  BoxLook look = LookOf(kind);
  char title[kTitleBufferSize];
  std::snprintf(title, sizeof title, look.titleFormat, kAppTitleText);
  // A box that cannot be shown counts as closed.
  platform::ShowSystemMessageBox(look.kind, platform::ToShiftJis(title).c_str(), text);
}

void ShowWarning(const char* format, ...) {
  std::va_list values;
  va_start(values, format);
  // The argument list is read once and must stay open until ShowFormatted returns.
  ShowFormatted(kWarningBox, format, values);
  va_end(values);
}

void ShowError(const char* format, ...) {
  std::va_list values;
  va_start(values, format);
  ShowFormatted(kErrorBox, format, values);
  va_end(values);
}

void ShowDamagedFile(const char* name) { ShowWarning(kDamagedFileText, name); }

void ShowNoMemoryFor(const char* name) { ShowWarning(kNoMemoryText, name); }
