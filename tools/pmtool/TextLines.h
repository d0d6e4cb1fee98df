#pragma once
// UTF-8 text files of one entry a line, as pmtool extracts and packs them.
#include <string>
#include <vector>

// Splits on "\n" (a "\r" before it is dropped); a final line break ends the last
// line rather than starting an empty one. 1, or 0 with `error` set.
int ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string& error);

// Each line followed by "\n". 1, or 0 with `error` set.
int WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                   std::string& error);
