/*
 * Takes a non-blocking exclusive flock on the folder itself and keeps the open descriptor in
 * heldLocks, because the lock lasts only while that descriptor stays open.
 */
#include "platform/system/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {

std::vector<int> heldLocks;

InstanceLockResult Failure(std::string path, int cause) {
  return {LockOutcome::Failed, std::move(path), std::strerror(cause)};
}

}  // namespace

InstanceLockResult AcquireInstanceLock(const std::string& folder) {
  std::string path = folder.empty() ? "." : folder;
  // Read access is all flock needs, and a folder opens no other way.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Failure(path, errno);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may overwrite errno before a lock held elsewhere is told from a
    // real failure.
    const int cause = errno;
    ::close(fd);
    if (cause == EWOULDBLOCK) return {LockOutcome::HeldElsewhere, path, ""};
    return Failure(path, cause);
  }
  heldLocks.push_back(fd);
  return {LockOutcome::Taken, path, ""};
}

void ReleaseInstanceLocks() {
  for (int fd : heldLocks) ::close(fd);
  heldLocks.clear();
}

}  // namespace platform
