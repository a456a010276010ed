#pragma once

// Requests to end the program by signal (SIGTERM, SIGINT, SIGHUP). SDL
// turns the first two into a quit event that ends the main loop, and the
// main loop ends on a recorded hang-up; this records that one came,
// and when, for what must never hold the program up once it did: no message
// box is shown any more, and a script still running a moment later is
// stopped.

namespace backend {

// From now on every SIGTERM and SIGINT is recorded, then handed on to the
// handling installed before (SDL's, which puts a quit event in the queue).
// Does nothing for a signal that has no handler of the program's (its
// default action ends the process anyway). A SIGHUP is recorded, and no
// more, unless it is ignored. Call once SDL's events are started; a second
// call does nothing.
void WatchQuitRequests();

// Records a request that a handler of its own took (a message box's).
// Async-signal-safe.
void NoteQuitRequest(int signal);

// The signal of the first request to end the program; 0 when none came.
int QuitRequestSignal();

// Seconds since that request; negative when none came.
double SecondsSinceQuitRequest();

} // namespace backend
