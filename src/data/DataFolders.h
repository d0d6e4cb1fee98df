#pragma once
// Where the data files are read from and where "SaveData.dat" is kept. Started
// in a folder that holds the data files, the program keeps everything there;
// installed, it reads its share folder next to the program file and saves in
// the user's data folder. An empty folder stands for the working folder.
#include <string>

struct DataFolders {
  std::string dataFolder;  // the archives and the background
  std::string saveFolder;  // the save file

  // `name` in the data folder. A name holding a '/' is a path already.
  std::string DataPath(const char* name) const;
  // `name` in the save folder.
  std::string SavePath(const char* name) const;
};

// The folders the program's main hands to its Game. argv0 (may be null)
// stands in for the program file's path when the system cannot tell it.
DataFolders ChooseDataFolders(const char* argv0);

// The folders for a program file at `executablePath`, judged from the
// working folder and the environment.
DataFolders FoldersFor(const std::string& executablePath);

// The running program's file, or argv0 made absolute, or empty.
std::string RunningExecutablePath(const char* argv0);

// The folder an environment variable names; empty and relative values count
// as unset, as the XDG base folders say.
std::string FolderVariable(const char* variable);

// $HOME, else the user's home in the password database, else empty.
std::string HomeFolder();

// Creates `folders`' save folder and its missing parents, private to the user.
// true when it is there afterwards.
[[nodiscard]] bool MakeSaveFolder(const DataFolders& folders);

// Creates the absolute `folder` and its missing parents, private to the user.
// true when it is there afterwards.
[[nodiscard]] bool MakePrivateFolders(const std::string& folder);
