#pragma once

// The screen framework's script API: its classes, functions and global
// objects, registered once, in a fixed order. The game registers its own
// part after it.

struct lua_State;

void RegisterScriptBindings(lua_State* L);
