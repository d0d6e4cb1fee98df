#pragma once
// How a second copy of the program reaches the first before it leaves: a
// Unix socket beside the instance lock, in the lock's folder, which only
// the user can enter. The second copy sends one byte and hangs up; the
// first accepts without blocking, from the message loop, and answers only
// the same user.
#include <functional>
#include <string_view>

namespace platform {

// The one thing a second copy asks: show your window.
constexpr char kBringForward = 'F';

// Starts listening; onBringForward runs on the loop for every knock that
// carries kBringForward. Anything else a peer sends is ignored. 1 when
// listening. Call it only while holding the instance lock of the same name.
int ListenForSecondCopies(std::string_view name, std::function<void()> onBringForward);

// Knocks on the first copy's socket; 1 when the byte was sent.
int KnockOnFirstCopy(std::string_view name);

// Closes the socket and every open knock (tests).
void StopListeningForSecondCopies();

}  // namespace platform
