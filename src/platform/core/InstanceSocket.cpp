/*
 * Carries a one-byte request between two copies of the program over a Unix socket. The listening
 * side binds a path derived from the lock file and hangs AcceptKnocks on the descriptor watch;
 * each accepted connection gets a watch of its own until ReadKnock closes it. The listener, the
 * open connections and the callback are shared by both paths, and StopListeningForSecondCopies
 * resets them.
 */
#include "platform/core/InstanceSocket.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <set>
#include <string>

#include "platform/core/DescriptorWatch.h"

namespace platform {
namespace {

// Knocks still waiting for their byte; more at once are turned away.
constexpr std::size_t kMostOpenKnocks = 8;

int listening = -1;
std::set<int> openKnocks;
std::function<void()> bringForward;

// "pet.lock" becomes "pet.sock"; a path without the suffix just gains ".sock". Both sides must
// derive the name here, or they would not meet.
std::string SocketPath(const std::string& lockPath) {
  std::string path = lockPath;
  const std::string lockSuffix = ".lock";
  if (path.ends_with(lockSuffix)) path.resize(path.size() - lockSuffix.size());
  return path + ".sock";
}

// None when the path and its closing zero do not fit in sun_path; cutting it short would name
// another file.
std::optional<sockaddr_un> AddressOf(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  return address;
}

// The kernel supplies the peer's user id, so the peer cannot choose it. A failed query counts as
// another user.
bool SameUser(int connection) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

void CloseKnock(int connection) {
  // Unwatched before closing, since the system may give the same number to the next descriptor
  // opened.
  UnwatchDescriptor(connection);
  openKnocks.erase(connection);
  close(connection);
}

void ReadKnock(int connection) {
  char bytes[16];
  const ssize_t got = read(connection, bytes, sizeof bytes);
  // Nothing has arrived yet, so the connection stays open for its watch to call again. End of
  // stream and other errors fall through and close it.
  if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
  CloseKnock(connection);
  if (got > 0 && bytes[0] == kBringForward && bringForward) bringForward();
}

void AcceptKnocks() {
  for (;;) {
    const int connection = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (connection < 0) return;
    if (!SameUser(connection) || openKnocks.size() >= kMostOpenKnocks) {
      close(connection);
      continue;
    }
    openKnocks.insert(connection);
    WatchDescriptor(connection, [connection] { ReadKnock(connection); });
    // The byte usually came with the connection.
    ReadKnock(connection);
  }
}

}  // namespace

int ListenForSecondCopies(const std::string& lockPath, std::function<void()> onBringForward) {
  StopListeningForSecondCopies();
  const std::string path = SocketPath(lockPath);
  std::optional<sockaddr_un> address = AddressOf(path);
  if (!address) return 0;
  listening = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listening < 0) return 0;
  // Whoever held the lock before us is gone; its socket is stale.
  unlink(path.c_str());
  // The address is taken only now that the old file is gone; bind fails on a path that exists.
  if (bind(listening, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
      listen(listening, static_cast<int>(kMostOpenKnocks)) != 0) {
    StopListeningForSecondCopies();
    return 0;
  }
  bringForward = std::move(onBringForward);
  WatchDescriptor(listening, AcceptKnocks);
  return 1;
}

int KnockOnFirstCopy(const std::string& lockPath) {
  std::optional<sockaddr_un> address = AddressOf(SocketPath(lockPath));
  if (!address) return 0;
  const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (connection < 0) return 0;
  const char byte = kBringForward;
  // MSG_NOSIGNAL turns a first copy that has just hung up into a failed send, not a fatal SIGPIPE.
  const bool sent =
      connect(connection, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0 &&
      send(connection, &byte, 1, MSG_NOSIGNAL) == 1;
  close(connection);
  return sent ? 1 : 0;
}

// CloseKnock erases from openKnocks, which ends the loop. The socket file stays on disk until the
// next listener unlinks it.
void StopListeningForSecondCopies() {
  while (!openKnocks.empty()) CloseKnock(*openKnocks.begin());
  if (listening >= 0) {
    UnwatchDescriptor(listening);
    close(listening);
  }
  listening = -1;
  bringForward = nullptr;
}

}  // namespace platform
