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

class SilentDisplay {
public:
    SilentDisplay()
    {
        _listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (_listening < 0 || ::bind(_listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(_listening, 16) != 0 ||
            ::getsockname(_listening, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        _port = ntohs(address.sin_port);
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
    std::string Name() const
    {
        return _port >= kFirstPort ? "127.0.0.1:" + std::to_string(_port - kFirstPort) : std::string();
    }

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

private:
    static constexpr int kFirstPort = 6000;
    int _listening = -1;
    int _port = 0;
    std::vector<int> _taken;
};

} // namespace testing_support
