#include "tests/support/PrecompiledScript.h"

#include <lua.hpp>

namespace testing_support {

std::string PrecompiledScript(const std::string& source)
{
    // A state of its own: the game's state and its stack are left alone.
    lua_State* L = luaL_newstate();
    std::string chunk;
    if (L && luaL_loadbuffer(L, source.data(), source.size(), "script") == LUA_OK)
        lua_dump(
            L,
            [](lua_State*, const void* bytes, size_t size, void* out) {
                static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
                return 0;
            },
            &chunk);
    if (L)
        lua_close(L);
    return chunk;
}

} // namespace testing_support
