#include "engine/script/ScriptHost.h"

#include "engine/backend/QuitRequest.h"
#include "engine/platform/HtmlLog.h"
#include "engine/util/FileSystem.h"

#include <luabind/exception_handler.hpp>

#include <cstdlib>
#include <new>
#include <vector>

lua_State* g_luaState = nullptr;

namespace {

void OpenLibrary(lua_State* L, const char* name, lua_CFunction open)
{
    luaL_requiref(L, name, open, 1);
    lua_pop(L, 1);
}

// How often a running script looks for a request to end the game.
constexpr int kInstructionsBetweenLooks = 10000;
// A script still running this long after the request is stopped: one that
// ends by itself has long returned to the frame, which ends the loop.
constexpr double kSecondsBeforeStop = 0.25;
// One still running this long after it (it caught its stop and went on)
// ends the program where it stands.
constexpr double kSecondsBeforeEnd = 0.75;

std::string Where(lua_State* L, lua_Debug* ar)
{
    if (!lua_getinfo(L, "Sl", ar))
        return "a script";
    return std::string(ar->short_src) + ":" + std::to_string(ar->currentline);
}

// Without it a script that never returns (a "while true do end" in a key's
// or a button's script) held the game past any request to end it, a core
// kept busy.
void StopOnQuitRequest(lua_State* L, lua_Debug* ar)
{
    const double since = backend::SecondsSinceQuitRequest();
    if (since < kSecondsBeforeStop)
        return;
    {
        // Built in a block of its own: lua_error jumps out of this function
        // past every destructor still to run.
        const std::string where = Where(L, ar);
        if (since >= kSecondsBeforeEnd) {
            LogError("Script stopped", "The script at " + where +
                                           " went on after it was stopped; the game ends now, without its shut-down.");
            std::_Exit(1);
        }
        const std::string message = where + ": the game is ending, and this script, still running, was stopped";
        lua_pushlstring(L, message.data(), message.size());
    }
    lua_error(L);
}

std::vector<ScriptFileFailure>& FileFailures()
{
    static std::vector<ScriptFileFailure> failures;
    return failures;
}

} // namespace

void OpenScriptState()
{
    if (g_luaState)
        return;
    lua_State* L = luaL_newstate();
    OpenLibrary(L, "_G", luaopen_base);
    OpenLibrary(L, LUA_COLIBNAME, luaopen_coroutine);
    OpenLibrary(L, LUA_STRLIBNAME, luaopen_string);
    OpenLibrary(L, LUA_MATHLIBNAME, luaopen_math);
    luabind::open(L);
    // A function of the engine's that runs out of memory fails its script
    // with Lua's own words for it, not a library's name of the exception.
    luabind::register_exception_handler<std::bad_alloc>(
        [](lua_State* state, const std::bad_alloc&) { lua_pushliteral(state, "not enough memory"); });
    lua_sethook(L, StopOnQuitRequest, LUA_MASKCOUNT, kInstructionsBetweenLooks);
    g_luaState = L;
}

std::string ScriptErrorText(lua_State* L, int index)
{
    if (lua_type(L, index) == LUA_TSTRING || lua_type(L, index) == LUA_TNUMBER) {
        size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        return std::string(text, length);
    }
    return std::string("(error object is a ") + luaL_typename(L, index) + " value)";
}

namespace {

// Logs the failure, or hands it to the caller who asked for it.
bool Fail(const std::string& title, const std::string& text, ScriptFailure* failure)
{
    if (failure)
        *failure = ScriptFailure{title, text};
    else
        LogError(title, text);
    return false;
}

bool RunChunk(lua_State* L, int loadResult, const std::string& compileSource, const std::string& runSource,
              ScriptFailure* failure = nullptr)
{
    const int top = lua_gettop(L) - 1;
    if (loadResult != LUA_OK) {
        const std::string text = ScriptErrorText(L, -1);
        lua_settop(L, top);
        return Fail(compileSource, text, failure);
    }
    int result = LUA_OK;
    try {
        result = lua_pcall(L, 0, 0, 0);
    } catch (const std::exception& e) {
        lua_settop(L, top);
        return Fail(runSource, e.what(), failure);
    }
    if (result != LUA_OK) {
        const std::string text = ScriptErrorText(L, -1);
        lua_settop(L, top);
        return Fail(runSource, text, failure);
    }
    lua_settop(L, top);
    return true;
}

} // namespace

bool RunScriptFile(const std::string& name, ScriptFailure* failure)
{
    if (!g_luaState) {
        if (failure)
            *failure = ScriptFailure{"LUA COMPILE ERROR", "no script state to run " + name};
        return false;
    }
    lua_State* L = g_luaState;
    std::string contents;
    int load;
    const ReadStatus read = ReadFileContents(name, contents);
    if (!read.Ok()) {
        // Never Lua's own loader: it would wait on a FIFO for good.
        const std::string message = name + " " + DescribeReadProblem(read);
        lua_pushlstring(L, message.data(), message.size());
        load = LUA_ERRFILE;
    } else if (contents.compare(0, 4, LUA_SIGNATURE) == 0) {
        // Scripts are read as text only: Lua 5.2 trusts a precompiled chunk,
        // and a damaged one could do anything at all.
        lua_pushstring(L, (name + " is a precompiled chunk; scripts are read as text only").c_str());
        load = LUA_ERRSYNTAX;
    } else {
        load = luaL_loadbufferx(L, contents.data(), contents.size(), ("@" + name).c_str(), "t");
    }
    ScriptFailure own;
    const bool ran = RunChunk(L, load, "LUA COMPILE ERROR", "LUA RUN ERROR [" + name + "]", failure ? failure : &own);
    if (!ran && !failure) {
        LogError(own.title, own.text);
        FileFailures().push_back({name, own.text});
    }
    return ran;
}

const std::vector<ScriptFileFailure>& ScriptFileFailures()
{
    return FileFailures();
}

void ForgetScriptFileFailures()
{
    FileFailures().clear();
}

bool RunScriptString(const std::string& text)
{
    if (!g_luaState)
        return false;
    lua_State* L = g_luaState;
    const int load = luaL_loadbufferx(L, text.data(), text.size(), text.c_str(), "t");
    return RunChunk(L, load, "LUA ERROR", "LUA ERROR");
}

bool ScriptFunctionCall::Finish(lua_State* L, int top, int argumentCount)
{
    int result = LUA_OK;
    try {
        result = lua_pcall(L, argumentCount, 0, 0);
    } catch (const std::exception& e) {
        lua_settop(L, top);
        LogFailure(e.what());
        return false;
    }
    if (result != LUA_OK) {
        const std::string text = ScriptErrorText(L, -1);
        lua_settop(L, top);
        LogFailure(text);
        return false;
    }
    lua_settop(L, top);
    return true;
}

void ScriptFunctionCall::LogFailure(const std::string& text) const
{
    LogError("LUA Error calling [" + _name + "]", text);
}
