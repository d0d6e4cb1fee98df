/*
 * Defines the shared pointer to the loaded data, which starts out null.
 */
#include "data/LoadedData.h"

LoadedData* loaded = nullptr;
