#pragma once
// The last screen of a life: the end, and who made the program.

// The dialog's result (1), or kDialogNotShown when it cannot be shown.
int ShowCredits();
