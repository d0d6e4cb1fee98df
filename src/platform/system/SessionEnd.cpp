/*
 * Turns signals into ordinary messages on the loop. The handler makes the pipe readable, the loop
 * then calls DrainPipe, and DeliverSessionEnd posts outside signal context, where that is allowed.
 * The pipe outlives ResetSessionEnd and serves the next CatchSessionEndSignals.
 */
#include "platform/system/SessionEnd.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/window/Composer.h"
#include "platform/system/DescriptorWatch.h"
#include "platform/window/MessageLoop.h"

namespace platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int pipeEnds[2] = {-1, -1};
bool delivered = false;

extern "C" void NoteSignal(int) {
  // The interrupted code may be about to read errno, which write can change.
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a pending end.
  [[maybe_unused]] ssize_t written = write(pipeEnds[1], &byte, 1);
  errno = saved;
}

void EmptyPipe() {
  char bytes[64];
  while (read(pipeEnds[0], bytes, sizeof bytes) > 0) {
  }
}

void DrainPipe() {
  EmptyPipe();
  DeliverSessionEnd();
}

}  // namespace

int CatchSessionEndSignals() {
  // The pipe comes before the handlers, which write to it. Being non-blocking, it cannot stall a
  // handler when full, and EmptyPipe's read ends once it is drained.
  if (pipeEnds[0] < 0 && pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return 0;
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kSignals) {
    if (sigaction(signal, &action, nullptr) != 0) return 0;
  }
  WatchDescriptor(pipeEnds[0], DrainPipe);
  return 1;
}

void DeliverSessionEnd() {
  if (delivered) return;
  delivered = true;
  for (WindowHandle window : TopLevelWindows()) {
    PostMessage(window, MessageKind::EndSession, 0, 0);
  }
  PostQuitMessage(0);
}

bool SessionEndPending() {
  if (delivered) return true;
  if (pipeEnds[0] < 0) return false;
  pollfd waiting{pipeEnds[0], POLLIN, 0};
  // Only looks: the byte stays in the pipe for DrainPipe.
  return poll(&waiting, 1, 0) > 0 && (waiting.revents & POLLIN) != 0;
}

void ResetSessionEnd() {
  delivered = false;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) sigaction(signal, &action, nullptr);
  if (pipeEnds[0] < 0) return;
  UnwatchDescriptor(pipeEnds[0]);
  EmptyPipe();
}

}  // namespace platform
