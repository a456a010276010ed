#include "engine/script/ScriptHost.h"

#include "engine/backend/QuitRequest.h"
#include "engine/backend/StandardStreams.h"
#include "engine/platform/HtmlLog.h"
#include "engine/util/FileSystem.h"
#include "engine/util/Windows1252.h"

#include <luabind/luabind.hpp>
#include <luabind/exception_handler.hpp>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <vector>

lua_State* g_luaState = nullptr;

namespace {

// The words Lua gives a failed allocation of its own, and those the game's
// functions give theirs.
constexpr char kOutOfMemory[] = "not enough memory";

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

// Why the file's text is not loaded, on top of the stack: Lua's status of
// a chunk it cannot take.
int Refuse(lua_State* L, const std::string& why)
{
    lua_pushlstring(L, why.data(), why.size());
    return LUA_ERRSYNTAX;
}

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// Loads the named script file as a chunk, read as the game reads every file
// (opened without blocking, and only a regular file), as text only, and as
// Lua's own file loader reads a file's start: the chunk, or why not, on top
// of the stack; Lua's status of the load.
int LoadScriptFile(lua_State* L, const std::string& name)
{
    std::string contents;
    const ReadStatus read = ReadFileContents(name, contents);
    if (!read.Ok()) {
        // Never Lua's own loader: it would wait on a FIFO for good.
        const std::string message = name + " " + DescribeReadProblem(read);
        lua_pushlstring(L, message.data(), message.size());
        return LUA_ERRFILE;
    }
    // Text of more than one byte a character is refused as the game's XML
    // files in it are: Lua took its mark for "unexpected symbol near
    // char(255)".
    if (const char* wide = WideEncodingOf(contents))
        return Refuse(L, name + " " + DescribeWideEncoding(wide));
    // An editor's UTF-8 byte-order mark before the text, which Lua's own
    // file loader skips too: Lua itself takes it for "unexpected symbol".
    // A second one after it would become a "?" that Lua does not expect.
    const bool utf8 = contents.compare(0, 3, kUtf8Mark) == 0;
    if (utf8) {
        contents.erase(0, 3);
        if (contents.compare(0, 3, kUtf8Mark) == 0 || WideEncodingOf(contents))
            return Refuse(L, name + " begins with two byte-order marks, one after the other; a script may begin "
                                    "with one only");
    }
    // A first line that begins with "#" (a "#!" line, with which the file
    // runs as a program) is skipped as Lua's own file loader skips it: left
    // an empty line, so that Lua's messages name the file's own lines.
    const bool firstLineSkipped = !contents.empty() && contents[0] == '#';
    if (firstLineSkipped)
        contents.erase(0, std::min(contents.find('\n'), contents.size()));
    if (contents.compare(firstLineSkipped && !contents.empty() ? 1 : 0, 4, LUA_SIGNATURE) == 0) {
        // Scripts are read as text only: Lua 5.2 trusts a precompiled chunk,
        // and a damaged one could do anything at all.
        lua_pushstring(L, (name + " is a precompiled chunk; scripts are read as text only").c_str());
        return LUA_ERRSYNTAX;
    }
    // The text after a mark is UTF-8, and the game's strings are
    // Windows-1252, as in a marked XML file; characters that have no
    // Windows-1252 byte are counted in the log as a marked save's are. Only
    // a file's: a chunk given to load as a string is Lua's as it is.
    if (utf8) {
        const std::size_t unmapped = Utf8FileTextToWindows1252(contents);
        if (unmapped > 0)
            g_log.Write(name + " " + DescribeUtf8MarkedText(unmapped), "DarkBlue");
    }
    return luaL_loadbufferx(L, contents.data(), contents.size(), ("@" + name).c_str(), "t");
}

// The file named by the first argument, loaded as above for a script's
// dofile or loadfile: the chunk, or why not, on top of the stack. The
// failure of an allocation becomes Lua's own: an exception must not cross
// Lua's frames.
int LoadScriptFileForScript(lua_State* L)
{
    const char* name = luaL_checkstring(L, 1);
    bool outOfMemory = false;
    std::string failure;
    int status = LUA_OK;
    try {
        status = LoadScriptFile(L, name);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    } catch (const std::exception& e) {
        failure = e.what();
        status = LUA_ERRFILE;
    }
    // Pushed outside the handlers: a push may leave by Lua's own jump.
    if (outOfMemory) {
        lua_pushstring(L, kOutOfMemory);
        status = LUA_ERRMEM;
    } else if (status == LUA_ERRFILE && !failure.empty()) {
        lua_pushstring(L, failure.c_str());
    }
    return status;
}

int DoFileResults(lua_State* L)
{
    return lua_gettop(L) - 1;
}

// dofile(name): without a name Lua's own would read the standard input.
int DoFile(lua_State* L)
{
    lua_settop(L, 1);
    if (LoadScriptFileForScript(L) != LUA_OK)
        return lua_error(L);
    lua_callk(L, 0, LUA_MULTRET, 0, DoFileResults);
    return DoFileResults(L);
}

// loadfile(name [, mode [, env]]): text only, whatever the mode asks.
int LoadFile(lua_State* L)
{
    const bool environment = !lua_isnone(L, 3);
    if (LoadScriptFileForScript(L) != LUA_OK) {
        lua_pushnil(L);
        lua_insert(L, -2);
        return 2;
    }
    if (environment) {
        lua_pushvalue(L, 3);
        if (!lua_setupvalue(L, -2, 1))
            lua_pop(L, 1);
    }
    return 1;
}

// load(chunk [, name [, mode [, env]]]) of Lua's own (its first upvalue),
// given the mode "t" whatever the script asked: a precompiled chunk built
// with string.dump and altered ran, reading past its constants.
int LoadTextOnly(lua_State* L)
{
    if (lua_gettop(L) < 3)
        lua_settop(L, 3);
    lua_pushliteral(L, "t");
    lua_replace(L, 3);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// The base library's ways to load a chunk go through the game's own reader
// and the text-only rule: Lua's own loadfile and dofile read a FIFO in a
// script's place, waiting for good where no request to end the game could
// reach them, and its load took precompiled chunks.
void KeepLoadsToGameRules(lua_State* L)
{
    lua_pushcfunction(L, DoFile);
    lua_setglobal(L, "dofile");
    lua_pushcfunction(L, LoadFile);
    lua_setglobal(L, "loadfile");
    for (const char* name : {"load", "loadstring"}) {
        lua_getglobal(L, name);
        if (lua_isfunction(L, -1)) {
            lua_pushcclosure(L, LoadTextOnly, 1);
            lua_setglobal(L, name);
        } else {
            lua_pop(L, 1);
        }
    }
}

// print(...) as Lua's own formats it (each value through tostring, a tab
// between them, a newline after), written through the game's writer of its
// standard output: Lua's own wrote through the C library's stdout, which
// waited for good on a socket nobody read, deaf to a request to end the
// game, and ended the game with SIGPIPE on a pipe whose reader had gone.
int Print(lua_State* L)
{
    const int count = lua_gettop(L);
    lua_getglobal(L, "tostring");
    const int tostring = lua_gettop(L);
    // The line is built in Lua's own memory: a failed allocation is Lua's
    // error, never an exception across its frames.
    luaL_Buffer line;
    luaL_buffinit(L, &line);
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            luaL_addchar(&line, '\t');
        lua_pushvalue(L, tostring);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        if (!lua_isstring(L, -1))
            return luaL_error(L, "'tostring' must return a string to 'print'");
        luaL_addvalue(&line);
    }
    luaL_addchar(&line, '\n');
    luaL_pushresult(&line);
    std::size_t size = 0;
    const char* text = lua_tolstring(L, -1, &size);
    backend::WriteStandardOutput(text, size);
    return 0;
}

} // namespace

