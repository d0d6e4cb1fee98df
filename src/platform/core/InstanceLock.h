#pragma once
// A lock by name that tells one running copy of the program from a second
// one. It is an advisory lock on a file, so the system drops it when the
// holder dies, however it dies. The file lives in a folder only the user can
// write, so no other user can create it first and keep the program from
// starting.
#include <string>
#include <string_view>

namespace platform {

enum class LockOutcome {
  Taken,          // held by this process until it ends
  HeldElsewhere,  // another copy holds it (this process included)
  Failed,         // the lock file cannot be had at all
};

struct InstanceLockResult {
  LockOutcome outcome = LockOutcome::Failed;
  std::string path;    // the lock file, or the folder that was refused
  std::string reason;  // why it failed; empty otherwise
};

InstanceLockResult AcquireInstanceLock(std::string_view name);

// Where the lock files live. By default $XDG_RUNTIME_DIR when it is the user's
// own private folder, else "pomuru" under $XDG_STATE_HOME or ~/.local/state,
// made private to the user. A simulator sets one folder per data folder so its
// runs do not meet; that folder is taken as it is.
void SetInstanceLockFolder(std::string folder);

// Lets go of every lock this process took (tests).
void ReleaseInstanceLocks();

}  // namespace platform
