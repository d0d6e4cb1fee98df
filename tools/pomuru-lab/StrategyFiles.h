#pragma once
// Strategy files on disk: one named on the command line, or the shipped ones
// in the strategies folder beside the program file.
#include <string>
#include <vector>

#include "Strategy.h"

// The *.txt files of `folder`, sorted by name.
std::vector<std::string> ShippedStrategyPaths(const std::string& folder);

// 1 with the strategies (named after their files without ".txt"); 0 after
// a message on standard error naming the file and line at fault.
int LoadStrategies(const std::vector<std::string>& paths, std::vector<Strategy>& strategies);
