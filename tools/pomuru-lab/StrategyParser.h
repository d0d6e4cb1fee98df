#pragma once
// Reads a strategy file's text. One rule or setting a line; '#' starts a
// comment. The grammar is in README.md and in pomuru-lab --help.
#include <string>
#include <string_view>

#include "Strategy.h"

// 1 with `strategy` filled; 0 with `error` as "NAME:LINE: why" for the first
// faulty line (or "NAME: why" for the file as a whole).
int ParseStrategy(std::string_view text, const std::string& name, Strategy& strategy,
                  std::string& error);

// The grammar, for --help.
extern const char* const kStrategyGrammar;
