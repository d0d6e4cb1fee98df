#include "platform/system/InstanceSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "platform/system/DescriptorWatch.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// A second start says everything at once; one that keeps silent this long
// is not one.
constexpr auto kLongestSilence = std::chrono::seconds(2);
// Open knocks served at once; a newcomer beyond them pushes out the oldest.
constexpr std::size_t kMostOpenKnocks = 16;
constexpr int kBacklog = 16;
// How often silent knocks are dropped and the socket file is looked at, at
// the loop's next wake-up: the game tick wakes it five times a second.
constexpr auto kUpkeepEvery = std::chrono::seconds(1);
// How long a second start keeps trying: longer than one upkeep, so that a
// socket file that went is back before it gives up.
constexpr int kReachForMs = 2500;
constexpr int kRetryEveryMs = 100;
constexpr int kAnswerWithinSeconds = 3;

struct OpenKnock {
  std::string received;
  Clock::time_point since;
};

struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId&) const = default;
};

struct Listener {
  int folder = -1;  // an O_PATH descriptor: the folder even if it moves
  int listening = -1;
  std::optional<ChoreId> upkeep;
  std::optional<FileId> bound;
  std::map<int, OpenKnock> knocks;
  SecondStartHandler onKnock;
};

Listener listener;

// The folder's descriptor reaches it whatever its path's length or the
// working folder of the moment.
std::string SocketPathVia(int folder) {
  return "/proc/self/fd/" + std::to_string(folder) + "/" + kSecondStartSocket;
}

std::string ReadablePath(const std::string& folder) {
  return (folder.empty() ? std::string(".") : folder) + "/" + kSecondStartSocket;
}

int OpenFolder(const std::string& folder) {
  return open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

std::optional<sockaddr_un> AddressOf(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

std::optional<FileId> IdOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return std::nullopt;
  return FileId{info.st_dev, info.st_ino};
}

std::optional<ucred> PeerOf(int connection) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return std::nullopt;
  return peer;
}

bool PeerIsThisUser(int connection) {
  const std::optional<ucred> peer = PeerOf(connection);
  return peer && peer->uid == getuid();
}

void CloseKnock(int connection) {
  UnwatchDescriptor(connection);
  listener.knocks.erase(connection);
  close(connection);
}

// The knock leaves the table before the handler runs, since activation may
// run the loop; what it received is a copy for that reason.
void Answer(int connection, std::string received) {
  UnwatchDescriptor(connection);
  listener.knocks.erase(connection);
  const std::optional<ActivationRequest> request = ParseKnock(received);
  if (request && listener.onKnock) {
    const std::string answer = FormatAnswer(listener.onKnock(*request));
    (void)!send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
  }
  close(connection);
}

void ReadKnock(int connection) {
  auto found = listener.knocks.find(connection);
  if (found == listener.knocks.end()) return;
  std::string& received = found->second.received;
  char bytes[256];
  for (;;) {
    const ssize_t got = read(connection, bytes, sizeof bytes);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) break;
    if (got <= 0) return Answer(connection, received);  // the whole knock, or a broken one
    received.append(bytes, static_cast<std::size_t>(got));
    if (received.size() > kLongestKnock) return CloseKnock(connection);
  }
  if (KnockIsComplete(received)) Answer(connection, received);
}

void MakeRoomForAKnock() {
  if (listener.knocks.size() < kMostOpenKnocks) return;
  auto oldest = listener.knocks.begin();
  for (auto it = listener.knocks.begin(); it != listener.knocks.end(); ++it) {
    if (it->second.since < oldest->second.since) oldest = it;
  }
  CloseKnock(oldest->first);
}

