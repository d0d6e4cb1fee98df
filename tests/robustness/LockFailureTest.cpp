// The single-instance lock through the real program: a copy already running
// ends a second one silently, but a lock file that cannot be had at all is an
// error the user sees, with a failing exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "DataFolder.h"
#include "TimedSimRun.h"

namespace {

constexpr int kLimitSeconds = 60;

std::string LockFile(const DataFolder& folder) {
  return folder.Path() + "/pomuru-" + std::to_string(getuid()) + "-PomuRikaInst.lock";
}

TEST(LockFailureTest, AnotherCopyEndsThisOneSilently) {
  DataFolder folder;
  const int held = open(LockFile(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
  const TimedSimResult run = RunSimWithTimeLimit(folder.Path(), "dump\n", kLimitSeconds);
  close(held);
  ASSERT_FALSE(run.timedOut);
  ASSERT_EQ(run.dumps.size(), 1u) << run.errors;
  EXPECT_EQ(run.dumps[0]["exitCode"], 0);
  EXPECT_TRUE(run.dumps[0]["messageBoxes"].empty());
}

TEST(LockFailureTest, AnUnusableLockFileIsAnErrorNamingIt) {
  DataFolder folder;
  std::filesystem::create_directory(LockFile(folder));
  const TimedSimResult run = RunSimWithTimeLimit(folder.Path(), "dump\n", kLimitSeconds);
  ASSERT_FALSE(run.timedOut);
  ASSERT_EQ(run.dumps.size(), 1u) << run.errors;
  const nlohmann::json& dump = run.dumps[0];
  EXPECT_EQ(dump["exited"], true);
  EXPECT_NE(dump["exitCode"], 0);
  ASSERT_EQ(dump["messageBoxes"].size(), 1u) << dump["messageBoxes"];
  const nlohmann::json& box = dump["messageBoxes"][0];
  EXPECT_EQ(box["title"], "リカのぽむる エラー");
  const std::string text = box["text"];
  EXPECT_NE(text.find(LockFile(folder)), std::string::npos) << text;
  EXPECT_NE(text.find("ロックファイル"), std::string::npos) << text;
}

}  // namespace
