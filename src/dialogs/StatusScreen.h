#pragma once
// The status screen: the day of the pet's life (or that it is over), its form,
// three gauges in words and four grades as words and marks, above the maker's
// notice. Values are taken once, when it opens.
#include <string>

class DialogWindow;

// The dialog's result (1), or kDialogNotShown when it cannot be shown.
int ShowStatusScreen();

// 0 for a pet that ran away, else 1 (worst) to 5 (best).
int StaminaClass();
int FullnessClass();
// 0 for a pet that ran away, else 1 (sober) to 5 (addicted).
int MoodClass();

// The title line, Shift-JIS: the pet's name with the day while the clock runs,
// else with the words for a memory.
std::string StatusTitle();

// The maker's rights notice, two lines, and below it the web address unless
// it is empty: a build without a real address shows no line for one.
void AddMakerNotice(DialogWindow& dialog, const char* webAddress);
