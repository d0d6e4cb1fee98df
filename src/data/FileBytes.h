#pragma once
// Whole-file reads and writes: every data file is read whole, then decoded.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Reads the regular file at `path`, up to the size of the largest archive.
// true, or false with `error` set.
[[nodiscard]] bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes,
                                 std::string& error);

// Writes bytes to `path` (created or replaced). true, or false with
// `error` set.
[[nodiscard]] bool WriteBytesToFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                    std::string& error);
