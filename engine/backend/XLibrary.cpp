#include "engine/backend/XLibrary.h"

namespace backend {

void* LoadedXLibrary()
{
    // RTLD_NOLOAD: a handle only to a library already loaded, which the
    // windowing library keeps loaded for the process's life.
    return ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
}

} // namespace backend
