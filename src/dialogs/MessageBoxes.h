#pragma once
// The game's own skinned boxes: a message with OK, a question with Yes and No.
// Both size themselves to the text (Shift-JIS, a line feed starts a new line)
// and open centred on the screen; the title goes in the caption strip.

// 1 when closed by OK; kDialogNotShown when the box cannot be shown.
int ShowMessage(const char* text, const char* title);

// 6 for Yes, 7 for No, 1 when ended by the dialog's OK command (Return),
// kDialogNotShown when the box cannot be shown. Only 6 means yes.
int AskYesNo(const char* text, const char* title);
