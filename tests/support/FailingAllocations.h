#pragma once

// Allocations of the game's own code that fail with std::bad_alloc where a
// test chooses, as they fail under a low "ulimit -v" (the sanitizers' own
// allocator never lets them fail so: it reports and ends the program).
//
// A program that links this file has the global operator new and delete of
// its own, over the C library's malloc and free. Once armed, an allocation
// counts when the code that asked for it (past the C++ library's own
// functions) is the engine library's (the engine, the screens, the game and
// its composition), not the test program's nor a library's such as the GL
// driver or the XML parser, and when every function of `within` and
// none of `outside` is on the stack; only those of the thread that armed it
// count.

#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

struct AllocationFailure {
    // The engine's functions by their linker names (which the engine, a
    // shared library in the sanitizer build, exports), all of which must be
    // on the stack; none: any allocation of the game's counts.
    std::vector<std::string> within;
    // None of these may be on the stack.
    std::vector<std::string> outside;
    // The counted allocation that fails first (1: the first).
    std::size_t from = 1;
    // Every allocation of the game's after it fails too, counted or not, as
    // when the memory is used up; else only that one, as when one large
    // block is refused.
    bool andAllAfter = true;
};

// False (and why in *why) when a function named is not to be found.
bool FailAllocations(const AllocationFailure& failure, std::string* why = nullptr);
void StopFailingAllocations();
// How many allocations failed since FailAllocations.
std::size_t FailedAllocations();

} // namespace testing_support
