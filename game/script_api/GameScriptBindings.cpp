#include "game/script_api/GameScriptBindings.h"

#include "game/script_api/ArtefactBindings.h"
#include "game/script_api/GameInfoBindings.h"
#include "game/state/GameInfo.h"

#include <luabind/luabind.hpp>

void RegisterGameScriptBindings(lua_State* L)
{
    // 1. Global functions.
    RegisterArtefactBindings(L);

    // 2. Hi-scores and the game state.
    RegisterGameInfoBindings(L);

    // 3. The global object.
    luabind::object globals = luabind::globals(L);
    globals["gameInfo"] = &gameInfo;
}
