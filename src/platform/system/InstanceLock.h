#pragma once
// One running copy per save folder. The lock is an advisory lock on the
// folder's own descriptor: it belongs to the folder itself, whatever the
// environment of each start says, no file in it can be deleted or replaced
// to lose it, and the system drops it when the holder dies, however it dies.
#include <string>

namespace platform {

enum class LockOutcome {
  Taken,          // held by this process until it ends
  HeldElsewhere,  // another copy holds it (this process included)
  Failed,         // the folder cannot be locked at all
};

struct InstanceLockResult {
  LockOutcome outcome = LockOutcome::Failed;
  std::string path;    // the folder locked or refused
  std::string reason;  // why it failed; empty otherwise
};

// Locks `folder` (an empty one stands for the working folder).
InstanceLockResult AcquireInstanceLock(const std::string& folder);

// Lets go of every lock this process took (tests, a driver's next run).
void ReleaseInstanceLocks();

}  // namespace platform
