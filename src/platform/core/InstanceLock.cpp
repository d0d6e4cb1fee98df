#include "platform/core/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace platform {
namespace {

std::string lockFolder;
std::vector<int> heldLocks;

std::string DefaultFolder() {
  // A runtime folder that is named but missing or read-only would make every
  // start look like a second copy.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && *runtime != '\0' && ::access(runtime, W_OK | X_OK) == 0) {
    return runtime;
  }
  return "/tmp";
}

// The name becomes part of a file name: anything but letters, digits,
// '-' and '_' is replaced, so a name cannot climb out of the folder. The user id
// keeps one user's lock in the shared /tmp from refusing another user's copy.
std::string LockFileName(std::string_view name) {
  std::string file = "pomuru-" + std::to_string(::getuid()) + "-";
  for (char c : name) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_';
    file += plain ? c : '_';
  }
  return file + ".lock";
}

}  // namespace

std::string InstanceLockFolder() { return lockFolder.empty() ? DefaultFolder() : lockFolder; }

std::string InstanceLockPath(std::string_view name) {
  return InstanceLockFolder() + "/" + LockFileName(name);
}

int AcquireInstanceLock(std::string_view name) {
  std::string path = InstanceLockPath(name);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return 0;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return 0;
  }
  heldLocks.push_back(fd);
  return 1;
}

void SetInstanceLockFolder(std::string folder) { lockFolder = std::move(folder); }

void ReleaseInstanceLocks() {
  for (int fd : heldLocks) ::close(fd);
  heldLocks.clear();
}

}  // namespace platform
