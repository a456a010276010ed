#pragma once

// A call of a global script function whose one argument is any value the
// binding library converts: an object of a bound class, a string, a number.
// Apart from ScriptHost.h, so that only the files that pass such objects
// read the binding library's headers.

#include "engine/script/ScriptHost.h"

#include <luabind/luabind.hpp>

template <typename Arg>
bool CallScriptFunctionWithObject(const std::string& name, const Arg& argument)
{
    return ScriptFunctionCall(name).CallPushing([&argument](lua_State* L) {
        luabind::object(L, argument).push(L);
        return 1;
    });
}
