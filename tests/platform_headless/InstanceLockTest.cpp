// The single-instance lock on a save folder, seen from a second process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/system/InstanceLock.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
 protected:
  InstanceLockTest() {
    folder_ = fs::temp_directory_path() /
              ("lock-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_ / "save");
  }
  ~InstanceLockTest() override {
    ReleaseInstanceLocks();
    fs::remove_all(folder_);
  }

  std::string Save() const { return (folder_ / "save").string(); }

  // Runs in a child process: runs `before`, tries the lock on `folder` and
  // exits with its outcome.
  static LockOutcome TryInChild(
      const std::string& folder, const std::function<void()>& before = [] {}) {
    pid_t child = ::fork();
    if (child == 0) {
      before();
      ::_exit(static_cast<int>(AcquireInstanceLock(folder).outcome));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? static_cast<LockOutcome>(WEXITSTATUS(status)) : LockOutcome::Failed;
  }

  fs::path folder_;
};

TEST_F(InstanceLockTest, ASecondProcessSeesTheLockAndAnotherFolderIsFree) {
  EXPECT_EQ(TryInChild(Save()), LockOutcome::Taken) << "free before anyone holds it";
  ASSERT_EQ(AcquireInstanceLock(Save()).outcome, LockOutcome::Taken);
  EXPECT_EQ(TryInChild(Save()), LockOutcome::HeldElsewhere);
  EXPECT_EQ(AcquireInstanceLock(Save()).outcome, LockOutcome::HeldElsewhere)
      << "the holder's second try fails too";
  fs::create_directory(folder_ / "other");
  EXPECT_EQ(TryInChild((folder_ / "other").string()), LockOutcome::Taken);
}

// The lock is the folder's, not a file's in it nor one an environment
// variable chooses: however the second start reaches the folder, and whatever
// happened to the files in it, it finds the lock taken.
TEST_F(InstanceLockTest, TheLockHoldsHoweverTheFolderIsReachedAndWhateverItsFilesBecome) {
  ASSERT_EQ(AcquireInstanceLock(Save()).outcome, LockOutcome::Taken);
  fs::create_directory_symlink(folder_ / "save", folder_ / "link");
  struct Case {
    const char* name;
    std::string path;
    std::function<void()> before;
  };
  const Case cases[] = {
      {"another runtime folder", Save(), [] { ::setenv("XDG_RUNTIME_DIR", "/nonexistent", 1); }},
      {"no runtime folder", Save(), [] { ::unsetenv("XDG_RUNTIME_DIR"); }},
      {"another home", Save(), [] { ::setenv("HOME", "/tmp", 1); }},
      {"through a link", (folder_ / "link").string(), [] {}},
      {"with a trailing dot", Save() + "/.", [] {}},
      {"as the working folder", "", [this] { fs::current_path(folder_ / "save"); }},
      {"its files removed and made anew", Save(),
       [this] {
         for (const auto& entry : fs::directory_iterator(folder_ / "save")) fs::remove(entry);
         std::ofstream(folder_ / "save" / "SaveData.dat") << "new";
       }},
  };
  std::ofstream(folder_ / "save" / "SaveData.dat") << "old";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TryInChild(c.path, c.before), LockOutcome::HeldElsewhere);
  }
}

TEST_F(InstanceLockTest, TheLockGoesWhenItsHolderIsKilled) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t holder = ::fork();
  if (holder == 0) {
    char took = AcquireInstanceLock(Save()).outcome == LockOutcome::Taken ? 1 : 0;
    (void)!::write(ready[1], &took, 1);
    for (;;) ::pause();
  }
  char took = 0;
  ASSERT_EQ(::read(ready[0], &took, 1), 1);
  EXPECT_EQ(took, 1);
  EXPECT_EQ(AcquireInstanceLock(Save()).outcome, LockOutcome::HeldElsewhere);

  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(AcquireInstanceLock(Save()).outcome, LockOutcome::Taken);
  ::close(ready[0]);
  ::close(ready[1]);
}

// A folder that cannot be locked is a failure that names it and says why,
// rather than passing for a second copy.
TEST_F(InstanceLockTest, AFolderThatCannotBeLockedIsAFailureNotASecondCopy) {
  std::ofstream(folder_ / "a file");
  for (const fs::path& path : {folder_ / "missing", folder_ / "a file"}) {
    SCOPED_TRACE(path.string());
    const InstanceLockResult lock = AcquireInstanceLock(path.string());
    EXPECT_EQ(lock.outcome, LockOutcome::Failed);
    EXPECT_EQ(lock.path, path.string());
    EXPECT_FALSE(lock.reason.empty());
  }
}

}  // namespace
}  // namespace platform
