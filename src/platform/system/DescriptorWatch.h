#pragma once
// What the loop waits on besides the desktop's own connection: a signal's
// self-pipe, a listening socket. A backend's wait polls these with its own
// descriptor and runs the handlers of the ones that became readable, on the
// user-interface thread like every other input.
#include <chrono>
#include <functional>

namespace platform {

using DescriptorHandler = std::function<void()>;

// The handler runs whenever the descriptor is readable (or hung up); it must
// read what is there, or unwatch the descriptor, lest the loop spin.
void WatchDescriptor(int descriptor, DescriptorHandler onReadable);
void UnwatchDescriptor(int descriptor);

// Work that must be done now and then but is never worth a wake-up of its
// own: it runs at the first wake-up of the loop at least `every` after its
// last run, so a pet that wakes only for its game tick stays at that rate.
using ChoreId = int;
ChoreId AddWakeUpChore(std::chrono::milliseconds every, DescriptorHandler chore);
void RemoveWakeUpChore(ChoreId chore);

// Polls the watched descriptors and `own` (negative: none) for up to
// timeoutMs (negative: no limit), runs the handlers of the readable watched
// ones and the chores that are due, and returns whether `own` is readable.
bool PollWithWatchedDescriptors(int own, int timeoutMs);

}  // namespace platform
