#pragma once
// Where pomuru-lab finds the data files and the shipped strategies when no
// option names them: beside the program in a build folder, in the share
// folder of an installed copy.
#include <filesystem>

// `programFolder` when it holds the data files, else
// <programFolder>/../share/pomuru.
std::filesystem::path LabHomeFolder(const std::filesystem::path& programFolder);
