#pragma once
// Waiting for what another process does: a condition polled until it holds
// or the time is up, never a fixed sleep. The time is stretched by
// POMURU_TEST_TIMEOUT_SCALE.
#include <chrono>
#include <functional>
#include <thread>

#include "TestTimeout.h"

namespace desktop_testing {

inline bool WaitFor(const std::function<bool()>& condition, int milliseconds) {
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::milliseconds(platform::testing::ScaledTimeoutMs(milliseconds));
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

}  // namespace desktop_testing
