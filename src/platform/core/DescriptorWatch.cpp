#include "platform/core/DescriptorWatch.h"

#include <poll.h>

#include <map>
#include <vector>

namespace platform {
namespace {

std::map<int, DescriptorHandler>& Watched() {
  static std::map<int, DescriptorHandler> watched;
  return watched;
}

}  // namespace

void WatchDescriptor(int descriptor, DescriptorHandler onReadable) {
  if (descriptor < 0 || !onReadable) return;
  Watched()[descriptor] = std::move(onReadable);
}

void UnwatchDescriptor(int descriptor) { Watched().erase(descriptor); }

bool PollWithWatchedDescriptors(int own, int timeoutMs) {
  // Kept from one wake-up to the next: the loop polls ten times a second.
  static std::vector<pollfd> descriptors;
  descriptors.assign(1, pollfd{own, POLLIN, 0});
  for (const auto& [descriptor, handler] : Watched()) {
    descriptors.push_back(pollfd{descriptor, POLLIN, 0});
  }
  if (poll(descriptors.data(), descriptors.size(), timeoutMs) <= 0) return false;
  for (std::size_t i = 1; i < descriptors.size(); ++i) {
    if (descriptors[i].revents == 0) continue;
    // A handler may unwatch itself or others: look it up afresh.
    auto found = Watched().find(descriptors[i].fd);
    if (found == Watched().end()) continue;
    DescriptorHandler handler = found->second;
    handler();
  }
  return own >= 0 && descriptors[0].revents != 0;
}

}  // namespace platform
