#pragma once

// What the benchmarks that run the built program as a process of its own
// share: where it is, how it is started, and what is read of it and of the
// machine while it runs.

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace benchmarks {

// The environment's value of name, or otherwise when it is unset or empty.
std::string FromEnvironment(const char* name, const char* otherwise);

// A file's whole text; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// The load average of the last minute; -1 when it cannot be read.
double LoadAverage();

// Starts program in folder with its save folder under dataHome, no sound
// device, its standard output and error thrown away, and each of environment
// set. Returns the child's pid; ends the program when there is no child. A child that
// cannot enter folder ends with status 97, one that cannot run program 98.
pid_t StartBuiltGame(const std::string& program, const std::string& folder, const std::string& dataHome,
                     const std::vector<std::pair<std::string, std::string>>& environment);

} // namespace benchmarks
