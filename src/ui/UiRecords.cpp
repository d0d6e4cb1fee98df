/*
 * Gives the shared pointer its one definition, null at start.
 */
#include "ui/UiRecords.h"

UiRecords* ui = nullptr;
