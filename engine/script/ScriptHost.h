#pragma once

// The one Lua state of the process: script files, script strings and calls
// of global script functions by name. Every entry point is protected: errors
// are logged under their fixed titles, the stack is left as it was found and
// the program goes on.

#include <exception>
#include <string>
#include <vector>

#include <lua.hpp>

extern lua_State* g_luaState;

// Creates g_luaState with the base (and coroutine), string and math libraries
// and luabind. io, os, table, debug and package stay closed. A script's
// dofile and loadfile read as RunScriptFile does (a named file only, never
// the standard input), and load takes text only, whatever mode it is given.
// print writes its line as Lua's own does, through the game's writer of its
// standard output, which never waits (backend/StandardStreams.h).
// Once the program has been asked to end (SIGTERM, SIGINT), a script still
// running a quarter of a second later is stopped with an error naming where
// it stood, and one that goes on even then ends the program at once, with a
// log line.
void OpenScriptState();

// Why a script did not run: the fixed title of its failure and Lua's own
// message, which names the file and the line.
struct ScriptFailure {
    std::string title;
    std::string text;
    // An allocation failed: Lua's own, or the game's in a function the
    // script called.
    bool outOfMemory = false;
};

// Runs a script file, read as text only (a precompiled chunk is refused by
// name) and as Lua's own file loader reads a file's start: a UTF-8
// byte-order mark (the text after it made Windows-1252, a count of what has
// no byte there logged) and a first line that begins with "#" are skipped,
// the lines keeping their numbers. UTF-16 or UTF-32 text and a second mark
// are refused by name. A load failure logs "LUA COMPILE ERROR", a run
// failure "LUA RUN ERROR [name]". Returns whether it ran to the end. Given a
// failure to fill, it logs nothing and leaves the report to the caller; else
// the failure is also kept in ScriptFileFailures.
bool RunScriptFile(const std::string& name, ScriptFailure* failure = nullptr);
// The title of a failure of the named script file while it ran.
std::string ScriptRunFailureTitle(const std::string& name);

// A script file that did not run to its end, and Lua's message.
struct ScriptFileFailure {
    std::string file;
    std::string text;
};
// The failures RunScriptFile logged since ForgetScriptFileFailures, in
// order: what a script that then calls a function they lack must be told
// with.
const std::vector<ScriptFileFailure>& ScriptFileFailures();
void ForgetScriptFileFailures();

// Runs a script text (text only); failures log "LUA ERROR". Returns whether
// it ran.
bool RunScriptString(const std::string& text);

// The error text on top of the stack (a fallback for non-string values).
std::string ScriptErrorText(lua_State* L, int index);

// One call of a global script function by name, performed at most once.
// Failures log "LUA Error calling [name]". A call whose argument is a bound
// class's object is in ScriptObjectCall.h, with the binding library.
class ScriptFunctionCall {
public:
    explicit ScriptFunctionCall(std::string name) : _name(std::move(name)) {}

    bool Call() { return CallPushing([](lua_State*) { return 0; }); }

    bool Call(lua_Number number)
    {
        return CallPushing([number](lua_State* L) {
            lua_pushnumber(L, number);
            return 1;
        });
    }

    // Calls the function with what push puts on the stack; push returns how
    // many values it pushed, and may throw.
    template <typename PushArguments>
    bool CallPushing(PushArguments push);

private:
    bool Finish(lua_State* L, int top, int argumentCount);
    void LogFailure(const std::string& text) const;

    std::string _name;
    bool _done = false;
};

template <typename PushArguments>
bool ScriptFunctionCall::CallPushing(PushArguments push)
{
    if (_done || !g_luaState)
        return false;
    _done = true;
    lua_State* L = g_luaState;
    const int top = lua_gettop(L);
    lua_getglobal(L, _name.c_str());
    int count = 0;
    try {
        count = push(L);
    } catch (const std::exception& e) {
        lua_settop(L, top);
        LogFailure(e.what());
        return false;
    } catch (...) {
        lua_settop(L, top);
        LogFailure("unknown error while passing the argument");
        return false;
    }
    return Finish(L, top, count);
}

// Convenience: call a global script function by name once.
inline bool CallScriptFunction(const std::string& name)
{
    return ScriptFunctionCall(name).Call();
}
inline bool CallScriptFunction(const std::string& name, lua_Number number)
{
    return ScriptFunctionCall(name).Call(number);
}
