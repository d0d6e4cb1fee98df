#pragma once
// The script, one command a line, read as it is needed: a script on standard
// input can be fed while the program runs, which serves its watched
// descriptors while it waits for the next line. Blank lines and lines starting
// with '#' are skipped.
#include <cstdio>
#include <string>
#include <vector>

struct ScriptCommand {
  int lineNumber = 0;
  std::string name;
  std::vector<std::string> arguments;
};

class ScriptReader {
 public:
  // Reads from `file` (not owned; standard input when null).
  explicit ScriptReader(std::FILE* file);

  // The next command; false at the end of the script.
  bool Next(ScriptCommand& command);

 private:
  bool ReadLine(std::string& line);
  void WaitForInput();

  std::FILE* file_;
  int lineNumber_ = 0;
};

// The words of a line, split at spaces and tabs.
std::vector<std::string> SplitWords(const std::string& line);
