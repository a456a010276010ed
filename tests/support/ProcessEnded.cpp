/*
 * Reads a process's state from /proc to tell whether it has ended, and polls waitpid on a child
 * until a deadline, killing and reaping it once time runs out.
 */
#include "tests/support/ProcessEnded.h"

#include <csignal>
#include <cerrno>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace testing_support {

bool ProcessEnded(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // No stat file to read means no such process, which counts as ended.
    if (!std::getline(stat, line))
        return true;
    // The state follows the command name, which may hold spaces and ')'.
    const std::string::size_type close = line.rfind(')');
    // For "42 (a) b) Z 1", rfind finds the last ')', and the state letter sits two characters
    // after it, past the space.
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

int WaitOrKill(pid_t pid, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return status;
        if (ended < 0 && errno != EINTR)
            return -1; // no child of that number: nothing to wait for
        if (std::chrono::steady_clock::now() >= end)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    // Retried on EINTR so the killed child is reaped and not left a zombie.
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    return -1;
}

} // namespace testing_support
