// The single-instance lock, seen from a second process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/InstanceLock.h"

namespace platform {
namespace {

class InstanceLockTest : public ::testing::Test {
 protected:
  InstanceLockTest() {
    folder_ = std::filesystem::temp_directory_path() /
              ("lock-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    SetInstanceLockFolder(folder_.string());
  }
  ~InstanceLockTest() override {
    ReleaseInstanceLocks();
    std::filesystem::remove_all(folder_);
  }

  // Runs in a child process: tries the lock and exits with its result.
  static int TryInChild(const char* name) {
    pid_t child = ::fork();
    if (child == 0) ::_exit(AcquireInstanceLock(name));
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path folder_;
};

TEST_F(InstanceLockTest, ASecondProcessSeesTheLockAndAnotherNameIsFree) {
  EXPECT_EQ(TryInChild("Pet"), 1) << "free before anyone holds it";
  ASSERT_EQ(AcquireInstanceLock("Pet"), 1);
  EXPECT_EQ(TryInChild("Pet"), 0);
  EXPECT_EQ(AcquireInstanceLock("Pet"), 0) << "the holder's second try fails too";
  EXPECT_EQ(TryInChild("Other"), 1);
  EXPECT_EQ(TryInChild("../Pet"), 1) << "a name cannot reach outside the folder";
}

TEST_F(InstanceLockTest, TheLockGoesWhenItsHolderIsKilled) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t holder = ::fork();
  if (holder == 0) {
    char took = static_cast<char>(AcquireInstanceLock("Pet"));
    (void)!::write(ready[1], &took, 1);
    for (;;) ::pause();
  }
  char took = 0;
  ASSERT_EQ(::read(ready[0], &took, 1), 1);
  EXPECT_EQ(took, 1);
  EXPECT_EQ(AcquireInstanceLock("Pet"), 0);

  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(AcquireInstanceLock("Pet"), 1);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(InstanceLockTest, AMissingRuntimeFolderFallsBackToTmp) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  std::string savedValue = saved != nullptr ? saved : "";
  ::setenv("XDG_RUNTIME_DIR", (folder_ / "missing").c_str(), 1);
  SetInstanceLockFolder("");
  std::string name = "FallbackTest" + std::to_string(::getpid());
  EXPECT_EQ(AcquireInstanceLock(name), 1);
  EXPECT_TRUE(
      std::filesystem::exists("/tmp/pomuru-" + std::to_string(::getuid()) + "-" + name + ".lock"));
  EXPECT_EQ(TryInChild(name.c_str()), 0);
  std::filesystem::remove("/tmp/pomuru-" + std::to_string(::getuid()) + "-" + name + ".lock");
  if (saved != nullptr) {
    ::setenv("XDG_RUNTIME_DIR", savedValue.c_str(), 1);
  } else {
    ::unsetenv("XDG_RUNTIME_DIR");
  }
}

}  // namespace
}  // namespace platform
