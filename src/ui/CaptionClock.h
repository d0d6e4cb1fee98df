#pragma once
// Hands the pet's clock line, with the app's time of day (LocalClock.h), to
// the main caption strip. Once at skin set-up and then every tick.
void UpdateCaptionClock();
