#pragma once
// The character's words: form names, speech lines and letter lines, read from
// UTF-8 files of "INDEX<TAB>TEXT" lines and held as Shift-JIS.
#include <string>
#include <vector>

#include "data/CharacterArchive.h"

namespace assetgen {

// What one file holds and how long its texts may be, in Shift-JIS bytes.
struct TextRules {
  const char* fileName;
  int count;
  int maxBytes;
  int maxRowBytes;  // 0: the text is not split into rows
};
inline constexpr TextRules kNameRules{"names.txt", ::kFormNameCount, 24, 0};
inline constexpr TextRules kSpeechRules{"speech.txt", ::kSpeechLineCount, 31, 14};
inline constexpr TextRules kLetterRules{"letters.txt", ::kLetterLineCount, 31, 16};

// Parses one file's content. On success fills texts (Shift-JIS, one per index)
// and returns 1; otherwise returns 0 with a message naming the file and line.
int ParseTexts(const std::string& content, const TextRules& rules, const std::string& shownName,
               std::vector<std::string>& texts, std::string& error);

// Short stand-ins used while a file does not exist yet.
std::vector<std::string> PlaceholderTexts(const TextRules& rules);

struct CharacterTexts {
  std::vector<std::string> names;
  std::vector<std::string> speech;
  std::vector<std::string> letters;
  std::vector<std::string> placeholders;  // names of the files that were missing
};

// Reads the three files from folder; a missing file gets placeholders.
int LoadCharacterTexts(const std::string& folder, CharacterTexts& texts, std::string& error);

}  // namespace assetgen
