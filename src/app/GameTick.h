#pragma once
// The game's heartbeat: one call for every 200 ms timer message of the main
// window. Repaints, refreshes the caption clock, lets the director work,
// advances the pet's clock and fires the life events that the clock reports.
void GameTick();
