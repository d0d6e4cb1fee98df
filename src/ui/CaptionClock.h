#pragma once
// Hands the pet's clock line, with the local wall-clock time, to the main
// caption strip. Once at skin set-up and then every tick.
void UpdateCaptionClock();
