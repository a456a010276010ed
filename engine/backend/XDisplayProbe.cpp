#include "engine/backend/XDisplayProbe.h"

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace backend {

namespace {

// The X library's connection calls, taken from the library the windowing
// library's X driver uses itself, loaded at run time as that driver loads
// its own: a system without X needs none of it.
struct Connection;
using ConnectFunction = Connection* (*)(const char* displayName, int* screen);
using DisconnectFunction = void (*)(Connection* connection);
using HasErrorFunction = int (*)(Connection* connection);
using ParseFunction = int (*)(const char* name, char** host, int* display, int* screen);

struct XConnectionCalls {
    ConnectFunction connect = nullptr;
    DisconnectFunction disconnect = nullptr;
    // For the reason a connection failed; the display is tried without them.
    HasErrorFunction hasError = nullptr;
    ParseFunction parse = nullptr;
};

// The X library's reasons for a connection in error that are its own: the
// name, or the screen it names, is wrong.
constexpr int kNameNotUnderstood = 5;
constexpr int kNoSuchScreen = 6;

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
        found.hasError = reinterpret_cast<HasErrorFunction>(::dlsym(library, "xcb_connection_has_error"));
        found.parse = reinterpret_cast<ParseFunction>(::dlsym(library, "xcb_parse_display"));
        if (!found.connect || !found.disconnect)
            found = XConnectionCalls();
        return found;
    }();
    return calls;
}

// How long the look for a reason waits for a connection of its own.
constexpr int kReasonConnectMs = 3000;

// Connects a socket of that family to the address, waiting at most
// kReasonConnectMs: 0 when it connected, else the system's reason.
int ConnectedWithin(int family, const sockaddr* address, socklen_t size)
{
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return errno;
    int reason = ::connect(fd, address, size) == 0 ? 0 : errno;
    if (reason == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        socklen_t length = sizeof reason;
        if (::poll(&waiting, 1, kReasonConnectMs) != 1)
            reason = ETIMEDOUT;
        else if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &reason, &length) != 0)
            reason = errno;
    }
    ::close(fd);
    return reason;
}

// A socket on this machine, by its file's path or (abstract) by its name
// alone: 0 when it connected, else the system's reason.
int ConnectedLocally(const std::string& path, bool abstract)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof address.sun_path)
        return ENAMETOOLONG;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    return ConnectedWithin(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), size);
}

// The screen number of a display's name as it is written there (":0.3"
// names screen 3): the library's own reading of a number too large for it
// has wrapped round, and would name a screen nobody asked for.
std::string ScreenAsWritten(const std::string& name)
{
    const std::string::size_type colon = name.rfind(':');
    const std::string::size_type dot = name.find('.', colon == std::string::npos ? 0 : colon);
    return dot == std::string::npos ? "0" : name.substr(dot + 1);
}

// Why the X library could not open the display, which it does not keep:
// its connection is made again the same way (the display's socket on this
// machine, or the host's port 6000 + the display's number), and the system
// tells why it fails. Where it is made, the server ended the library's.
std::string WhyNotOpened(const XConnectionCalls& calls, const std::string& name, int error)
{
    char* parsedHost = nullptr;
    int number = 0;
    int screen = 0;
    const bool parsed = calls.parse && calls.parse(name.c_str(), &parsedHost, &number, &screen) != 0;
    const std::string host = parsedHost ? parsedHost : "";
    std::free(parsedHost);
    if (error == kNameNotUnderstood || !parsed)
        return "that is not the name of an X display";
    if (error == kNoSuchScreen)
        return "that display has no screen " + ScreenAsWritten(name);
    std::string where;
    int reason = 0;
    if (host.empty() || host == "unix") {
        where = "/tmp/.X11-unix/X" + std::to_string(number);
        // The X library tries the socket's abstract name first, then its file.
        reason = ConnectedLocally(where, true);
        if (reason != 0)
            reason = ConnectedLocally(where, false);
    } else {
        const std::string port = std::to_string(6000 + number);
        where = host + " port " + port;
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* found = nullptr;
        const int lookup = ::getaddrinfo(host.c_str(), port.c_str(), &hints, &found);
        if (lookup != 0)
            return "the host \"" + host + "\" cannot be found (" + ::gai_strerror(lookup) + ")";
        reason = ECONNREFUSED;
        for (const addrinfo* at = found; at && reason != 0; at = at->ai_next)
            reason = ConnectedWithin(at->ai_family, at->ai_addr, at->ai_addrlen);
        ::freeaddrinfo(found);
    }
    if (reason == 0)
        return "its server ended the connection without letting the game in";
    return "no connection can be made to " + where + " (" + std::strerror(reason) + ")";
}

// Shared by the waiting caller and the attempt: an attempt given up on
// outlives the call that started it.
struct Attempt {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    int error = 0; // the connection's error, 0 when it opened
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

DisplayAnswer ProbeXDisplay(const std::string& name, std::chrono::milliseconds wait, std::string* failure)
{
    if (failure)
        failure->clear();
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
            Connection* connection = calls.connect(name.c_str(), &screen);
            const int error = calls.hasError ? calls.hasError(connection) : 0;
            calls.disconnect(connection);
            const std::lock_guard<std::mutex> lock(attempt->mutex);
            attempt->error = error;
            attempt->done = true;
            attempt->ended.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the display is opened as before, unbounded.
        return DisplayAnswer::NotTried;
    }
    std::unique_lock<std::mutex> lock(attempt->mutex);
    if (!attempt->ended.wait_for(lock, wait, [&attempt] { return attempt->done; }))
        return DisplayAnswer::Silent;
    const int error = attempt->error;
    lock.unlock();
    if (error != 0 && failure)
        *failure = WhyNotOpened(calls, name, error);
    return DisplayAnswer::Answered;
}

} // namespace backend
