#pragma once

// Threads that keep cores busy beside a benchmark, as a player's other
// programs do. They run in a child process of their own, so that they count
// in neither the benchmark's CPU time nor its memory.

#include <sys/types.h>

class BusyLoops {
public:
    // Starts `threads` threads that spin until the object goes (none for 0).
    explicit BusyLoops(int threads);
    ~BusyLoops();
    BusyLoops(const BusyLoops&) = delete;
    BusyLoops& operator=(const BusyLoops&) = delete;

    int Threads() const { return _threads; }

private:
    int _threads = 0;
    pid_t _child = -1;
};

// Removes "--busy N" from the arguments and returns N (0 when absent).
int TakeBusyArgument(int& argc, char** argv);
