#pragma once
// The welcome shown when a new game starts: thanks for starting the program,
// the length of the pet's life and a request to take good care of it.

// The dialog's result (1), or kDialogNotShown when it cannot be shown.
int ShowGreeting();
