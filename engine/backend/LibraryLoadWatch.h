#pragma once

// The shared libraries that a call loads at run time, kept loaded for the
// rest of the process: the GL library's load brings in the driver's modules
// (its vendor library, the driver, the compiler it runs shaders with), which
// would otherwise be unloaded with it. Kept, their memory and their names
// stay: what they still hold at the end is reachable from their own data,
// and a report names the module that allocated the rest.

#include <set>
#include <string>

namespace backend {

class LibraryLoadWatch {
public:
    // Notes the libraries loaded now.
    LibraryLoadWatch();

    // Every library loaded since the watch began is never unloaded.
    void KeepNewLibraries() const;

private:
    std::set<std::string> _before;
};

} // namespace backend
