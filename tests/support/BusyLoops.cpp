/*
 * Forks a child whose threads spin on a relaxed counter until the destructor kills and reaps it. A
 * failed fork leaves _child negative, so nothing spins and the destructor does nothing.
 */
#include "tests/support/BusyLoops.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<unsigned long> g_spins{0};

[[noreturn]] void Spin()
{
    for (;;)
        g_spins.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

BusyLoops::BusyLoops(int threads)
{
    if (threads <= 0)
        return;
    const pid_t parent = getpid();
    _child = fork();
    if (_child == 0) {
        // Gone with the benchmark, however it ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no signal would ever come, so the child
        // ends at once.
        if (getppid() != parent)
            _exit(0);
        std::vector<std::thread> spinners;
        // The count starts from 1 because the child's own thread spins as the last one.
        for (int i = 1; i < threads; ++i)
            spinners.emplace_back(Spin);
        Spin();
    }
    if (_child > 0)
        _threads = threads;
}

BusyLoops::~BusyLoops()
{
    if (_child <= 0)
        return;
    kill(_child, SIGKILL);
    waitpid(_child, nullptr, 0);
}

int TakeBusyArgument(int& argc, char** argv)
{
    int busy = 0;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        // A trailing --busy with no value falls to the else branch and is kept.
        if (std::strcmp(argv[i], "--busy") == 0 && i + 1 < argc)
            busy = std::atoi(argv[++i]);
        else if (std::strncmp(argv[i], "--busy=", 7) == 0)
            busy = std::atoi(argv[i] + 7);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return busy;
}
