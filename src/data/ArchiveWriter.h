#pragma once
// Builds character, frame skin and button skin archives. Every builder checks the
// same limits the decoders check (and the text field lengths) and refuses with a
// message naming the entry, e.g. "speech line 12: 40 bytes, at most 31 fit".
//
//   CharacterSource rika = ...;
//   std::string error;
//   if (!WriteCharacterArchive(rika, "Rika.pm", error)) fprintf(stderr, "%s\n", error.c_str());
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/ArchiveSources.h"

// Each returns 1 and fills `bytes` with the whole file, or 0 with `error` set.
int BuildCharacterArchive(const CharacterSource& source, std::vector<std::uint8_t>& bytes,
                          std::string& error);
int BuildFrameSkinArchive(const FrameSkinSource& source, std::vector<std::uint8_t>& bytes,
                          std::string& error);
int BuildButtonSkinArchive(const ButtonSkinSource& source, std::vector<std::uint8_t>& bytes,
                           std::string& error);

// Build, then write to `path` (created or replaced). 1, or 0 with `error` set.
int WriteCharacterArchive(const CharacterSource& source, const std::string& path,
                          std::string& error);
int WriteFrameSkinArchive(const FrameSkinSource& source, const std::string& path,
                          std::string& error);
int WriteButtonSkinArchive(const ButtonSkinSource& source, const std::string& path,
                           std::string& error);
