/*
 * Opens the script state on every call, but registers the script API into g_luaState only on the
 * first call in the process.
 */
#include "tests/support/BoundScriptState.h"

#include "app/GameParts.h"
#include "engine/script/ScriptHost.h"

namespace testing_support {

void OpenBoundScriptState()
{
    static bool registered = false;
    OpenScriptState();
    if (!registered) {
        RegisterScriptApi(g_luaState);
        registered = true;
    }
}

} // namespace testing_support
