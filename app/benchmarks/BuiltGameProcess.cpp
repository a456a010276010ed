/*
 * Shared helpers for benchmarks that run the built game as a separate process. StartBuiltGame
 * forks; the parent gets the child's pid at once, while the child moves into the game folder, sets
 * its environment, silences its output and execs the program.
 */
#include "app/benchmarks/BuiltGameProcess.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace benchmarks {

std::string FromEnvironment(const char* name, const char* otherwise)
{
    const char* value = std::getenv(name);
    // An empty value counts as unset, just as a missing one does.
    return value && *value ? value : otherwise;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

double LoadAverage()
{
    double load[1] = {0.0};
    // getloadavg reports how many samples it filled; any count but 1 gives -1.
    return getloadavg(load, 1) == 1 ? load[0] : -1.0;
}

pid_t StartBuiltGame(const std::string& program, const std::string& folder, const std::string& dataHome,
                     const std::vector<std::pair<std::string, std::string>>& environment)
{
    const pid_t pid = fork();
    if (pid < 0) {
        // No child to measure; a pid of -1 handed on would signal every
        // process of the user.
        std::perror("fork");
        std::exit(1);
    }
    if (pid != 0)
        return pid;
    // The child uses _exit so it runs none of the parent's exit handlers and flushes none of its
    // copied stdio buffers.
    if (chdir(folder.c_str()) != 0)
        _exit(97);
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    // These come after the two fixed variables and overwrite them, so the caller may replace
    // XDG_DATA_HOME or ALSOFT_DRIVERS.
    for (const auto& [name, value] : environment)
        setenv(name.c_str(), value.c_str(), 1);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails to replace the child.
    _exit(98);
}

} // namespace benchmarks
