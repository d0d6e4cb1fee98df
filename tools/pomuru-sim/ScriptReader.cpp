#include "ScriptReader.h"

#include "platform/system/DescriptorWatch.h"

ScriptReader::ScriptReader(std::FILE* file) : file_(file != nullptr ? file : stdin) {
  // Unbuffered, so that a readable descriptor means a character to read.
  std::setvbuf(file_, nullptr, _IONBF, 0);
}

// The program waits for the next command as its loop waits for input: what
// it watches (a second start's knock, a signal) is served meanwhile.
void ScriptReader::WaitForInput() {
  while (!platform::PollWithWatchedDescriptors(fileno(file_), -1)) {
  }
}

bool ScriptReader::ReadLine(std::string& line) {
  line.clear();
  int c = 0;
  bool any = false;
  for (;;) {
    WaitForInput();
    if ((c = std::fgetc(file_)) == EOF) break;
    any = true;
    if (c == '\n') break;
    line += static_cast<char>(c);
  }
  if (!any) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ++lineNumber_;
  return true;
}

bool ScriptReader::Next(ScriptCommand& command) {
  std::string line;
  while (ReadLine(line)) {
    std::vector<std::string> words = SplitWords(line);
    // SplitWords yields no empty words, so front().front() is valid once the list is known not to
    // be empty.
    if (words.empty() || words.front().front() == '#') continue;
    command.lineNumber = lineNumber_;
    command.name = words.front();
    command.arguments.assign(words.begin() + 1, words.end());
    return true;
  }
  return false;
}

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}
