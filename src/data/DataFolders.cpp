/*
 * Chooses between working in the current folder and using installed locations, then builds file
 * paths from that choice. ChooseDataFolders finds the executable's path and hands it to
 * FoldersFor, which looks for the marker file and otherwise derives a share folder from that path
 * and a save folder from the environment. Two empty strings stand for the working folder, so
 * JoinPath then leaves names bare and MakeSaveFolder has nothing to create.
 */
#include "data/DataFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>


namespace {

// A working folder holds the data files when it holds the frame skin, as a
// build folder or an unpacked copy of the program does.
constexpr const char* kMarkerFile = "Frame.pm";
constexpr const char* kProgramFolder = "pomuru";

bool WorkingFolderHoldsDataFiles() { return access(kMarkerFile, F_OK) == 0; }

std::string JoinPath(const std::string& folder, const char* name) {
  if (folder.empty()) return name;
  return folder + "/" + name;
}

std::string UserDataFolder() {
  std::string base = FolderVariable("XDG_DATA_HOME");
  if (base.empty()) {
    std::string home = HomeFolder();
    if (home.empty()) return ".";  // nowhere better than where it was started
    base = home + "/.local/share";
  }
  // Normalising tidies the text only: with XDG_DATA_HOME set to "/data/", "/data//pomuru" becomes
  // "/data/pomuru".
  return std::filesystem::path(JoinPath(base, kProgramFolder)).lexically_normal().string();
}

// <program folder>/../share/pomuru, so that any install prefix works.
std::string ShareFolderOf(const std::string& executablePath) {
  std::filesystem::path program(executablePath);
  // "/usr/bin/pomuru" gives "/usr/bin/../share/pomuru", which is reduced to "/usr/share/pomuru"
  // without looking at the disk.
  return (program.parent_path() / ".." / "share" / kProgramFolder).lexically_normal().string();
}

}  // namespace

std::string FolderVariable(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return "";
  return value;
}

std::string HomeFolder() {
  std::string home = FolderVariable("HOME");
  if (!home.empty()) return home;
  const passwd* user = getpwuid(getuid());
  if (user == nullptr || user->pw_dir == nullptr || user->pw_dir[0] != '/') return "";
  return user->pw_dir;
}

std::string DataFolders::DataPath(const char* name) const {
  if (std::strchr(name, '/') != nullptr) return name;
  return JoinPath(dataFolder, name);
}

std::string DataFolders::SavePath(const char* name) const { return JoinPath(saveFolder, name); }

DataFolders ChooseDataFolders(const char* argv0) {
  return FoldersFor(RunningExecutablePath(argv0));
}

DataFolders FoldersFor(const std::string& executablePath) {
  // An unknown program path sends saves to the working folder too, not just reads.
  if (WorkingFolderHoldsDataFiles() || executablePath.empty()) return {};
  return {ShareFolderOf(executablePath), UserDataFolder()};
}

std::string RunningExecutablePath(const char* argv0) {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  // readlink writes no terminating null, so the string is built from the returned length.
  if (length > 0) return std::string(path, static_cast<std::size_t>(length));
  // A bare name was found through PATH; realpath would look for it in the working folder instead.
  if (argv0 == nullptr || std::strchr(argv0, '/') == nullptr) return "";
  char resolved[PATH_MAX];
  return realpath(argv0, resolved) != nullptr ? resolved : "";
}

bool MakeSaveFolder(const DataFolders& folders) {
  if (folders.saveFolder.empty()) return true;
  return MakePrivateFolders(folders.saveFolder);
}

bool MakePrivateFolders(const std::string& folder) {
  // Each missing level is made private, as the user's data folders should be.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    std::string level = folder.substr(0, slash);
    if (mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  struct stat info;
  // mkdir also reports EEXIST for a plain file, so the last level must prove to be a folder; a
  // link to one passes.
  return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
