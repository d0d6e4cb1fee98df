#pragma once
// Data files live in the working folder and are opened by bare name.
#include <cstdint>
#include <cstdio>
#include <vector>

// Opens `name` with a C library `mode`. When that fails and reportMissing is 1,
// warns which file is missing and where it belongs. Null on failure; the caller
// closes the stream.
std::FILE* OpenDataFile(const char* name, const char* mode, int reportMissing);

// Reads an archive whole: opened read-only, the missing-file warning when it
// cannot be opened. 1 with the bytes, or 0.
int ReadDataFile(const char* name, std::vector<std::uint8_t>& bytes);

// Reads what remains of an open stream. 0 on a read error.
int ReadWholeStream(std::FILE* file, std::vector<std::uint8_t>& bytes);
