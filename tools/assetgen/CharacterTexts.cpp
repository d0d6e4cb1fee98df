/*
 * Loads the character's three lists of texts and converts them to Shift-JIS, refusing whatever
 * would not fit. LoadCharacterTexts takes the files in turn and passes each one's content to
 * ParseTexts, which checks every line and then that no index was left out. A file that cannot be
 * opened is no error: PlaceholderTexts fills its list and its name is recorded in placeholders.
 * The first bad line ends the loading, and lists read before it stay filled.
 */
#include "CharacterTexts.h"

#include <fstream>
#include <sstream>

#include "platform/text/ShiftJis.h"

namespace assetgen {
namespace {

std::string Where(const std::string& file, int lineNumber) {
  return file + ":" + std::to_string(lineNumber) + ": ";
}

// Checks the byte limits of one Shift-JIS text; returns an empty string when it fits.
std::string CheckLength(const std::string& sjis, const TextRules& rules) {
  // Limits count encoded bytes, so a two-byte character uses up two.
  if (static_cast<int>(sjis.size()) > rules.maxBytes) {
    return "is " + std::to_string(sjis.size()) + " Shift-JIS bytes, at most " +
           std::to_string(rules.maxBytes);
  }
  if (rules.maxRowBytes == 0) return {};
  std::size_t split = sjis.find("\\n");
  if (split != std::string::npos && sjis.find("\\n", split + 2) != std::string::npos) {
    return "has more than one \\n";
  }
  // Without a break the whole text is one row, so the row limit applies to it: 15 bytes of speech
  // fail although 31 are allowed in total. Two full speech rows take 14 + 2 + 14 = 30 bytes and
  // pass. Letters also need the total limit, as two rows of 16 would take 34.
  std::size_t first = split == std::string::npos ? sjis.size() : split;
  std::size_t second = split == std::string::npos ? 0 : sjis.size() - split - 2;
  std::size_t longest = std::max(first, second);
  if (static_cast<int>(longest) > rules.maxRowBytes) {
    return "has a row of " + std::to_string(longest) + " Shift-JIS bytes, at most " +
           std::to_string(rules.maxRowBytes);
  }
  return {};
}

// Returns -1 for anything but one to six digits, so signs and spaces are refused while "007" gives
// 7. Six digits reach at most 999999, which cannot overflow the int.
int ParseIndex(const std::string& digits) {
  if (digits.empty() || digits.size() > 6) return -1;
  int value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

int ParseTexts(const std::string& content, const TextRules& rules, const std::string& shownName,
               std::vector<std::string>& texts, std::string& error) {
  std::vector<std::string> found(rules.count);
  // The line on which each index was found. Line numbers start at 1, so 0 means not seen yet.
  std::vector<int> lineOf(rules.count, 0);
  std::istringstream in(content);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    // Files with Windows line ends leave a carriage return here, which would otherwise become part
    // of the text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#' || line.find_first_not_of(" \t") == std::string::npos) {
      continue;
    }
    // The first tab ends the index; later tabs belong to the text.
    std::size_t tab = line.find('\t');
    int index = tab == std::string::npos ? -1 : ParseIndex(line.substr(0, tab));
    if (index < 0) {
      error = Where(shownName, lineNumber) + "expected INDEX<TAB>TEXT";
      return 0;
    }
    if (index >= rules.count) {
      error = Where(shownName, lineNumber) + "index " + std::to_string(index) +
              " is out of range 0 to " + std::to_string(rules.count - 1);
      return 0;
    }
    if (lineOf[index] != 0) {
      error = Where(shownName, lineNumber) + "index " + std::to_string(index) + " repeats line " +
              std::to_string(lineOf[index]);
      return 0;
    }
    std::string utf8 = line.substr(tab + 1);
    std::string sjis = platform::ToShiftJis(utf8);
    // A character the code page lacks does not survive the way there and back, so the comparison
    // reveals it.
    if (platform::FromShiftJis(sjis) != utf8) {
      error = Where(shownName, lineNumber) + "index " + std::to_string(index) +
              " has a character outside code page 932";
      return 0;
    }
    std::string problem = CheckLength(sjis, rules);
    if (!problem.empty()) {
      error = Where(shownName, lineNumber) + "index " + std::to_string(index) + " " + problem;
      return 0;
    }
    found[index] = sjis;
    lineOf[index] = lineNumber;
  }
  // Gaps are reported only after the whole file is read, since the indexes may come in any order.
  for (int i = 0; i < rules.count; ++i) {
    if (lineOf[i] == 0) {
      error = shownName + ": index " + std::to_string(i) + " is missing";
      return 0;
    }
  }
  // The caller's list is replaced only here, so after an error it is unchanged.
  texts = std::move(found);
  return 1;
}

std::vector<std::string> PlaceholderTexts(const TextRules& rules) {
  std::vector<std::string> texts;
  for (int i = 0; i < rules.count; ++i) {
    std::string utf8;
    // The kind of text is told from the count alone, so this works only while names, speech lines
    // and letter lines differ in number.
    if (rules.count == ::kFormNameCount) {
      utf8 = i == 0 ? "リカ" : (i == 24 ? "家出中のリカ" : "リカ その" + std::to_string(i));
    } else if (rules.count == ::kSpeechLineCount) {
      utf8 = i == 0 ? "よろしくね！" : "セリフ " + std::to_string(i);
    } else {
      utf8 = "おてがみ " + std::to_string(i) + "\\nまたね！";
    }
    texts.push_back(platform::ToShiftJis(utf8));
  }
  return texts;
}

int LoadCharacterTexts(const std::string& folder, CharacterTexts& texts, std::string& error) {
  struct Slot {
    // References, so the loop below fills the caller's lists directly.
    const TextRules& rules;
    std::vector<std::string>& target;
  };
  Slot slots[] = {
      {kNameRules, texts.names}, {kSpeechRules, texts.speech}, {kLetterRules, texts.letters}};
  for (Slot& slot : slots) {
    std::string path = folder + "/" + slot.rules.fileName;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
      slot.target = PlaceholderTexts(slot.rules);
      texts.placeholders.push_back(slot.rules.fileName);
      continue;
    }
    std::ostringstream content;
    content << file.rdbuf();
    // The path is passed as the shown name, so messages begin with the file and line.
    if (!ParseTexts(content.str(), slot.rules, path, slot.target, error)) return 0;
  }
  return 1;
}

}  // namespace assetgen
