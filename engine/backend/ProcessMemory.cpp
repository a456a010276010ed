#include "engine/backend/ProcessMemory.h"

// Any C library header defines __GLIBC__; without one the checks below
// would always be false.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace backend {

void ReturnLargeBlocksToTheSystem()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMappedBlockSize));
    // A fixed mmap threshold also fixes the trim threshold, at 128 KiB
    // unless it is set: below what a frame frees.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(kKeptHeapTop));
#endif
}

void ReturnFreeMemoryToTheSystem()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace backend
