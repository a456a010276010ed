/*
 * Replaces the global operator new and delete so that chosen engine allocations fail.
 * FailAllocations records the address ranges of the engine, the test program, the C++ runtime and
 * the unwinder, looks up the within and outside functions, and arms the hook for its own thread.
 * Each operator new calls Allocate, which asks Fails. Fails walks the backtrace past unwinder,
 * program, runtime and std-named frames, counts the allocation when the first other frame is the
 * engine's and the stack matches, and fails the chosen one, plus every later engine allocation
 * with andAllAfter.
 */
#include "tests/support/FailingAllocations.h"

#include "engine/util/FileSystem.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <new>
#include <pthread.h>

namespace {

// A half-open interval [begin, end); the default {0, 0} holds no address.
struct Range {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    bool Holds(std::uintptr_t address) const { return begin <= address && address < end; }
};

// Frames beyond kMostFrames are cut off, so a within function that deep in the stack is not seen.
constexpr int kMostWithin = 8;
constexpr int kMostFrames = 160;

// FailAllocations sets every other global before storing true here; of those, only g_thread is
// read by threads other than the armed one.
std::atomic<bool> g_armed{false};
pthread_t g_thread{};
Range g_engine;  // the loaded object holding the engine's code
Range g_program; // the program, which holds this file
Range g_runtime; // the C++ library
Range g_unwinder; // what backtrace runs in (the sanitizer's runtime, or the C library)
Range g_within[kMostWithin];
int g_withinCount = 0;
Range g_outside[kMostWithin];
int g_outsideCount = 0;
std::size_t g_from = 1;
bool g_allAfter = true;
// g_counted numbers the allocations that passed the stack checks; once g_usedUp is set, every
// engine allocation fails without those checks.
std::size_t g_counted = 0;
bool g_usedUp = false;
std::atomic<std::size_t> g_failed{0};
// Set while a decision is made, so allocations made by backtrace or dladdr inside it pass straight
// through instead of recursing into Fails.
thread_local bool t_deciding = false;

// The extent of the loaded object whose segments hold the address.
Range ObjectOf(const void* address)
{
    struct Search {
        std::uintptr_t address;
        Range found;
    } search{reinterpret_cast<std::uintptr_t>(address), {}};
    // Each loaded object is visited in turn; returning 1 ends the walk at the one with a PT_LOAD
    // segment holding the address, and when none does, found stays {0, 0}.
    dl_iterate_phdr(
        [](dl_phdr_info* object, std::size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            // Starts inverted so the first segment sets both bounds; e.g. segments at
            // base+0x0..0x1000 and base+0x3000..0x3800 give base..base+0x3800, gap included.
            Range extent{UINTPTR_MAX, 0};
            bool holds = false;
            for (int i = 0; i < object->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = object->dlpi_phdr[i];
                if (segment.p_type != PT_LOAD)
                    continue;
                const Range part{object->dlpi_addr + segment.p_vaddr,
                                 object->dlpi_addr + segment.p_vaddr + segment.p_memsz};
                holds = holds || part.Holds(s->address);
                extent.begin = std::min(extent.begin, part.begin);
                extent.end = std::max(extent.end, part.end);
            }
            if (!holds)
                return 0;
            s->found = extent;
            return 1;
        },
        &search);
    return search.found;
}

bool FunctionRange(const std::string& name, Range& range)
{
    // Any loaded object's export may answer; the size comes from its ELF symbol entry, and a size
    // of 0 is refused because it would make an empty range.
    void* address = dlsym(RTLD_DEFAULT, name.c_str());
    Dl_info info{};
    const ElfW(Sym)* symbol = nullptr;
    if (!address ||
        !dladdr1(address, &info, reinterpret_cast<void**>(const_cast<ElfW(Sym)**>(&symbol)), RTLD_DL_SYMENT) ||
        !symbol || symbol->st_size == 0)
        return false;
    range = {reinterpret_cast<std::uintptr_t>(address), reinterpret_cast<std::uintptr_t>(address) + symbol->st_size};
    return true;
}

// A function of namespace std by its linker name.
bool IsStandardLibrary(const char* name)
{
    // Itanium-mangled names of std members start with _ZNSt, const members with _ZNKSt and free
    // std functions with _ZSt; the loop stops at the name's terminator, which never equals a
    // prefix character.
    for (const char* prefix : {"_ZNSt", "_ZNKSt", "_ZSt"}) {
        std::size_t i = 0;
        while (prefix[i] && name[i] == prefix[i])
            ++i;
        if (!prefix[i])
            return true;
    }
    return false;
}

// Whether the allocation asked for now is to fail.
bool Fails()
{
    if (!g_armed.load(std::memory_order_relaxed) || t_deciding || !pthread_equal(pthread_self(), g_thread))
        return false;
    t_deciding = true;
    void* frames[kMostFrames];
    const int count = backtrace(frames, kMostFrames);
    // The code that asked: past the unwinder, this program's own functions
    // (this file's) and the C++ library's, which allocate for their caller.
    bool game = false;
    for (int i = 0; i < count; ++i) {
        const auto at = reinterpret_cast<std::uintptr_t>(frames[i]);
        if (g_unwinder.Holds(at) || g_program.Holds(at) || g_runtime.Holds(at))
            continue;
        if (g_engine.Holds(at)) {
            game = true;
            break;
        }
        // The C++ library's templates may run from another library's copy
        // (the first loaded that exports one wins), for their caller too.
        Dl_info info{};
        if (dladdr(frames[i], &info) && info.dli_sname && IsStandardLibrary(info.dli_sname))
            continue;
        // The first frame that no rule skips decides: a frame of, say, the GL driver or the parser
        // ends the walk with game false.
        break;
    }
    bool fails = false;
    // After use-up the within and outside checks are skipped, as with memory that stays exhausted.
    if (game && g_usedUp) {
        fails = true;
    } else if (game) {
        const auto onStack = [&frames, count](const Range& function) {
            for (int i = 0; i < count; ++i)
                if (function.Holds(reinterpret_cast<std::uintptr_t>(frames[i])))
                    return true;
            return false;
        };
        bool inside = true;
        // Example: within {A, B} and outside {C} count an allocation only when A and B are both on
        // the stack and C is not.
        for (int w = 0; w < g_withinCount && inside; ++w)
            inside = onStack(g_within[w]);
        for (int w = 0; w < g_outsideCount && inside; ++w)
            inside = !onStack(g_outside[w]);
        if (inside) {
            ++g_counted;
            // Example with from = 3: counts 1 and 2 pass and 3 fails; with g_allAfter, 3 also sets
            // g_usedUp, otherwise allocations 4 onwards pass again.
            fails = g_counted == g_from || (g_allAfter && g_counted > g_from);
            g_usedUp = fails && g_allAfter;
        }
    }
    if (fails)
        g_failed.fetch_add(1);
    t_deciding = false;
    return fails;
}

void* Allocate(std::size_t size, std::size_t alignment, bool nothrow)
{
    if (Fails()) {
        if (nothrow)
            return nullptr;
        throw std::bad_alloc();
    }
    // Zero bytes become one so that a non-null, distinct pointer comes back.
    if (size == 0)
        size = 1;
    void* memory = nullptr;
    // The plain forms pass alignment 0 and go to malloc; larger alignments use posix_memalign,
    // whose memory std::free releases too, so every delete form can share it.
    if (alignment <= alignof(std::max_align_t))
        memory = std::malloc(size);
    else if (posix_memalign(&memory, alignment, size) != 0)
        memory = nullptr;
    if (!memory && !nothrow)
        throw std::bad_alloc();
    return memory;
}

} // namespace

