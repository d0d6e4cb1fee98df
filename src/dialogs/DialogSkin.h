#pragma once
// The pieces every skinned screen is built from: the frame skin's tile and
// colours, the jittering caption, the skin's OK, Yes and No buttons, and
// archives opened for the dialog to take over.
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "dialogs/DialogWindow.h"

inline constexpr int kDialogHintCommand = 501;
inline constexpr int kDialogCaptionTimerId = 111;
inline constexpr int kDialogCaptionPeriodMs = 100;
inline constexpr int kDialogButtonWidth = 48;
inline constexpr int kDialogButtonHeight = 32;

// Null when there is no memory for it.
std::unique_ptr<DialogWindow> NewDialogWindow();

// A new Layout dialog owned by the main window, set up over rect (centred
// when at 0, 0) with the frame skin's background. Null without memory.
std::unique_ptr<DialogWindow> NewLayoutScreen(const platform::Rect& rect, TextWeight weight);

// Background tile and colour from the frame skin.
void ApplyFrameSkin(DialogWindow& dialog);
// A caption that jitters, redrawn ten times a second, in the skin's colours.
void SetSkinnedCaption(DialogWindow& dialog, const char* text);

void AddOkButton(DialogWindow& dialog, std::FILE* frameArchive);
void AddYesNoButtons(DialogWindow& dialog, std::FILE* frameArchive);

// Opens an archive read-only for a dialog; the missing-file warning on failure.
std::FILE* OpenDialogArchive(const char* name);

// printf with a UTF-8 format and UTF-8 text arguments, which the compiler
// checks; the Shift-JIS form of the result, of at most 255 bytes.
std::string FormatText(const char* utf8Format, ...) __attribute__((format(printf, 1, 2)));

// The frame skin, then the character archive; when the second is missing the
// first is closed again. 1, or 0 after the missing-file warning.
struct ScreenArchives {
  std::FILE* frame = nullptr;
  std::FILE* character = nullptr;
};
int OpenFrameAndCharacter(ScreenArchives& archives);

// Runs the dialog modally and destroys it; its end value or -1.
int RunAndDestroy(std::unique_ptr<DialogWindow> dialog);
