#pragma once
// The four events that change the course of a pet's life. Each writes the game
// state first and shows its messages afterwards: ticks keep arriving under the
// message boxes, and the state already written keeps them from firing the same
// event again.

// A new growth form was reached: joy, its line, its collection mark, a message.
void AnnounceEvolution();
// Affection ran out: the pet leaves and the pet area stays empty.
void RunAwayEvent();
// The 20th day ended: letter, credits, then a new life or memory-viewing mode.
void FarewellSequence();
// Asks first; on Yes a fresh pet.
void StartOver();
