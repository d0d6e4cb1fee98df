#pragma once
// How a second start reaches the copy that holds the save folder's lock: a
// Unix socket in that folder, which the running copy answers from its loop,
// for the same user only. The second start says where it was started
// (KnockMessage.h) and hears whether the pet came forward or runs on another
// display. Silent connections are dropped after a short while, several are
// served at once, and a socket file that goes or is replaced is made again.
#include <functional>
#include <string>

#include "platform/window/ActivationRequest.h"
#include "platform/system/KnockMessage.h"

namespace platform {

// The socket's name in the folder.
inline constexpr const char* kSecondStartSocket = "pomuru.sock";

// Runs on the loop for every whole knock; says what became of it.
using SecondStartHandler = std::function<KnockAnswer(const ActivationRequest&)>;

// Starts listening in `folder` (empty: the working folder), whose lock this
// process holds. 1 when listening; the socket is made again when it goes,
// even when this first try failed.
int ListenForSecondCopies(const std::string& folder, SecondStartHandler onKnock);

enum class KnockOutcome {
  BroughtForward,  // the running copy came forward
  RunsElsewhere,   // it runs on another display and stayed there
  Unreachable,     // no answer: see reason
};

struct KnockResult {
  KnockOutcome outcome = KnockOutcome::Unreachable;
  std::string displayName;  // the running copy's display, when it said
  std::string socketPath;
  std::string reason;  // why it could not be reached; empty otherwise
};

// Knocks on the socket in `folder` of the copy that holds its lock and waits
// a few seconds at most for the answer, trying again while the socket is
// missing or refuses (its holder makes it again).
KnockResult KnockOnFirstCopy(const std::string& folder, const ActivationRequest& request);

// Closes the socket and every open knock, and removes the socket file when it
// is still this process's (tests, the end of a run).
void StopListeningForSecondCopies();

}  // namespace platform
