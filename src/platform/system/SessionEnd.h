#pragma once
// The end of the desktop session: a shutdown or logout (SIGTERM, SIGHUP),
// an interrupt (SIGINT) or the loss of the display. Nobody is left to answer
// a question then, so every top-level window gets EndSession, to keep what it
// must without asking, and the message loop quits with 0 after it.
namespace platform {

// Routes the three signals through a self-pipe watched by the loop; the
// handler only writes a byte. 1 when installed.
int CatchSessionEndSignals();

// Posts EndSession to every top-level window, then the quit message. Only the
// first call of a run counts.
void DeliverSessionEnd();

// Whether the session has ended or a signal to end it waits, for work that
// runs before the loop (a long load) to stop early. Never waits.
bool SessionEndPending();

// Forgets a delivered end and lets the signals act as before (tests).
void ResetSessionEnd();

}  // namespace platform
