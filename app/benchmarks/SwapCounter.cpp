// Counts the frames a program shows, for menu_benchmarks: preloaded into the
// game (LD_PRELOAD), it passes every SDL_GL_SwapWindow on to SDL and adds
// one to a counter kept in the file that VELMORA_SWAP_COUNTER names (eight
// bytes, shared with the benchmark). Without that file it only passes on.

#include <SDL2/SDL.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using SwapFunction = void (*)(SDL_Window*);

std::atomic<std::uint64_t>* MapCounter()
{
    const char* path = std::getenv("VELMORA_SWAP_COUNTER");
    if (!path || !*path)
        return nullptr;
    const int file = open(path, O_RDWR);
    if (file < 0)
        return nullptr;
    void* counter = mmap(nullptr, sizeof(std::uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
    return counter == MAP_FAILED ? nullptr : static_cast<std::atomic<std::uint64_t>*>(counter);
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    static const auto next = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static std::atomic<std::uint64_t>* const counter = MapCounter();
    if (next)
        next(window);
    if (counter)
        counter->fetch_add(1, std::memory_order_relaxed);
}
