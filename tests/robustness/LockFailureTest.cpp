// The single-instance lock through the real program: a copy that holds the
// save folder's lock but cannot be reached is said so on stderr and the
// start fails, rather than leaving without a word as if it had been answered.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include "DataFolder.h"
#include "TimedSimRun.h"

namespace {

constexpr int kLimitSeconds = 60;

TEST(LockFailureTest, AHolderThatCannotBeReachedIsSaidOnStderrAndTheStartFails) {
  DataFolder folder;
  // A holder of the lock without the socket, as a copy that hangs.
  const int held = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  const TimedSimResult run = RunSimWithTimeLimit(folder.Path(), "dump\n", kLimitSeconds);
  close(held);
  ASSERT_FALSE(run.timedOut);
  ASSERT_EQ(run.dumps.size(), 1u) << run.errors;
  EXPECT_EQ(run.dumps[0]["exitCode"], 1);
  EXPECT_TRUE(run.dumps[0]["messageBoxes"].empty());
  EXPECT_NE(run.errors.find("could not be reached at " + folder.Path() + "/pomuru.sock"),
            std::string::npos)
      << run.errors;
}

}  // namespace
