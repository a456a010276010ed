#pragma once

// An X server of the test's own (Xvfb), which the test may kill under the
// program it shows: started on a free display number, ended with the
// object.

#include <chrono>
#include <csignal>
#include <poll.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

class VirtualXServer {
public:
    VirtualXServer()
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        _pid = ::fork();
        if (_pid == 0) {
            ::close(ends[0]);
            // Xvfb writes the display number it chose on that descriptor
            // once it takes connections.
            const std::string fd = std::to_string(ends[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ends[1]);
        // Loose, for a loaded machine.
        std::string number;
        pollfd waiting{ends[0], POLLIN, 0};
        char c = 0;
        while (_pid > 0 && ::poll(&waiting, 1, 30000) == 1 && ::read(ends[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(ends[0]);
        if (!number.empty())
            _name = ":" + number;
    }
    ~VirtualXServer() { Kill(SIGTERM); }
    VirtualXServer(const VirtualXServer&) = delete;
    VirtualXServer& operator=(const VirtualXServer&) = delete;

    // The display's name for DISPLAY; empty when no server could be started
    // (no Xvfb on the system).
    const std::string& Name() const { return _name; }

    // Ends the server with that signal and reaps it.
    void Kill(int signal)
    {
        if (_pid <= 0)
            return;
        ::kill(_pid, signal);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
    std::string _name;
};

} // namespace testing_support
