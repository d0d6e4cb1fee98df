#pragma once
// What the loop waits on besides the desktop's own connection: a signal's
// self-pipe, a listening socket. A backend's wait polls these with its own
// descriptor and runs the handlers of the ones that became readable, on the
// user-interface thread like every other input.
#include <functional>

namespace platform {

using DescriptorHandler = std::function<void()>;

// The handler runs whenever the descriptor is readable (or hung up); it must
// read what is there, or unwatch the descriptor, lest the loop spin.
void WatchDescriptor(int descriptor, DescriptorHandler onReadable);
void UnwatchDescriptor(int descriptor);

// Polls the watched descriptors and `own` (negative: none) for up to
// timeoutMs (negative: no limit), runs the handlers of the readable watched
// ones and returns whether `own` is readable.
bool PollWithWatchedDescriptors(int own, int timeoutMs);

}  // namespace platform
