#pragma once
// How a second copy of the program reaches the first before it leaves: a
// Unix socket beside the instance lock file, in the lock's folder, which is
// the user's own. The second copy sends one byte and hangs up; the
// first accepts without blocking, from the message loop, and answers only
// the same user.
#include <functional>
#include <string>

namespace platform {

// The one thing a second copy asks: show your window.
constexpr char kBringForward = 'F';

// Starts listening beside the lock file at lockPath, which this process
// holds; onBringForward runs on the loop for every knock that carries
// kBringForward. Anything else a peer sends is ignored. 1 when listening.
int ListenForSecondCopies(const std::string& lockPath, std::function<void()> onBringForward);

// Knocks on the socket beside the lock file another copy holds; 1 when the
// byte was sent.
int KnockOnFirstCopy(const std::string& lockPath);

// Closes the socket and every open knock (tests).
void StopListeningForSecondCopies();

}  // namespace platform
