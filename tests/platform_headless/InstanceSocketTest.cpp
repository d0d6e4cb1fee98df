// A second start's knock on the running copy, through the socket in the save
// folder: the knocker in a child process, the running copy on this loop.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/system/DescriptorWatch.h"
#include "platform/system/InstanceSocket.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Caps the wait in KnockFromChild. Past it the result is built from whatever text has arrived by
// then.
constexpr int kServeAtMostMs = 8000;

// This process plays the running copy and a forked child plays the second start. The listener gets
// its turn while the loop is polled, in ServeFor or KnockFromChild, so a test has to serve the
// loop before it looks at requests_ or at a peer.
class InstanceSocketTest : public ::testing::Test {
 protected:
  InstanceSocketTest() {
    // The process id and the test name keep parallel runs out of each other's folder. The name
    // becomes part of the socket path, which must fit the short sun_path array, so keep test names
    // from growing much longer.
    folder_ = fs::temp_directory_path() /
              ("socket-test-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  ~InstanceSocketTest() override {
    for (int peer : peers_) close(peer);
    // The handler given to the listener captures this fixture, so listening has to end before the
    // members go.
    StopListeningForSecondCopies();
    fs::remove_all(folder_);
  }

  std::string Folder() const { return folder_.string(); }
  std::string SocketFile() const { return (folder_ / kSecondStartSocket).string(); }

  // The flag decides what the second start is told: true comes back as BroughtForward, false as
  // RunsElsewhere. The display name in the answer is ":7" either way.
  int Listen(bool broughtForward = true) {
    return ListenForSecondCopies(Folder(), [this, broughtForward](const ActivationRequest& r) {
      requests_.push_back(r);
      return KnockAnswer{broughtForward, ":7"};
    });
  }

  // Serves the loop for this long.
  static void ServeFor(int milliseconds) {
    // The deadline is checked between polls, so serving can run slightly past it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) PollWithWatchedDescriptors(-1, 20);
  }

  // A second start in a child process while this loop serves; its result.
  KnockResult KnockFromChild(const ActivationRequest& request = {":7", "id_TIME5", 5u}) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      const KnockResult result = KnockOnFirstCopy(Folder(), request);
      // An outcome numbered 0 on display :7 with no reason travels as "0 :7\n". The reason comes
      // last because it may hold spaces and newlines itself.
      const std::string line = std::to_string(static_cast<int>(result.outcome)) + " " +
                               result.displayName + "\n" + result.reason;
      (void)!write(pipeEnds[1], line.data(), line.size());
      // Leaving by _exit keeps the child from returning into the test body, where the fixture's
      // destructor would delete the folder the parent still uses.
      _exit(0);
    }
    // While the parent holds a write end of its own, read never reports the end of the pipe.
    close(pipeEnds[1]);
    std::string text;
    WatchDescriptor(pipeEnds[0], [&] {
      char bytes[256];
      const ssize_t got = read(pipeEnds[0], bytes, sizeof bytes);
      if (got > 0) text.append(bytes, static_cast<std::size_t>(got));
      // Zero is the end of the pipe and a negative value an error. A pipe whose writer is gone
      // stays readable, so a watch left on would fire at each poll.
      if (got <= 0) UnwatchDescriptor(pipeEnds[0]);
    });
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kServeAtMostMs);
    // WNOHANG gives 0 while the child still runs. A blocking wait would stop this loop, and the
    // child's knock would go unanswered.
    while (waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() < end) {
      PollWithWatchedDescriptors(-1, 20);
    }
    ServeFor(50);  // the rest of the pipe
    // Needed when the pipe never reached its end: the callback refers to text and pipeEnds, which
    // are gone after the return.
    UnwatchDescriptor(pipeEnds[0]);
    close(pipeEnds[0]);
    KnockResult result;
    const std::size_t space = text.find(' ');
    const std::size_t newline = text.find('\n');
    // A child that wrote nothing leaves no separators, and the default result goes back. Without
    // this check stoi would throw on the empty text.
    if (space == std::string::npos || newline == std::string::npos) return result;
    result.outcome = static_cast<KnockOutcome>(std::stoi(text.substr(0, space)));
    // In "0 :7\n" the space is at 1 and the newline at 4, so two characters are taken from
    // position 2: ":7".
    result.displayName = text.substr(space + 1, newline - space - 1);
    result.reason = text.substr(newline + 1);
    return result;
  }

  // A peer that connects as anyone could and sends these bytes, or nothing;
  // kept open until the test ends. -1 when it cannot connect.
  int Peer(const std::string& bytes = "") {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // One byte less than the array is copied, so the zeroed address keeps its terminator even when
    // the path is cut.
    std::strncpy(address.sun_path, SocketFile().c_str(), sizeof address.sun_path - 1);
    const int peer = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The write is tried only after a successful connect. For an empty string it writes 0 bytes,
    // which matches the size, so a silent peer counts as a success.
    if (connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        write(peer, bytes.data(), bytes.size()) != ssize_t(bytes.size())) {
      close(peer);
      return -1;
    }
    peers_.push_back(peer);
    return peer;
  }

  // Whether the running copy hung up on the peer.
  static bool HungUp(int peer) {
    pollfd readable{peer, POLLIN, 0};
    char byte = 0;
    // The poll doesn't wait, so only a hang-up that has already happened counts. Zero from recv is
    // an orderly close and a negative value a broken connection; a byte that arrives means the
    // peer is still being served.
    return poll(&readable, 1, 0) == 1 && recv(peer, &byte, 1, MSG_DONTWAIT) <= 0;
  }

  fs::path folder_;
  // Filled by the handler from Listen, in order of arrival. A forked child has its own copy, so
  // what it adds there never shows here.
  std::vector<ActivationRequest> requests_;
  std::vector<int> peers_;
};

