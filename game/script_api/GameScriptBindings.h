#pragma once

// The game's part of the script API: the artefact functions, the game state's
// classes and the global object "gameInfo". Registered once, after the screen
// framework's part (RegisterScriptBindings), before any script runs.

struct lua_State;

void RegisterGameScriptBindings(lua_State* L);
