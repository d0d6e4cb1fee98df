#pragma once
// A pet read from a file, brought into the ranges the game itself writes, so
// that no stored byte leads the game where play never could.
#include "pet/PetState.h"

// Gauges, day and hour past their ends become their last valid values; a
// ran-away form is the finished ran-away pet; a form past it (the went-home
// mark, whose final form no file holds) is the starting form, and unfinished
// it has reached its last day, so the farewell comes.
PetState WithinGameRanges(PetState pet);

// The last day has ended, but the farewell has not run to its end (a save
// made while it ran): it is due now.
bool FarewellIsDue(const PetState& pet);
