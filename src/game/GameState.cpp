#include "game/GameState.h"

#include "platform/core/ShiftJis.h"

GameState* game = nullptr;

// Any distinct non-zero bytes serve, but saved collections are compared with
// this table: changing it forgets every collection saved before.
const CollectionBytes collectionMarks = {
    0x00, 0x3A, 0x71, 0x1C, 0xE5, 0x48, 0x9B, 0x27, 0xD3, 0x6E, 0xB4, 0x05,
    0x8F, 0x52, 0xC9, 0x16, 0xAD, 0x63, 0xF8, 0x39, 0x84, 0x2D, 0xEA, 0x57,
};

const char* const appTitle = platform::Sjis("リカのぽむる");
