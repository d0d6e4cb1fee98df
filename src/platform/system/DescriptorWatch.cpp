/*
 * Runs callbacks around a single poll call: first the handlers of watched descriptors that report
 * something, then the chores whose interval has passed. Both sit in maps that callbacks may edit
 * while they run. Chores never shorten the poll, so a long timeout delays them.
 */
#include "platform/system/DescriptorWatch.h"

#include <poll.h>

#include <map>
#include <vector>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

std::map<int, DescriptorHandler>& Watched() {
  static std::map<int, DescriptorHandler> watched;
  return watched;
}

struct Chore {
  Clock::duration every;
  Clock::time_point lastRun;
  DescriptorHandler run;
};

std::map<ChoreId, Chore>& Chores() {
  static std::map<ChoreId, Chore> chores;
  return chores;
}

void RunDueChores() {
  const Clock::time_point now = Clock::now();
  for (auto it = Chores().begin(); it != Chores().end();) {
    const ChoreId id = it->first;
    const bool due = now - it->second.lastRun >= it->second.every;
    ++it;
    if (!due) continue;
    // A chore may remove itself or others: look it up afresh.
    auto found = Chores().find(id);
    if (found == Chores().end()) continue;
    // Counted from this pass, so missed runs are not made up: at a 1000 ms interval, a wake-up
    // after 2500 ms runs it once.
    found->second.lastRun = now;
    DescriptorHandler chore = found->second.run;
    chore();
  }
}

}  // namespace

ChoreId AddWakeUpChore(std::chrono::milliseconds every, DescriptorHandler chore) {
  static ChoreId lastId = 0;
  Chores()[++lastId] = Chore{every, Clock::now(), std::move(chore)};
  return lastId;
}

void RemoveWakeUpChore(ChoreId chore) { Chores().erase(chore); }

void WatchDescriptor(int descriptor, DescriptorHandler onReadable) {
  if (descriptor < 0 || !onReadable) return;
  Watched()[descriptor] = std::move(onReadable);
}

void UnwatchDescriptor(int descriptor) { Watched().erase(descriptor); }

bool PollWithWatchedDescriptors(int own, int timeoutMs) {
  // Kept from one wake-up to the next: the loop polls ten times a second.
  static std::vector<pollfd> descriptors;
  // Slot 0 is kept for own, so the handler loop starts at 1; poll ignores a negative descriptor.
  descriptors.assign(1, pollfd{own, POLLIN, 0});
  for (const auto& [descriptor, handler] : Watched()) {
    descriptors.push_back(pollfd{descriptor, POLLIN, 0});
  }
  // An interrupted poll returns -1 and is treated like a timeout: no handlers, but due chores
  // still run.
  const bool anyReady = poll(descriptors.data(), descriptors.size(), timeoutMs) > 0;
  if (!anyReady) {
    RunDueChores();
    return false;
  }
  for (std::size_t i = 1; i < descriptors.size(); ++i) {
    if (descriptors[i].revents == 0) continue;
    // A handler may unwatch itself or others: look it up afresh.
    auto found = Watched().find(descriptors[i].fd);
    if (found == Watched().end()) continue;
    // A copy, because a handler that unwatches itself would otherwise destroy the function being
    // run.
    DescriptorHandler handler = found->second;
    handler();
  }
  RunDueChores();
  return own >= 0 && descriptors[0].revents != 0;
}

}  // namespace platform
