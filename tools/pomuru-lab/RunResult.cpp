/*
 * Writes a RunResult as lines of text, each a key with its values, and reads such text back.
 * FormatRunResult and ParseRunResult must agree on keys and order of values; ReadLine handles one
 * line for the parser.
 */
#include "RunResult.h"

#include <sstream>

namespace {

// In the order of LifeEnd, since the words are looked up by its numeric value in both directions.
constexpr std::string_view kEndWords[] = {"ranaway", "memory", "newlife", "unfinished"};

std::string EndWord(LifeEnd end) { return std::string(kEndWords[static_cast<int>(end)]); }

bool FindEnd(const std::string& word, LifeEnd& end) {
  for (int i = 0; i < 4; ++i) {
    if (kEndWords[i] == word) {
      end = static_cast<LifeEnd>(i);
      return true;
    }
  }
  return false;
}

bool ReadLine(const std::string& key, std::istringstream& line, RunResult& result) {
  if (key == "started") return static_cast<bool>(line >> result.started);
  if (key == "ticks") return static_cast<bool>(line >> result.ticks);
  if (key == "seconds") return static_cast<bool>(line >> result.seconds);
  if (key == "reached") {
    std::string marks;
    if (!(line >> marks) || marks.size() != kLabFormCount) return false;
    for (int i = 0; i < kLabFormCount; ++i) result.reached[i] = marks[i] == '1';
    return true;
  }
  if (key == "life") {
    std::string word;
    LifeRecord life;
    if (!(line >> word >> life.finalForm) || !FindEnd(word, life.end)) return false;
    result.lives.push_back(life);
    return true;
  }
  if (key == "name") {
    int index = -1;
    if (!(line >> index) || index < 0 || index > kLabFormCount) return false;
    line.get();  // the space before the name
    // Takes the rest of the line, so a name may contain spaces or be empty. Index 24 is valid too,
    // as there are 25 names.
    std::getline(line, result.formNames[index]);
    return true;
  }
  return false;
}

}  // namespace

std::string FormatRunResult(const RunResult& result) {
  std::ostringstream out;
  out << "started " << result.started << "\n";
  for (const LifeRecord& life : result.lives) {
    out << "life " << EndWord(life.end) << " " << life.finalForm << "\n";
  }
  out << "reached ";
  for (bool reached : result.reached) out << (reached ? '1' : '0');
  out << "\n";
  for (int i = 0; i <= kLabFormCount; ++i)
    out << "name " << i << " " << result.formNames[i] << "\n";
  // Seconds go out with the stream's default six significant digits, so 12.345678 arrives as
  // 12.3457. The closing "end" marks the report as whole.
  out << "ticks " << result.ticks << "\nseconds " << result.seconds << "\nend\n";
  return out.str();
}

int ParseRunResult(std::string_view text, RunResult& result) {
  result = RunResult{};
  std::istringstream in{std::string(text)};
  std::string lineText;
  while (std::getline(in, lineText)) {
    std::istringstream line(lineText);
    std::string key;
    line >> key;
    if (key == "end") return 1;
    // An unknown key or a malformed value refuses the whole report. What was read before it stays
    // in `result`, so callers should use it after a return of 1 alone.
    if (!ReadLine(key, line, result)) return 0;
  }
  return 0;
}