namespace testing_support {

bool FailAllocations(const AllocationFailure& failure, std::string* why)
{
    // Disarmed first, so no decision reads the ranges while they are rewritten, and a failed call
    // below leaves the hook off.
    StopFailingAllocations();
    g_engine = ObjectOf(reinterpret_cast<const void*>(&ReadFileContents));
    g_program = ObjectOf(reinterpret_cast<const void*>(&FailAllocations));
    g_runtime = ObjectOf(reinterpret_cast<const void*>(&std::get_new_handler));
    g_unwinder = ObjectOf(reinterpret_cast<const void*>(&backtrace));
    // If both are one object, engine frames would be skipped as the program's before the engine
    // test is reached, so nothing could ever count.
    if (g_engine.begin == g_program.begin) {
        if (why)
            *why = "the engine is linked into the program: its allocations cannot be told from the test's";
        return false;
    }
    const auto find = [why](const std::vector<std::string>& names, Range* ranges, int& count) {
        count = 0;
        // The names go into fixed arrays of kMostWithin entries.
        if (names.size() > static_cast<std::size_t>(kMostWithin)) {
            if (why)
                *why = "too many functions to look for";
            return false;
        }
        for (const std::string& name : names) {
            if (!FunctionRange(name, ranges[count])) {
                if (why)
                    *why = "no function " + name + " in the engine";
                return false;
            }
            ++count;
        }
        return true;
    };
    if (!find(failure.within, g_within, g_withinCount) || !find(failure.outside, g_outside, g_outsideCount))
        return false;
    // The unwinder loads what it needs at its first use, never while it
    // decides.
    void* frames[4];
    backtrace(frames, 4);
    // All settings are in place before g_armed is stored.
    g_from = failure.from;
    g_allAfter = failure.andAllAfter;
    g_counted = 0;
    g_usedUp = false;
    g_failed.store(0);
    g_thread = pthread_self();
    g_armed.store(true);
    return true;
}

void StopFailingAllocations()
{
    // The counters are left as they are, so FailedAllocations still reports after disarming.
    g_armed.store(false);
}

std::size_t FailedAllocations()
{
    return g_failed.load();
}

} // namespace testing_support

// The program's own operator new and delete, over malloc and free.
void* operator new(std::size_t size)
{
    return Allocate(size, 0, false);
}
void* operator new[](std::size_t size)
{
    return Allocate(size, 0, false);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size, 0, true);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size, 0, true);
}
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return Allocate(size, static_cast<std::size_t>(alignment), false);
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return Allocate(size, static_cast<std::size_t>(alignment), false);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return Allocate(size, static_cast<std::size_t>(alignment), true);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return Allocate(size, static_cast<std::size_t>(alignment), true);
}
void operator delete(void* memory) noexcept
{
    // Every delete form frees with std::free and ignores its size and alignment arguments.
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