TEST_F(InstanceSocketTest, AKnockBringsTheRunningCopyForwardWithWhatTheStartKnew) {
  ASSERT_EQ(Listen(), 1);
  struct stat info {};
  ASSERT_EQ(stat(SocketFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // The second round shows that answering one knock leaves the listener ready for the next.
  for (int round = 1; round <= 2; ++round) {
    const KnockResult knock = KnockFromChild({":7.0", "launcher_TIME99", 99u});
    EXPECT_EQ(knock.outcome, KnockOutcome::BroughtForward) << knock.reason;
    EXPECT_EQ(knock.displayName, ":7");
    ASSERT_EQ(requests_.size(), static_cast<std::size_t>(round));
    EXPECT_EQ(requests_.back().displayName, ":7.0");
    EXPECT_EQ(requests_.back().startupId, "launcher_TIME99");
    EXPECT_EQ(requests_.back().userTime, std::optional<std::uint32_t>(99u));
  }
}

TEST_F(InstanceSocketTest, ACopyOnAnotherDisplaySaysWhereItRuns) {
  ASSERT_EQ(Listen(false), 1);
  const KnockResult knock = KnockFromChild();
  EXPECT_EQ(knock.outcome, KnockOutcome::RunsElsewhere) << knock.reason;
  EXPECT_EQ(knock.displayName, ":7");
}

// The knocks here can come from this process itself, since no listener is there that the loop
// would have to serve.
TEST_F(InstanceSocketTest, NobodyListeningIsUnreachableAndTheSocketFileGoesWithItsCopy) {
  EXPECT_EQ(KnockOnFirstCopy(Folder(), {}).outcome, KnockOutcome::Unreachable);
  ASSERT_EQ(Listen(), 1);
  EXPECT_TRUE(fs::exists(SocketFile()));
  StopListeningForSecondCopies();
  EXPECT_FALSE(fs::exists(SocketFile()));
  const KnockResult knock = KnockOnFirstCopy(Folder(), {});
  EXPECT_EQ(knock.outcome, KnockOutcome::Unreachable);
  EXPECT_EQ(knock.socketPath, SocketFile());
  EXPECT_FALSE(knock.reason.empty());
}

TEST_F(InstanceSocketTest, WhatIsNotAKnockIsIgnoredAndAnOlderCopysByteStillCounts) {
  ASSERT_EQ(Listen(), 1);
  // A wrong byte, nothing at all, an F behind a zero byte, and far too many Fs. The explicit
  // length 2 is needed because a plain literal would end at the zero.
  for (const std::string& bytes :
       {std::string("x"), std::string(), std::string("\0F", 2), std::string(5000, 'F')}) {
    const int peer = Peer(bytes);
    ASSERT_GE(peer, 0);
    // Closing only the sending side tells the listener that the message is complete, while the
    // peer can still see whether it is hung up on.
    shutdown(peer, SHUT_WR);
    ServeFor(100);
    EXPECT_TRUE(requests_.empty()) << "sent " << bytes.size() << " bytes";
    EXPECT_TRUE(HungUp(peer));
  }
  const int older = Peer("F");
  shutdown(older, SHUT_WR);
  ServeFor(100);
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].displayName, "");
}

