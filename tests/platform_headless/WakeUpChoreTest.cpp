// Chores run on wake-ups the loop makes anyway, never on one of their own.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/system/DescriptorWatch.h"

namespace platform {
namespace {

using std::chrono::milliseconds;

TEST(WakeUpChoreTest, RunsAtTheFirstWakeUpOnceItsIntervalHasPassed) {
  int runs = 0;
  // The callback holds runs by reference, so the chore has to be removed before this test returns.
  const ChoreId chore = AddWakeUpChore(milliseconds(30), [&] { ++runs; });
  PollWithWatchedDescriptors(-1, 0);
  EXPECT_EQ(runs, 0) << "not due yet";
  // Sleeps 10 ms past the interval, so the chore is certainly due, yet the count may only change
  // in the next poll.
  std::this_thread::sleep_for(milliseconds(40));
  EXPECT_EQ(runs, 0) << "a chore does not wake the loop";
  PollWithWatchedDescriptors(-1, 0);
  EXPECT_EQ(runs, 1);
  PollWithWatchedDescriptors(-1, 0);
  EXPECT_EQ(runs, 1) << "its interval starts again from the run";
  RemoveWakeUpChore(chore);
  std::this_thread::sleep_for(milliseconds(40));
  PollWithWatchedDescriptors(-1, 0);
  EXPECT_EQ(runs, 1) << "removed";
}

TEST(WakeUpChoreTest, AChoreMayRemoveItselfAndTheOthersStillRun) {
  int selfRuns = 0;
  int otherRuns = 0;
  ChoreId self = 0;
  // The id is known only once this call returns, so the callback captures self by reference and
  // reads it when a poll runs it.
  self = AddWakeUpChore(milliseconds(0), [&] {
    ++selfRuns;
    RemoveWakeUpChore(self);
  });
  const ChoreId other = AddWakeUpChore(milliseconds(0), [&] { ++otherRuns; });
  // Both chores are due in this poll; the first one leaving the list during its own run must not
  // cost the second its turn.
  PollWithWatchedDescriptors(-1, 0);
  PollWithWatchedDescriptors(-1, 0);
  EXPECT_EQ(selfRuns, 1);
  EXPECT_EQ(otherRuns, 2);
  RemoveWakeUpChore(other);
}

}  // namespace
}  // namespace platform
