#pragma once
// Whole-file reads and writes: every data file is read whole, then decoded.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Reads the regular file at `path`, up to the size of the largest archive. 1,
// or 0 with `error` set.
int ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

// Writes bytes to `path` (created or replaced). 1, or 0 with `error` set.
int WriteBytesToFile(const std::string& path, std::span<const std::uint8_t> bytes,
                     std::string& error);
