/*
 * Builds the whole Lua interface in one call. It registers every class binding first, then the
 * global functions, then sound. Last, it publishes the engine objects as Lua globals under the
 * names scripts use, such as GUI, Screen, Sound, controlFactory and kernel. Each global holds a
 * pointer, so scripts act on the program's own objects.
 */
#include "gui/script_api/ScriptBindings.h"

#include "engine/sound/SoundSystemImpl.h"
#include "gui/GUIManager.h"
#include "gui/ScreenImpl.h"
#include "gui/controllers/ControllerFactory.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/script_api/ApplicationBindings.h"
#include "gui/script_api/ColorBindings.h"
#include "gui/script_api/ControllerBindings.h"
#include "gui/script_api/ControllerFactoryBindings.h"
#include "gui/script_api/GUIManagerBindings.h"
#include "gui/script_api/LayerBindings.h"
#include "gui/script_api/SceneBindings.h"
#include "gui/script_api/ScreenBindings.h"
#include "gui/script_api/DisplayModeBindings.h"
#include "gui/script_api/EffectBindings.h"
#include "gui/script_api/MathBindings.h"
#include "gui/script_api/MessageBindings.h"
#include "gui/script_api/ParticleBindings.h"
#include "gui/script_api/PointBindings.h"
#include "gui/script_api/ResourceBindings.h"
#include "gui/script_api/SoundBindings.h"
#include "gui/script_api/SplineBindings.h"
#include "gui/script_api/VariableSetBindings.h"
#include "gui/script_api/WidgetBindings.h"

#include <luabind/luabind.hpp>

void RegisterScriptBindings(lua_State* L)
{
    // 1. Classes, in their fixed order.
    RegisterSplineBindings(L);
    RegisterPointBindings(L);
    RegisterColorBindings(L);
    RegisterMessageBindings(L);
    RegisterVariableSetBindings(L);
    RegisterScreenBindings(L);
    RegisterGUIManagerBindings(L);
    RegisterLayerBindings(L);
    RegisterWidgetBindings(L);
    RegisterEffectBindings(L);
    RegisterControllerManagerBindings(L);
    RegisterControllerFactoryBindings(L);
    RegisterIControllerBindings(L);
    RegisterSceneScriptClasses(L);

    // 2. Global functions.
    RegisterApplicationBindings(L);
    RegisterDisplayModeBindings(L);
    RegisterMathBindings(L);
    RegisterResourceBindings(L);
    RegisterParticleBindings(L);

    // 3. Sound.
    RegisterSoundBindings(L);

    // 4. The global objects.
    luabind::object globals = luabind::globals(L);
    // Set only after all classes are registered, because luabind can turn a pointer into a Lua
    // value only for a type whose class is already bound.
    globals["GUI"] = &GUI;
    globals["Screen"] = &Screen;
    globals["Sound"] = &g_sound;
    globals["controlFactory"] = &controlFactory;
    globals["kernel"] = &kernel;
}
