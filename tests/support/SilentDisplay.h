#pragma once

// An X display that takes every connection and never answers, as a hung X
// server or a forwarded display whose other end is gone: a TCP socket on
// the loopback that listens, on the port of an X display (6000 + its
// number). The connections it took stay open, unanswered, while it lives.

#include <chrono>
#include <cstdint>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace testing_support {

// The X displays' first port on a TCP host: display N listens on 6000 + N.
constexpr int kFirstXDisplayPort = 6000;

// Binds the socket to a free port of the loopback: that port, or 0.
inline int BindToAFreeLoopbackPort(int fd)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return 0;
    return ntohs(address.sin_port);
}

// The name for DISPLAY of the X display on that loopback port; empty for a
// port below the X displays' first one.
inline std::string LoopbackDisplayName(int port)
{
    return port >= kFirstXDisplayPort ? "127.0.0.1:" + std::to_string(port - kFirstXDisplayPort) : std::string();
}

// A display whose connection is refused at once: a loopback port where
// nothing listens (one taken and let go again).
inline std::string RefusingDisplayName()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int port = BindToAFreeLoopbackPort(fd);
    if (fd >= 0)
        ::close(fd);
    return LoopbackDisplayName(port);
}

class SilentDisplay {
public:
    SilentDisplay()
    {
        _listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int port = BindToAFreeLoopbackPort(_listening);
        if (port != 0 && ::listen(_listening, 16) == 0)
            _port = port;
    }
    ~SilentDisplay()
    {
        for (const int fd : _taken)
            ::close(fd);
        if (_listening >= 0)
            ::close(_listening);
    }
    SilentDisplay(const SilentDisplay&) = delete;
    SilentDisplay& operator=(const SilentDisplay&) = delete;

    // The display's name for DISPLAY; empty when the socket could not be
    // made, or its port lies below the X displays' first one.
    std::string Name() const { return LoopbackDisplayName(_port); }

    // Waits until a connection comes, which it keeps open and never
    // answers; false when none came within the limit.
    bool TakeConnection(std::chrono::milliseconds limit)
    {
        pollfd waiting{_listening, POLLIN, 0};
        if (_listening < 0 || ::poll(&waiting, 1, static_cast<int>(limit.count())) != 1)
            return false;
        const int taken = ::accept4(_listening, nullptr, nullptr, SOCK_CLOEXEC);
        if (taken < 0)
            return false;
        _taken.push_back(taken);
        return true;
    }

    // Waits until a connection comes, and closes it at once, as a server
    // that lets nobody in; false when none came within the limit.
    bool CloseConnection(std::chrono::milliseconds limit)
    {
        if (!TakeConnection(limit))
            return false;
        ::close(_taken.back());
        _taken.pop_back();
        return true;
    }

private:
    int _listening = -1;
    int _port = 0;
    std::vector<int> _taken;
};

} // namespace testing_support
