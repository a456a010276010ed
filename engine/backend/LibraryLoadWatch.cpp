#include "engine/backend/LibraryLoadWatch.h"

#include <dlfcn.h>
#include <link.h>

namespace backend {

namespace {

// The path of every shared library loaded in the process (the program
// itself and the kernel's virtual library have none).
std::set<std::string> LoadedLibraries()
{
    std::set<std::string> found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            if (info->dlpi_name && info->dlpi_name[0])
                static_cast<std::set<std::string>*>(data)->insert(info->dlpi_name);
            return 0;
        },
        &found);
    return found;
}

} // namespace

LibraryLoadWatch::LibraryLoadWatch() : _before(LoadedLibraries()) {}

void LibraryLoadWatch::KeepNewLibraries() const
{
    for (const std::string& library : LoadedLibraries()) {
        if (_before.count(library))
            continue;
        // Opened again without loading: the mark stays on the library for
        // good, so the handle is not closed.
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

} // namespace backend
