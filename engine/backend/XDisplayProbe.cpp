#include "engine/backend/XDisplayProbe.h"

#include <condition_variable>
#include <csignal>
#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <system_error>
#include <thread>

namespace backend {

namespace {

// The X library's connection calls, taken from the library the windowing
// library's X driver uses itself, loaded at run time as that driver loads
// its own: a system without X needs none of it.
struct Connection;
using ConnectFunction = Connection* (*)(const char* displayName, int* screen);
using DisconnectFunction = void (*)(Connection* connection);

struct XConnectionCalls {
    ConnectFunction connect = nullptr;
    DisconnectFunction disconnect = nullptr;
};

const XConnectionCalls& Calls()
{
    static const XConnectionCalls calls = [] {
        XConnectionCalls found;
        // Never unloaded: a display given up on is still being waited for
        // in its thread.
        void* library = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return found;
        found.connect = reinterpret_cast<ConnectFunction>(::dlsym(library, "xcb_connect"));
        found.disconnect = reinterpret_cast<DisconnectFunction>(::dlsym(library, "xcb_disconnect"));
        if (!found.connect || !found.disconnect)
            found = XConnectionCalls();
        return found;
    }();
    return calls;
}

// Shared by the waiting caller and the attempt: an attempt given up on
// outlives the call that started it.
struct Attempt {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
};

// Every signal sent to the process blocked while it lives: the thread that
// makes the attempt starts with them blocked, and so a signal for the
// process (SIGTERM, the request to come to the front) is taken by the rest
// of the program, never by an attempt that may wait for good. A fault of
// the attempt's own (a bad access in the X library) still reaches the crash
// handler: blocked, it would end the process with no report.
class SignalsBlocked {
public:
    SignalsBlocked()
    {
        sigset_t all;
        sigfillset(&all);
        for (const int fault : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS})
            sigdelset(&all, fault);
        _blocked = ::pthread_sigmask(SIG_SETMASK, &all, &_previous) == 0;
    }
    ~SignalsBlocked()
    {
        if (_blocked)
            ::pthread_sigmask(SIG_SETMASK, &_previous, nullptr);
    }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t _previous{};
    bool _blocked = false;
};

} // namespace

DisplayAnswer ProbeXDisplay(const std::string& name, std::chrono::milliseconds wait)
{
    const XConnectionCalls& calls = Calls();
    if (!calls.connect)
        return DisplayAnswer::NotTried;
    const auto attempt = std::make_shared<Attempt>();
    try {
        const SignalsBlocked blocked;
        std::thread([attempt, name, calls] {
            int screen = 0;
            // A connection that failed comes back as one in error: it is
            // closed all the same.
            calls.disconnect(calls.connect(name.c_str(), &screen));
            const std::lock_guard<std::mutex> lock(attempt->mutex);
            attempt->done = true;
            attempt->ended.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the display is opened as before, unbounded.
        return DisplayAnswer::NotTried;
    }
    std::unique_lock<std::mutex> lock(attempt->mutex);
    return attempt->ended.wait_for(lock, wait, [&attempt] { return attempt->done; }) ? DisplayAnswer::Answered
                                                                                     : DisplayAnswer::Silent;
}

} // namespace backend
