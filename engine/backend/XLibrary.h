#pragma once

// The X library (libX11) that the windowing library's X driver loads,
// looked up at run time: the program links no X library, and a system
// without X needs none. It is loaded here only where video may open X, as
// that driver would load it (XErrorHandlers.h), and never unloaded.

#include <dlfcn.h>

namespace backend {

// The X library, when the windowing library has loaded it; null otherwise.
void* LoadedXLibrary();

// A call of the loaded X library, by its name; null when the library is not
// loaded or has no such call.
template <typename Call>
Call XLibraryCall(const char* name)
{
    void* library = LoadedXLibrary();
    return library ? reinterpret_cast<Call>(::dlsym(library, name)) : nullptr;
}

} // namespace backend
