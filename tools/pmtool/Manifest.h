#pragma once
// The plain-text manifest from which `pmtool pack` builds an archive. One
// statement a line, words separated by spaces, "#" starts a comment:
//
//   kind character|frame|button
//   id RIKA                      character: 4 ASCII characters or 8 hex digits
//   names FILE                   character: form names, one a line (25)
//   speech FILE                  character: speech lines, one a line (315)
//   letters FILE                 character: letter lines, one a line (192)
//   animation ID FIRST COUNT SEQ character: ID 0-9, SEQ frame numbers like 0,1,0,1
//   colour INDEX RED GREEN BLUE  frame: INDEX 0-7, values 0-255
//   image FILE                   a PNG picture; one a table entry, in entry order
//
// Text files are UTF-8; missing lines are empty. Paths are relative to the
// manifest's folder.
#include <array>
#include <string>
#include <vector>

#include "data/ArchiveSources.h"
#include "data/ImageArchive.h"

struct Manifest {
  ArchiveKind kind = ArchiveKind::Character;
  FourBytes characterId{};
  std::string namesFile;
  std::string speechFile;
  std::string lettersFile;
  std::array<AnimationSource, kAnimationCount> animations{};
  std::array<platform::Colour, kSkinColourCount> colours{};
  std::vector<std::string> imageFiles;  // resolved against the manifest's folder
};

// 1, or 0 with `error` naming the line.
int ReadManifest(const std::string& path, Manifest& manifest, std::string& error);

// "character", "frame" or "button" as a kind; false for any other word.
bool ParseArchiveKind(const std::string& word, ArchiveKind& kind);

// The manifest text that `pmtool extract` writes beside the files it names.
std::string ManifestText(const Manifest& manifest);