void OpenScriptState()
{
    if (g_luaState)
        return;
    lua_State* L = luaL_newstate();
    OpenLibrary(L, "_G", luaopen_base);
    KeepLoadsToGameRules(L);
    lua_register(L, "print", Print);
    OpenLibrary(L, LUA_COLIBNAME, luaopen_coroutine);
    OpenLibrary(L, LUA_STRLIBNAME, luaopen_string);
    OpenLibrary(L, LUA_MATHLIBNAME, luaopen_math);
    luabind::open(L);
    // A function of the engine's that runs out of memory fails its script
    // with Lua's own words for it, not a library's name of the exception.
    luabind::register_exception_handler<std::bad_alloc>(
        [](lua_State* state, const std::bad_alloc&) { lua_pushstring(state, kOutOfMemory); });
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
        *failure = ScriptFailure{title, text, text == kOutOfMemory};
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
    } catch (const std::bad_alloc&) {
        lua_settop(L, top);
        return Fail(runSource, kOutOfMemory, failure);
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

std::string ScriptRunFailureTitle(const std::string& name)
{
    return "LUA RUN ERROR [" + name + "]";
}

bool RunScriptFile(const std::string& name, ScriptFailure* failure)
{
    if (!g_luaState) {
        if (failure)
            *failure = ScriptFailure{"LUA COMPILE ERROR", "no script state to run " + name};
        return false;
    }
    lua_State* L = g_luaState;
    const int load = LoadScriptFile(L, name);
    ScriptFailure own;
    const bool ran = RunChunk(L, load, "LUA COMPILE ERROR", ScriptRunFailureTitle(name), failure ? failure : &own);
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
