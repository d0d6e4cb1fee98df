/*
 * Reads a text file into a vector of lines and writes such a vector back, in binary mode so that
 * line ends are handled here alone.
 */
#include "TextLines.h"

#include <fstream>
#include <sstream>

int ReadTextLines(const std::string& path, std::vector<std::string>& lines, std::string& error) {
  lines.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return 0;
  }
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return 1;
}

int WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                   std::string& error) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << '\n';
  // Closing flushes the buffer, so the check below also catches a failed open or a late write
  // error.
  out.close();
  if (!out) {
    error = "cannot write " + path;
    return 0;
  }
  return 1;
}
