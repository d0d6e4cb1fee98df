/*
 * Defines the two shared pointers, null until a game sets them.
 */
#include "ui/SharedRecords.h"

GameState* game = nullptr;
LoadedData* loaded = nullptr;
