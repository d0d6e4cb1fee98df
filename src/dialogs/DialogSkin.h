#pragma once
// The pieces every skinned screen is built from: the frame skin's tile and
// colours, the jittering caption, the skin's OK, Yes and No buttons, and
// archives opened for the dialog to take over.
#include <array>
#include <cstdint>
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

// The buttons read their pictures from the dialog's frame archive.
void AddOkButton(DialogWindow& dialog);
void AddYesNoButtons(DialogWindow& dialog);

// Opens an archive read-only for a dialog; not open, after the missing-file
// warning, on failure.
ArchiveFile OpenDialogArchive(const char* name);

// Opens the frame skin and moves it into `dialog` as its frame archive. false
// after the missing-file warning.
[[nodiscard]] bool GiveFrameArchive(DialogWindow& dialog);

// printf with a UTF-8 format and UTF-8 text arguments, which the compiler
// checks; the Shift-JIS form of the result, of at most 255 bytes.
std::string FormatText(const char* utf8Format, ...) __attribute__((format(printf, 1, 2)));

// Opens the frame skin, then the character archive, and moves both into
// `dialog`. false after the missing-file warning; the dialog then takes neither.
[[nodiscard]] bool GiveFrameAndCharacter(DialogWindow& dialog);

// Runs the dialog modally and destroys it; its end value or kDialogNotShown.
int RunAndDestroy(std::unique_ptr<DialogWindow> dialog);
