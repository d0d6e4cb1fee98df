#pragma once
// Reads the allowed include edges of src/layers.txt and checks every source
// file of a tree against them.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// Folder (relative to the source root, e.g. "platform/text") to the folders
// its files may include besides its own.
using LayerEdges = std::map<std::string, std::set<std::string>>;

// Lines "folder: lower lower ..."; '#' starts a comment line.
LayerEdges ReadLayerEdges(const std::filesystem::path& file);

// One message per include against the edges, naming the file (relative to
// root) and line; also files in folders the edges do not list.
std::vector<std::string> CrossingIncludes(const std::filesystem::path& root,
                                          const LayerEdges& edges);

// One message per use, outside comments and includes, of any of `names` as a whole word in
// the sources of `folders` (relative to root, their subfolders included),
// naming the file and line: the running game's shared records must reach a
// layer below the screens as parameters.
std::vector<std::string> AmbientNameUses(const std::filesystem::path& root,
                                         const std::vector<std::string>& folders,
                                         const std::vector<std::string>& names);
