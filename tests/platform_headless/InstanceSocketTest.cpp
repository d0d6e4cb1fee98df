// A second copy's knock on the first, through the socket beside the lock.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/core/DescriptorWatch.h"
#include "platform/core/InstanceSocket.h"

namespace platform {
namespace {

// Runs both ends of a Unix socket from one test process, with a folder per test that holds the
// lock path and the socket. A test calls Listen, then knocks through KnockOnFirstCopy or SendRaw,
// then calls Serve, because the callback that raises broughtForward_ runs only when the descriptor
// loop is turned. The listener is not a member of the fixture, so the destructor has to stop it
// explicitly, and does so before the folder is removed.
class InstanceSocketTest : public ::testing::Test {
 protected:
  InstanceSocketTest() {
    // The process id and the test's name keep runs that share the temporary directory apart.
    folder_ = std::filesystem::temp_directory_path() /
              ("socket-test-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  ~InstanceSocketTest() override {
    StopListeningForSecondCopies();
    std::filesystem::remove_all(folder_);
  }

  // The lock file of a copy of that name; the socket goes beside it.
  std::string Lock(const std::string& name = "Pet") const {
    return (folder_ / ("pomuru-" + name + ".lock")).string();
  }

  int Listen() {
    return ListenForSecondCopies(Lock(), [this] { ++broughtForward_; });
  }

  // A few loop turns: the accept, then the byte.
  void Serve() {
    for (int turn = 0; turn < 4; ++turn) PollWithWatchedDescriptors(-1, 50);
  }

  // Searches by extension, so the tests do not depend on how the file name is derived from the
  // lock. Gives an empty string when no socket is there.
  std::string SocketFile() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      if (entry.path().extension() == ".sock") return entry.path().string();
    }
    return "";
  }

  // Connects to the socket as any peer could and sends these bytes; 1 when sent.
  int SendRaw(const std::string& bytes) const {
    const std::string path = SocketFile();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copying one byte less than the array holds leaves its last zero in place, so the path ends
    // properly at any length.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int peer = socket(AF_UNIX, SOCK_STREAM, 0);
    // The write is tried only once connected. An empty string counts as sent, since writing 0
    // bytes returns 0; the listener then sees a peer that closes without a byte.
    bool sent = connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                write(peer, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    close(peer);
    return sent ? 1 : 0;
  }

  std::filesystem::path folder_;
  int broughtForward_ = 0;
};

TEST_F(InstanceSocketTest, AKnockBringsTheFirstCopyForwardFromItsLoop) {
  ASSERT_EQ(Listen(), 1);
  ASSERT_EQ(KnockOnFirstCopy(Lock()), 1);
  EXPECT_EQ(broughtForward_, 0) << "only the loop answers";
  Serve();
  EXPECT_EQ(broughtForward_, 1);
  ASSERT_EQ(KnockOnFirstCopy(Lock()), 1);
  Serve();
  EXPECT_EQ(broughtForward_, 2);
}

TEST_F(InstanceSocketTest, NobodyListeningOrAnotherNameGetsNoAnswer) {
  EXPECT_EQ(KnockOnFirstCopy(Lock()), 0);
  ASSERT_EQ(Listen(), 1);
  EXPECT_EQ(KnockOnFirstCopy(Lock("Other")), 0);
  StopListeningForSecondCopies();
  EXPECT_EQ(KnockOnFirstCopy(Lock()), 0);
}

TEST_F(InstanceSocketTest, UnknownOrMissingBytesAreIgnoredAndTheSocketServesOn) {
  ASSERT_EQ(Listen(), 1);
  // The explicit length 2 keeps the leading zero byte; without it the literal would end there and
  // repeat the empty case.
  for (const std::string& bytes : {std::string("x"), std::string(), std::string("\0F", 2)}) {
    ASSERT_EQ(SendRaw(bytes), 1);
    Serve();
    EXPECT_EQ(broughtForward_, 0) << "sent " << bytes.size() << " bytes";
  }
  ASSERT_EQ(KnockOnFirstCopy(Lock()), 1);
  Serve();
  EXPECT_EQ(broughtForward_, 1);
}

TEST_F(InstanceSocketTest, AStaleSocketOfADeadHolderIsReplaced) {
  pid_t child = fork();
  // _exit runs no destructors, so the child leaves the socket file behind and does not delete the
  // folder it shares with the parent.
  if (child == 0) _exit(Listen() == 1 ? 0 : 1);  // dies without closing up
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(KnockOnFirstCopy(Lock()), 0) << "nobody behind the stale socket";
  // Binding to a path that already exists fails, so a 1 here shows that the old file was cleared
  // away first.
  ASSERT_EQ(Listen(), 1);
  ASSERT_EQ(KnockOnFirstCopy(Lock()), 1);
  Serve();
  EXPECT_EQ(broughtForward_, 1);
}

TEST_F(InstanceSocketTest, AnotherUsersKnockIsRefused) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to knock as someone else";
  ASSERT_EQ(Listen(), 1);
  // Opened up, so that only the peer check stands in the way.
  chmod(folder_.c_str(), 0777);
  // Connecting takes write permission on the socket file as well as passage through its folder.
  chmod(SocketFile().c_str(), 0777);
  pid_t child = fork();
  if (child == 0) {
    // Exit code 2 tells a failed change of user from a failed send, which gives 1.
    if (setuid(65534) != 0) _exit(2);
    _exit(SendRaw(std::string(1, kBringForward)) == 1 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the byte went out";
  Serve();
  EXPECT_EQ(broughtForward_, 0);
}

}  // namespace
}  // namespace platform
