#include "platform/core/InstanceLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr mode_t kPrivateFolderMode = 0700;

std::string lockFolder;
std::vector<int> heldLocks;

struct Folder {
  std::string path;
  std::string refusal;  // empty when the folder serves
};

// Owned by the user, a folder itself (not a link to one), and closed to
// everyone else: nobody else can create or replace the lock file in it.
std::string WhyNotPrivate(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return std::strerror(errno);
  if (S_ISLNK(info.st_mode)) return "it is a symbolic link";
  if (!S_ISDIR(info.st_mode)) return "it is not a folder";
  if (info.st_uid != ::getuid()) return "it belongs to another user";
  if ((info.st_mode & 0777) != kPrivateFolderMode) return "others may use it (mode is not 0700)";
  return "";
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* user = ::getpwuid(::getuid());
  return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
}

// The folder of the user's state files; a relative setting does not count.
std::string StateHome() {
  const char* state = std::getenv("XDG_STATE_HOME");
  if (state != nullptr && state[0] == '/') return state;
  const std::string home = HomeFolder();
  return home.empty() ? "" : home + "/.local/state";
}

// Makes `path` and its missing parents, each private to the user.
bool MakeFolders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string part = path.substr(0, slash);
    if (::mkdir(part.c_str(), kPrivateFolderMode) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

Folder OwnStateFolder() {
  const std::string state = StateHome();
  if (state.empty()) return {"~/.local/state/pomuru", "the home folder is unknown"};
  Folder folder{state + "/pomuru", ""};
  if (!MakeFolders(folder.path)) {
    folder.refusal = std::strerror(errno);
    return folder;
  }
  folder.refusal = WhyNotPrivate(folder.path);
  return folder;
}

Folder DefaultFolder() {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/' && WhyNotPrivate(runtime).empty()) {
    return {runtime, ""};
  }
  return OwnStateFolder();
}

// The name becomes part of a file name: anything but letters, digits,
// '-' and '_' is replaced, so a name cannot climb out of the folder. The user id
// tells the users apart where a folder is shared (the simulator's).
std::string LockFileName(std::string_view name) {
  std::string file = "pomuru-" + std::to_string(::getuid()) + "-";
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_';
    file += plain ? c : '_';
  }
  return file + ".lock";
}

InstanceLockResult Failure(std::string path, std::string reason) {
  return {LockOutcome::Failed, std::move(path), std::move(reason)};
}

}  // namespace

InstanceLockResult AcquireInstanceLock(std::string_view name) {
  const Folder folder = lockFolder.empty() ? DefaultFolder() : Folder{lockFolder, ""};
  if (!folder.refusal.empty()) return Failure(folder.path, folder.refusal);
  std::string path = folder.path + "/" + LockFileName(name);
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return Failure(path, std::strerror(errno));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Failure(path, "it is not a regular file");
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    ::close(fd);
    if (cause == EWOULDBLOCK) return {LockOutcome::HeldElsewhere, path, ""};
    return Failure(path, std::strerror(cause));
  }
  heldLocks.push_back(fd);
  return {LockOutcome::Taken, path, ""};
}

void SetInstanceLockFolder(std::string folder) { lockFolder = std::move(folder); }

void ReleaseInstanceLocks() {
  for (int fd : heldLocks) ::close(fd);
  heldLocks.clear();
}

}  // namespace platform
