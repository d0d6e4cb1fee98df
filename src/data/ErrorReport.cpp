/*
 * Formats failure messages and shows them in the system's message box. ShowWarning and ShowError
 * collect their arguments and go through ShowFormatted to ShowAppMessageBox, which adds title and
 * icon by kind; the two archive warnings are ShowWarning with a fixed text.
 */
#include "data/ErrorReport.h"

#include <cstdarg>
#include <cstdio>

#include "data/DecodeStatus.h"
#include "game/GameState.h"
#include "platform/core/ShiftJis.h"
#include "platform/core/SystemMessageBox.h"

namespace {

constexpr std::size_t kTitleBufferSize = 256;
constexpr std::size_t kTextBufferSize = 512;

constexpr const char* kNoMemoryText = "%s 展開用メモリの\n確保に失敗しました。";

struct BoxLook {
  const char* titleFormat;
  platform::MessageBoxKind kind;
};

// Each title format must hold exactly one %s, because appTitle is the only argument it is given.
BoxLook LookOf(int kind) {
  if (kind == kErrorBox) return {platform::Sjis("%s エラー"), platform::MessageBoxKind::Error};
  if (kind == kWarningBox) return {platform::Sjis("%s 警告"), platform::MessageBoxKind::Warning};
  return {"%s", platform::MessageBoxKind::Plain};
}

void ShowFormatted(int kind, const char* format, std::va_list values) {
  char text[kTextBufferSize];
  // Text that does not fit is cut to 511 bytes and a terminator.
  std::vsnprintf(text, sizeof text, format, values);
  // The finished text is passed on as plain text, so a percent sign inside a file name is not
  // expanded again.
  ShowAppMessageBox(kind, text);
}

}  // namespace

void ShowAppMessageBox(int kind, const char* text) {
  BoxLook look = LookOf(kind);
  char title[kTitleBufferSize];
  std::snprintf(title, sizeof title, look.titleFormat, appTitle);
  // A box that cannot be shown counts as closed.
  platform::ShowSystemMessageBox(look.kind, title, text);
}

void ShowWarning(const char* format, ...) {
  std::va_list values;
  va_start(values, format);
  ShowFormatted(kWarningBox, format, values);
  va_end(values);
}

void ShowError(const char* format, ...) {
  std::va_list values;
  va_start(values, format);
  ShowFormatted(kErrorBox, format, values);
  va_end(values);
}

void ShowDamagedFile(const char* name) { ShowWarning(platform::Sjis(kDamagedFileText), name); }

void ShowNoMemoryFor(const char* name) { ShowWarning(platform::Sjis(kNoMemoryText), name); }
