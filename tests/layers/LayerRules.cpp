/*
 * Checks the sources of a tree line by line and returns each finding as a text message with file
 * name and, where there is one, line number. ReadLayerEdges turns the layer list into a map, which
 * CrossingIncludes hands to CheckFile for the sources under a root. AmbientNameUses needs no edges
 * and searches chosen folders for given words. Both take their files from SourcesUnder, sorted by
 * path, so a caller can compare the whole list of messages, and both recognise include lines
 * through QuotedInclude.
 */
#include "LayerRules.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// "low/deep/Inner.h" gives "low/deep". A path without a slash gives "", which stands for a file
// directly in the root as well as for an include that names no folder.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The quoted path of an #include line, or "" for any other line. Parsed by
// hand: GCC 12 with the sanitizers warns inside std::regex.
std::string QuotedInclude(const std::string& line) {
  constexpr const char* kSpace = " \t\r\f\v";
  std::size_t at = line.find_first_not_of(kSpace);
  if (at == std::string::npos || line[at] != '#') return "";
  at = line.find_first_not_of(kSpace, at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
  at = line.find_first_not_of(kSpace, at + 7);
  if (at == std::string::npos || line[at] != '"') return "";
  const std::size_t end = line.find('"', at + 1);
  if (end == std::string::npos || end == at + 1) return "";
  return line.substr(at + 1, end - at - 1);
}

bool IsSource(const fs::path& file) {
  return file.extension() == ".h" || file.extension() == ".cpp";
}

// The folder has to be listed under its exact name: an entry for "low" does not cover files in
// "low/deep".
void CheckFile(const fs::path& root, const fs::path& file, const LayerEdges& edges,
               std::vector<std::string>& problems) {
  const std::string name = fs::relative(file, root).generic_string();
  const std::string folder = FolderOf(name);
  const auto allowed = edges.find(folder);
  if (allowed == edges.end()) {
    // Without an entry there is no set to judge the includes by, so the file gets this one message
    // and its lines are not read.
    problems.push_back(name + ": folder \"" + folder + "\" is not in the layer list");
    return;
  }
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string included = QuotedInclude(line);
    const std::string target = FolderOf(included);
    // An empty target covers lines without a quoted include as well as includes such as "Local.h"
    // that name no folder.
    if (target.empty() || target == folder || allowed->second.count(target) != 0) continue;
    problems.push_back(name + ":" + std::to_string(number) + ": includes \"" + included +
                       "\", which \"" + folder + "\" may not include");
  }
}

bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool UsesWord(const std::string& code, const std::string& word) {
  // A rejected match moves the search on by one character only. In "endgame game" the match at 3
  // fails because a 'd' precedes it, and the one at 8 counts.
  for (std::size_t at = code.find(word); at != std::string::npos; at = code.find(word, at + 1)) {
    const bool startsWord = at == 0 || !IsWordCharacter(code[at - 1]);
    const std::size_t end = at + word.size();
    const bool endsWord = end == code.size() || !IsWordCharacter(code[end]);
    if (startsWord && endsWord) return true;
  }
  return false;
}

std::vector<fs::path> SourcesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  // The directory iterator would throw on a missing folder; here it simply holds no sources.
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
  }
  // Directory iteration has no specified order.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

LayerEdges ReadLayerEdges(const fs::path& file) {
  LayerEdges edges;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    if (line.empty() || line[0] == '#' || colon == std::string::npos) continue;
    // The lookup creates the entry, so "low:" with nothing after the colon still lists the folder,
    // with no lower ones. A folder named on two lines gets the union of both.
    std::set<std::string>& lower = edges[line.substr(0, colon)];
    std::istringstream words(line.substr(colon + 1));
    for (std::string word; words >> word;) lower.insert(word);
  }
  return edges;
}

std::vector<std::string> CrossingIncludes(const fs::path& root, const LayerEdges& edges) {
  std::vector<std::string> problems;
  for (const fs::path& file : SourcesUnder(root)) CheckFile(root, file, edges, problems);
  return problems;
}

std::vector<std::string> AmbientNameUses(const fs::path& root,
                                         const std::vector<std::string>& folders,
                                         const std::vector<std::string>& names) {
  std::vector<std::string> problems;
  for (const std::string& folder : folders) {
    for (const fs::path& file : SourcesUnder(root / folder)) {
      std::ifstream in(file);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        // An include path may contain a searched name as its folder, as "game/GameState.h" does
        // for "game".
        if (!QuotedInclude(line).empty()) continue;
        const std::string code = line.substr(0, line.find("//"));
        // UsesWord answers yes or no, so a line that repeats one name gives one message, while two
        // different names give two.
        for (const std::string& name : names) {
          if (!UsesWord(code, name)) continue;
          problems.push_back(fs::relative(file, root).generic_string() + ":" +
                             std::to_string(number) + ": names \"" + name + "\"");
        }
      }
    }
  }
  return problems;
}
