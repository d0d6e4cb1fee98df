#pragma once
// Whole-file reads and writes: every data file is read whole, then decoded.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

// Reads an open stream from its current position to its end. 1, or 0 on a read
// error (bytes then holds what was read).
int ReadAllBytes(std::FILE* file, std::vector<std::uint8_t>& bytes);

// Reads the file at `path`. 1, or 0 with `error` set.
int ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error);

// Writes bytes to `path` (created or replaced). 1, or 0 with `error` set.
int WriteBytesToFile(const std::string& path, std::span<const std::uint8_t> bytes,
                     std::string& error);
