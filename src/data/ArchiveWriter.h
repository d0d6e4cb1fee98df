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

// Each returns true and fills `bytes` with the whole file, or false with `error` set.
[[nodiscard]] bool BuildCharacterArchive(const CharacterSource& source,
                                         std::vector<std::uint8_t>& bytes, std::string& error);
[[nodiscard]] bool BuildFrameSkinArchive(const FrameSkinSource& source,
                                         std::vector<std::uint8_t>& bytes, std::string& error);
[[nodiscard]] bool BuildButtonSkinArchive(const ButtonSkinSource& source,
                                          std::vector<std::uint8_t>& bytes, std::string& error);

// Build, then write to `path` (created or replaced). true, or false with `error`
// set.
[[nodiscard]] bool WriteCharacterArchive(const CharacterSource& source, const std::string& path,
                                         std::string& error);
[[nodiscard]] bool WriteFrameSkinArchive(const FrameSkinSource& source, const std::string& path,
                                         std::string& error);
[[nodiscard]] bool WriteButtonSkinArchive(const ButtonSkinSource& source, const std::string& path,
                                          std::string& error);
