#pragma once
// A lock by name that tells one running copy of the program from a second
// one. It is an advisory lock on a file, so the system drops it when the
// holder dies, however it dies.
#include <string>
#include <string_view>

namespace platform {

// 1 when this call took the lock (held until the process ends); 0 when
// someone else holds it, this process included, or it cannot be taken.
int AcquireInstanceLock(std::string_view name);

// Where the lock files live: by default $XDG_RUNTIME_DIR, else /tmp. A
// simulator sets one folder per data folder so its runs do not meet.
void SetInstanceLockFolder(std::string folder);
// The folder the locks are in now, and the file of one lock in it.
std::string InstanceLockFolder();
std::string InstanceLockPath(std::string_view name);

// Lets go of every lock this process took (tests).
void ReleaseInstanceLocks();

}  // namespace platform
