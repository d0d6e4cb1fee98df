#pragma once
// Posting, sending, getting and dispatching messages.
//
// A window's messages come in this order: sent messages at once; then posted
// messages in the order posted; then one Paint for each window that needs
// painting; then the timers that are due, earliest first. The picture of every
// changed window is composed once per loop turn, before the loop waits.
#include <cstdint>

#include "platform/window/Message.h"

namespace platform {

// Queues the message; 1 when queued, 0 for a window that does not exist.
int PostMessage(WindowHandle window, MessageKind kind, std::uintptr_t wParam, std::intptr_t lParam);
// Handles the message at once and returns the procedure's result (0 for a
// window that does not exist).
std::intptr_t SendMessage(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                          std::intptr_t lParam);
// Queues the quit message with its exit code.
void PostQuitMessage(int exitCode);

// Waits for the next message. False for the quit message (its code is in
// message.wParam), true for every other.
bool GetMessage(Message& message);
// The next message if one is ready now; never waits.
bool PeekMessage(Message& message);
// Calls the procedure of the message's window; returns its result.
std::intptr_t DispatchMessage(const Message& message);

// One turn of a nested loop that has an end condition of its own: dispatches
// one message, or composes and waits for the next input or timer. False when
// the quit message came; it is then posted again for the outer loop.
bool RunLoopTurn();

}  // namespace platform