// Silent connections neither block a real start nor stay open for good.
TEST_F(InstanceSocketTest, SilentConnectionsAreDroppedAndNeverKeepAKnockOut) {
  ASSERT_EQ(Listen(), 1);
  std::vector<int> silent;
  // Serving between the connects gives the listener a chance to take each one. All 24 take roughly
  // 120 to 480 ms, well short of the two seconds of silence after which they are dropped.
  for (int i = 0; i < 24; ++i) {
    silent.push_back(Peer());
    ASSERT_GE(silent.back(), 0) << i;
    ServeFor(5);
  }
  const KnockResult knock = KnockFromChild();
  EXPECT_EQ(knock.outcome, KnockOutcome::BroughtForward) << knock.reason;
  // Dropped at the first upkeep after two seconds of silence: within three.
  ServeFor(4500);
  for (int peer : silent) EXPECT_TRUE(HungUp(peer));
}

// The socket file deleted, or something else put in its place: the running
// copy makes it again, and a start that comes meanwhile waits for it.
TEST_F(InstanceSocketTest, ASocketFileThatWentOrWasReplacedIsMadeAgain) {
  ASSERT_EQ(Listen(), 1);
  struct Case {
    const char* name;
    std::function<void(const std::string&)> spoil;
  };
  const Case cases[] = {
      {"removed", [](const std::string& path) { fs::remove(path); }},
      {"a file in its place",
       [](const std::string& path) {
         fs::remove(path);
         std::ofstream(path) << "x";
       }},
      {"another socket in its place",
       [](const std::string& path) {
         fs::remove(path);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
         const int other = socket(AF_UNIX, SOCK_STREAM, 0);
         (void)!bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address);
         close(other);  // bound, never listening: refuses every connection
       }},
  };
  // One listener lives through all cases, so each case spoils the socket file that the previous
  // repair left behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil(SocketFile());
    // Nothing polls the loop between the spoiling and the knock, so the child can arrive before
    // the repair. Counting from here also shows that a start which had to wait is delivered only
    // once.
    const std::size_t before = requests_.size();
    const KnockResult knock = KnockFromChild();
    EXPECT_EQ(knock.outcome, KnockOutcome::BroughtForward) << knock.reason;
    EXPECT_EQ(requests_.size(), before + 1);
  }
}

TEST_F(InstanceSocketTest, AStaleSocketOfADeadHolderIsReplaced) {
  pid_t child = fork();
  // The exit status tells the parent whether the child really listened; without that the stale
  // socket would prove nothing.
  if (child == 0) _exit(Listen() == 1 ? 0 : 1);  // dies without closing up
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(WEXITSTATUS(status), 0);
  ASSERT_TRUE(fs::exists(SocketFile()));
  EXPECT_EQ(KnockOnFirstCopy(Folder(), {}).outcome, KnockOutcome::Unreachable)
      << "nobody behind the stale socket";
  ASSERT_EQ(Listen(), 1);
  EXPECT_EQ(KnockFromChild().outcome, KnockOutcome::BroughtForward);
}

TEST_F(InstanceSocketTest, AnotherUsersKnockIsRefused) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to knock as someone else";
  ASSERT_EQ(Listen(), 1);
  // Opened up, so that only the peer check stands in the way.
  chmod(folder_.c_str(), 0777);
  chmod(SocketFile().c_str(), 0777);
  pid_t child = fork();
  if (child == 0) {
    // Only the child gives up root, so the parent can still clean up. Status 2 means the user
    // could not be changed, 1 that the connect or write failed.
    if (setuid(65534) != 0) _exit(2);
    const int peer = Peer("F\n\n");
    _exit(peer >= 0 ? 0 : 1);
  }
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) PollWithWatchedDescriptors(-1, 20);
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the knock went out";
  // The child may exit before its connection has been looked at, so the loop runs on before the
  // empty list counts as a refusal.
  ServeFor(100);
  EXPECT_TRUE(requests_.empty());
}

}  // namespace
}  // namespace platform
