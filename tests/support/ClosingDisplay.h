#pragma once

// An X display whose server closes every connection at once, letting no
// client in (as a server that refuses the user, or one that is going away
// does): a TCP socket on the loopback, on the port of an X display, whose
// connections are taken and closed by a thread of its own while it lives.

#include "tests/support/SilentDisplay.h"

#include <atomic>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace testing_support {

class ClosingDisplay {
public:
    ClosingDisplay()
    {
        _listening = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int port = BindToAFreeLoopbackPort(_listening);
        if (port == 0 || ::listen(_listening, 16) != 0)
            return;
        _port = port;
        _closer = std::thread([this] {
            while (!_ending.load()) {
                pollfd waiting{_listening, POLLIN, 0};
                if (::poll(&waiting, 1, 50) != 1)
                    continue;
                const int taken = ::accept4(_listening, nullptr, nullptr, SOCK_CLOEXEC);
                if (taken >= 0)
                    ::close(taken);
            }
        });
    }
    ~ClosingDisplay()
    {
        _ending.store(true);
        if (_closer.joinable())
            _closer.join();
        if (_listening >= 0)
            ::close(_listening);
    }
    ClosingDisplay(const ClosingDisplay&) = delete;
    ClosingDisplay& operator=(const ClosingDisplay&) = delete;

    // The display's name for DISPLAY; empty when the socket could not be
    // made, or its port lies below the X displays' first one.
    std::string Name() const { return LoopbackDisplayName(_port); }

private:
    int _listening = -1;
    int _port = 0;
    std::atomic<bool> _ending{false};
    std::thread _closer;
};

} // namespace testing_support
