// Counts the frames a program shows, for menu_benchmarks: preloaded into the
// game (LD_PRELOAD), it passes every SDL_GL_SwapWindow on to SDL and adds
// one to a counter kept in the file that VELMORA_SWAP_COUNTER names, shared
// with the benchmark. The file holds two eight-byte numbers: the frames
// shown, and the frame at which the main menu was put up (0 until then),
// which the game's log does not tell: the library keeps the game's script
// state (it passes luaL_newstate on too) and, between frames, has the
// menu's cross handler (OnMainMenuShown) note its call. Without the file it
// only passes on.

#include <SDL2/SDL.h>
#include <lua.hpp>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using SwapFunction = void (*)(SDL_Window*);
using NewStateFunction = lua_State* (*)();

struct Counters {
    std::atomic<std::uint64_t> framesShown;
    std::atomic<std::uint64_t> menuFrame;
};

Counters* MapCounters()
{
    const char* path = std::getenv("VELMORA_SWAP_COUNTER");
    if (!path || !*path)
        return nullptr;
    const int file = open(path, O_RDWR);
    if (file < 0)
        return nullptr;
    void* counters = mmap(nullptr, sizeof(Counters), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    close(file);
    return counters == MAP_FAILED ? nullptr : static_cast<Counters*>(counters);
}

// The game's one script state.
lua_State* g_gameState = nullptr;

// Wraps the menu's cross handler once the game's scripts have defined it;
// true once it has been called. Run between frames, on the game's thread.
const char kMenuWatch[] = "if OnMainMenuShown ~= nil and not velmoraMenuWatched then\n"
                          "    local shown = OnMainMenuShown\n"
                          "    velmoraMenuWatched = true\n"
                          "    OnMainMenuShown = function(...) velmoraMenuShown = true return shown(...) end\n"
                          "end\n"
                          "return velmoraMenuShown == true\n";

bool MenuShown(lua_State* L)
{
    const int top = lua_gettop(L);
    const bool shown = luaL_loadstring(L, kMenuWatch) == LUA_OK && lua_pcall(L, 0, 1, 0) == LUA_OK && lua_toboolean(L, -1);
    lua_settop(L, top);
    return shown;
}

} // namespace

extern "C" lua_State* luaL_newstate()
{
    static const auto next = reinterpret_cast<NewStateFunction>(dlsym(RTLD_NEXT, "luaL_newstate"));
    lua_State* state = next ? next() : nullptr;
    if (!g_gameState)
        g_gameState = state;
    return state;
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    static const auto next = reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static Counters* const counters = MapCounters();
    if (next)
        next(window);
    if (!counters)
        return;
    const std::uint64_t shown = counters->framesShown.fetch_add(1, std::memory_order_relaxed) + 1;
    if (g_gameState && counters->menuFrame.load(std::memory_order_relaxed) == 0 && MenuShown(g_gameState))
        counters->menuFrame.store(shown, std::memory_order_relaxed);
}
