#pragma once
// Failure messages in the system's message box, titled from appTitle. Formats
// and their text arguments are UTF-8, printf-style and checked by the
// compiler; the finished text is converted to Shift-JIS once.

inline constexpr int kErrorBox = 16;    // "<appTitle> エラー", stop icon
inline constexpr int kWarningBox = 48;  // "<appTitle> 警告", exclamation icon

void ShowWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ShowError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Any other kind gets appTitle alone as its title and no icon. The text is
// Shift-JIS. Returns when the box is closed, or at once when it cannot be shown.
void ShowAppMessageBox(int kind, const char* text);

// The damaged-file warning that archive readers show, naming the file.
void ShowDamagedFile(const char* name);
// The warning that an archive's tables do not fit in memory, naming the file.
void ShowNoMemoryFor(const char* name);
