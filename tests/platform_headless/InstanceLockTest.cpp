// The single-instance lock, seen from a second process, and where it lives.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/InstanceLock.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope, then puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied before the variable changes, because the pointer from getenv may not
    // survive setenv.
    if (const char* old = std::getenv(name)) old_ = old;
    // An empty optional removes the variable, which is not the same as setting it to an empty
    // value. The destructor uses the same distinction, so a variable that was unset before ends up
    // unset again.
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class InstanceLockTest : public ::testing::Test {
 protected:
  InstanceLockTest() {
    // The process id and the test name keep runs that happen side by side out of each other's
    // folders.
    folder_ = fs::temp_directory_path() /
              ("lock-test-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
    SetInstanceLockFolder(folder_.string());
  }
  ~InstanceLockTest() override {
    // Locks are let go before the folder that holds their files is deleted. The tests that change
    // the folder setting get it pointed back at their own folder in between.
    ReleaseInstanceLocks();
    SetInstanceLockFolder(folder_.string());
    fs::remove_all(folder_);
  }

  static bool Took(const char* name) {
    return AcquireInstanceLock(name).outcome == LockOutcome::Taken;
  }

  // Runs in a child process: tries the lock and exits with 1 when it took it.
  static int TryInChild(const char* name) {
    pid_t child = ::fork();
    // _exit ends the child without running the fixture's destructor, which would delete the folder
    // under the parent, and without flushing output buffers copied by the fork. The lock goes with
    // the child, so a successful try does not keep the name taken.
    if (child == 0) ::_exit(Took(name) ? 1 : 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that was killed gives -1, which matches neither answer.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string LockFileIn(const fs::path& folder, const std::string& name) const {
    // For user id 1000 and the name Pet this is pomuru-1000-Pet.lock.
    return (folder / ("pomuru-" + std::to_string(::getuid()) + "-" + name + ".lock")).string();
  }

  fs::path folder_;
};

TEST_F(InstanceLockTest, ASecondProcessSeesTheLockAndAnotherNameIsFree) {
  EXPECT_EQ(TryInChild("Pet"), 1) << "free before anyone holds it";
  ASSERT_TRUE(Took("Pet"));
  EXPECT_EQ(TryInChild("Pet"), 0);
  EXPECT_EQ(AcquireInstanceLock("Pet").outcome, LockOutcome::HeldElsewhere)
      << "the holder's second try fails too";
  EXPECT_EQ(TryInChild("Other"), 1);
  EXPECT_EQ(TryInChild("../Pet"), 1) << "a name cannot reach outside the folder";
}

TEST_F(InstanceLockTest, TheLockGoesWhenItsHolderIsKilled) {
  // The pipe makes the parent wait until the child has tried for the lock; otherwise the parent
  // could get there first and take it itself.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t holder = ::fork();
  if (holder == 0) {
    char took = Took("Pet") ? 1 : 0;
    (void)!::write(ready[1], &took, 1);
    // Keeps the holder alive until SIGKILL. That signal cannot be caught, so the holder gets no
    // chance to release the lock itself.
    for (;;) ::pause();
  }
  char took = 0;
  ASSERT_EQ(::read(ready[0], &took, 1), 1);
  EXPECT_EQ(took, 1);
  EXPECT_FALSE(Took("Pet"));

  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // The holder has been reaped by now, so the lock has to be free without any retry.
  EXPECT_TRUE(Took("Pet"));
  ::close(ready[0]);
  ::close(ready[1]);
}

// Where the lock goes for each state of $XDG_RUNTIME_DIR; every fallback is the
// user's own private state folder, made when missing.
TEST_F(InstanceLockTest, ARuntimeFolderThatIsNotPrivateFallsBackToTheStateFolder) {
  struct Case {
    const char* name;
    // Prepares the case below the given folder and returns the value for XDG_RUNTIME_DIR, or
    // nothing to leave the variable unset.
    std::function<std::optional<std::string>(const fs::path&)> makeRuntime;
    bool usesRuntime;
  };
  auto folderWithMode = [](mode_t mode) {
    return [mode](const fs::path& base) -> std::optional<std::string> {
      // The mode is set in a separate step because the one a new folder gets is narrowed by the
      // umask.
      fs::create_directory(base / "runtime");
      ::chmod((base / "runtime").c_str(), mode);
      return (base / "runtime").string();
    };
  };
  const Case cases[] = {
      {"private", folderWithMode(0700), true},
      {"unset", [](const fs::path&) { return std::nullopt; }, false},
      {"missing", [](const fs::path& base) { return (base / "missing").string(); }, false},
      {"open to all", folderWithMode(0777), false},
      {"a file",
       [](const fs::path& base) -> std::optional<std::string> {
         std::ofstream(base / "runtime");
         return (base / "runtime").string();
       },
       false},
      {"relative", [](const fs::path&) { return std::string("runtime"); }, false},
  };
  SetInstanceLockFolder("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path base = folder_ / c.name;
    fs::create_directories(base);
    ScopedEnv runtime("XDG_RUNTIME_DIR", c.makeRuntime(base));
    ScopedEnv state("XDG_STATE_HOME", (base / "state").string());
    const InstanceLockResult lock = AcquireInstanceLock("Pet");
    ASSERT_EQ(lock.outcome, LockOutcome::Taken) << lock.path << ": " << lock.reason;
    // The test never creates the state folder, so in the fallback cases AcquireInstanceLock has to
    // make both levels of it.
    const fs::path folder = c.usesRuntime ? base / "runtime" : base / "state" / "pomuru";
    EXPECT_EQ(lock.path, LockFileIn(folder, "Pet"));
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    // The mask drops the file type and keeps the permission bits; whichever folder was chosen must
    // be open to its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // Every case takes the same name, so none may start with it still held.
    ReleaseInstanceLocks();
  }
}

// A state folder that someone else could fill is refused, and the failure
// names it and says why, rather than passing for a second copy.
TEST_F(InstanceLockTest, AStateFolderOthersCouldUseIsRefused) {
  struct Case {
    const char* name;
    // Receives the path where the lock folder would go and puts something unacceptable there.
    std::function<void(const fs::path&)> spoil;
    const char* reason;
  };
  const Case cases[] = {
      {"open to all",
       [](const fs::path& p) {
         fs::create_directories(p);
         ::chmod(p.c_str(), 0777);
       },
       "0700"},
      {"a link",
       [](const fs::path& p) {
         // The link leads to a real folder, so the link itself is the one thing left to object to.
         fs::create_directories(p.parent_path() / "elsewhere");
         fs::create_directories(p.parent_path());
         fs::create_directory_symlink(p.parent_path() / "elsewhere", p);
       },
       "symbolic link"},
      {"a file",
       [](const fs::path& p) {
         fs::create_directories(p.parent_path());
         std::ofstream{p};
       },
       "not a folder"},
      {"another user's",
       [](const fs::path& p) {
         fs::create_directories(p);
         ::chmod(p.c_str(), 0700);
         (void)!::chown(p.c_str(), 65534, 65534);
       },
       "another user"},
  };
  SetInstanceLockFolder("");
  // With no runtime folder the state folder is the place that gets used.
  ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path state = folder_ / c.name / "state";
    c.spoil(state / "pomuru");
    struct stat spoilt {};
    // Changing the owner needs privileges, and the result of chown is ignored above. The owner is
    // therefore read back, and the case is skipped when the folder still belongs to this user.
    if (std::string(c.name) == "another user's" &&
        (::stat((state / "pomuru").c_str(), &spoilt) != 0 || spoilt.st_uid == ::getuid())) {
      continue;  // only root can give a folder away
    }
    ScopedEnv stateHome("XDG_STATE_HOME", state.string());
    const InstanceLockResult lock = AcquireInstanceLock("Pet");
    EXPECT_EQ(lock.outcome, LockOutcome::Failed);
    // The reported path is the refused folder, not a lock file inside it.
    EXPECT_EQ(lock.path, (state / "pomuru").string());
    EXPECT_NE(lock.reason.find(c.reason), std::string::npos) << lock.reason;
  }
}

TEST_F(InstanceLockTest, ALockFileThatCannotBeOpenedIsAFailureNotASecondCopy) {
  // A folder sitting at the lock file's path cannot be opened for writing even by root, whom file
  // permissions would not stop.
  fs::create_directory(LockFileIn(folder_, "Pet"));
  const InstanceLockResult lock = AcquireInstanceLock("Pet");
  EXPECT_EQ(lock.outcome, LockOutcome::Failed);
  EXPECT_EQ(lock.path, LockFileIn(folder_, "Pet"));
  EXPECT_FALSE(lock.reason.empty());
}

}  // namespace
}  // namespace platform
