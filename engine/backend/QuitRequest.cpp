#include "engine/backend/QuitRequest.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>

namespace backend {

namespace {

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<long long>::is_always_lock_free,
              "written from a signal handler");

std::atomic<int> g_signal{0};
std::atomic<long long> g_atNanoseconds{0};

struct sigaction g_ours {};
struct sigaction g_previousTerm {};
struct sigaction g_previousInt {};

long long MonotonicNanoseconds()
{
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool HasHandler(const struct sigaction& action)
{
    if (action.sa_flags & SA_SIGINFO)
        return action.sa_sigaction != nullptr;
    return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

void OnQuitSignal(int signal, siginfo_t* info, void* context)
{
    const int savedErrno = errno;
    NoteQuitRequest(signal);
    const struct sigaction& previous = signal == SIGTERM ? g_previousTerm : g_previousInt;
    if (previous.sa_flags & SA_SIGINFO)
        previous.sa_sigaction(signal, info, context);
    else
        previous.sa_handler(signal);
    // SDL's handler puts itself back with signal(): this one goes back on top.
    ::sigaction(signal, &g_ours, nullptr);
    errno = savedErrno;
}

// A hang-up (the terminal the game was started from closed, the desktop
// session ending) ended the game at once, with no save: SDL takes no
// handling of it. It is recorded as a request to end the program, which the
// main loop acts on as on SIGTERM's. A hang-up the game was started to
// ignore (nohup) stays ignored.
void OnHangUp(int signal)
{
    const int savedErrno = errno;
    NoteQuitRequest(signal);
    errno = savedErrno;
}

void WatchHangUps()
{
    struct sigaction current {};
    if (::sigaction(SIGHUP, nullptr, &current) != 0 || (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN))
        return;
    struct sigaction hangUp {};
    hangUp.sa_handler = OnHangUp;
    hangUp.sa_flags = SA_RESTART;
    sigemptyset(&hangUp.sa_mask);
    ::sigaction(SIGHUP, &hangUp, nullptr);
}

void Watch(int signal, struct sigaction& previous)
{
    struct sigaction current {};
    if (::sigaction(signal, nullptr, &current) != 0 || !HasHandler(current))
        return;
    previous = current;
    ::sigaction(signal, &g_ours, nullptr);
}

} // namespace

void WatchQuitRequests()
{
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    g_ours.sa_sigaction = OnQuitSignal;
    g_ours.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&g_ours.sa_mask);
    Watch(SIGTERM, g_previousTerm);
    Watch(SIGINT, g_previousInt);
    WatchHangUps();
}

void NoteQuitRequest(int signal)
{
    // The first request counts; its time is there before its signal is.
    if (g_signal.load() != 0)
        return;
    g_atNanoseconds.store(MonotonicNanoseconds());
    g_signal.store(signal);
}

int QuitRequestSignal()
{
    return g_signal.load();
}

double SecondsSinceQuitRequest()
{
    if (g_signal.load() == 0)
        return -1.0;
    return static_cast<double>(MonotonicNanoseconds() - g_atNanoseconds.load()) / 1e9;
}

} // namespace backend