void AcceptKnocks() {
  for (;;) {
    const int connection =
        accept4(listener.listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (connection < 0) return;
    if (!PeerIsThisUser(connection)) {
      close(connection);
      continue;
    }
    MakeRoomForAKnock();
    listener.knocks[connection] = OpenKnock{"", Clock::now()};
    WatchDescriptor(connection, [connection] { ReadKnock(connection); });
    // The knock usually came with the connection.
    ReadKnock(connection);
  }
}

void CloseListening() {
  if (listener.listening < 0) return;
  UnwatchDescriptor(listener.listening);
  close(listener.listening);
  listener.listening = -1;
}

// Makes the socket file afresh; whatever had its name goes, since this
// process holds the folder's lock. The old socket serves on if this fails.
bool Bind() {
  const std::string path = SocketPathVia(listener.folder);
  const std::optional<sockaddr_un> address = AddressOf(path);
  if (!address) return false;
  const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socketFd < 0) return false;
  unlink(path.c_str());
  if (bind(socketFd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
      chmod(path.c_str(), 0600) != 0 || listen(socketFd, kBacklog) != 0) {
    close(socketFd);
    return false;
  }
  CloseListening();
  listener.listening = socketFd;
  listener.bound = IdOf(path);
  WatchDescriptor(socketFd, AcceptKnocks);
  return true;
}

void DropSilentKnocks() {
  const Clock::time_point now = Clock::now();
  for (auto it = listener.knocks.begin(); it != listener.knocks.end();) {
    const int connection = it->first;
    const bool silent = now - it->second.since >= kLongestSilence;
    ++it;
    if (silent) CloseKnock(connection);
  }
}

void Upkeep() {
  DropSilentKnocks();
  const std::optional<FileId> there = IdOf(SocketPathVia(listener.folder));
  if (!there || there != listener.bound) Bind();
}

void StartUpkeep() { listener.upkeep = AddWakeUpChore(kUpkeepEvery, Upkeep); }

KnockResult Unreachable(std::string path, std::string reason) {
  return {KnockOutcome::Unreachable, "", std::move(path), std::move(reason)};
}

void SetTimeout(int connection, int option, int seconds) {
  timeval limit{};
  limit.tv_sec = seconds;
  setsockopt(connection, SOL_SOCKET, option, &limit, sizeof limit);
}

// Connected to the socket, or -1 with errno set, after trying for a while.
int Connect(const sockaddr_un& address) {
  for (int waited = 0;; waited += kRetryEveryMs) {
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) return -1;
    SetTimeout(connection, SO_SNDTIMEO, kAnswerWithinSeconds);
    SetTimeout(connection, SO_RCVTIMEO, kAnswerWithinSeconds);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
      return connection;
    }
    const int cause = errno;
    close(connection);
    const bool mayComeBack = cause == ENOENT || cause == ECONNREFUSED || cause == EAGAIN;
    errno = cause;
    if (!mayComeBack || waited >= kReachForMs) return -1;
    poll(nullptr, 0, kRetryEveryMs);
  }
}

bool SendAll(int connection, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t sent = send(connection, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    done += static_cast<std::size_t>(sent);
  }
  return true;
}

// The answer line; nothing, with errno set, when none came in time. An
// older copy answers nothing and hangs up: an empty line.
std::optional<std::string> ReadAnswer(int connection) {
  std::string line;
  char byte = 0;
  for (;;) {
    const ssize_t got = read(connection, &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0 || byte == '\n' || line.size() > kLongestKnock) return line;
    line += byte;
  }
}

KnockResult KnockThrough(int connection, const std::string& path,
                         const ActivationRequest& request) {
  const std::optional<ucred> peer = PeerOf(connection);
  if (!peer || peer->uid != getuid()) return Unreachable(path, "the socket is another user's");
  if (!SendAll(connection, FormatKnock(request))) return Unreachable(path, std::strerror(errno));
  shutdown(connection, SHUT_WR);
  // The copy in this very process (a driver's second start) answers on its
  // loop, which cannot run while this waits.
  if (peer->pid == getpid()) return {KnockOutcome::BroughtForward, "", path, ""};
  const std::optional<std::string> line = ReadAnswer(connection);
  if (!line) return Unreachable(path, "no answer in time");
  if (line->empty()) return {KnockOutcome::BroughtForward, "", path, ""};
  const std::optional<KnockAnswer> answer = ParseAnswer(*line);
  if (!answer) return Unreachable(path, "an answer it does not understand");
  return {answer->broughtForward ? KnockOutcome::BroughtForward : KnockOutcome::RunsElsewhere,
          answer->displayName, path, ""};
}

}  // namespace

int ListenForSecondCopies(const std::string& folder, SecondStartHandler onKnock) {
  StopListeningForSecondCopies();
  listener.folder = OpenFolder(folder);
  if (listener.folder < 0) return 0;
  listener.onKnock = std::move(onKnock);
  StartUpkeep();
  return Bind() ? 1 : 0;
}

KnockResult KnockOnFirstCopy(const std::string& folder, const ActivationRequest& request) {
  const std::string path = ReadablePath(folder);
  const int folderFd = OpenFolder(folder);
  if (folderFd < 0) return Unreachable(path, std::strerror(errno));
  const std::optional<sockaddr_un> address = AddressOf(SocketPathVia(folderFd));
  const int connection = address ? Connect(*address) : -1;
  const int cause = errno;
  close(folderFd);
  if (connection < 0) return Unreachable(path, std::strerror(cause));
  KnockResult result = KnockThrough(connection, path, request);
  close(connection);
  return result;
}

void StopListeningForSecondCopies() {
  while (!listener.knocks.empty()) CloseKnock(listener.knocks.begin()->first);
  if (listener.listening >= 0 && listener.folder >= 0 &&
      IdOf(SocketPathVia(listener.folder)) == listener.bound) {
    unlink(SocketPathVia(listener.folder).c_str());
  }
  CloseListening();
  if (listener.upkeep) RemoveWakeUpChore(*listener.upkeep);
  if (listener.folder >= 0) close(listener.folder);
  listener = Listener{};
}

}  // namespace platform
