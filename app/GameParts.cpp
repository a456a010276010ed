/*
 * Fits the game into the screen framework through the ApplicationParts hooks. PrepareFramework
 * publishes text variables, registers widget, scene and screen creators, routes the game state's
 * confirmation texts to widgets, and finally registers the script API on g_luaState. LoadGameData
 * loads the artefacts, BeginLoop adds the effect observer, and ScreenShown reports whether any
 * screen is current or stacked.
 */
#include "app/GameParts.h"

#include "engine/script/ScriptHost.h"
#include "game/board/GameField.h"
#include "game/script_api/GameScriptBindings.h"
#include "game/screens/MenuWidgetKinds.h"
#include "game/screens/ScreenWidgetKinds.h"
#include "game/screens/MapScreenKinds.h"
#include "game/screens/ProfileTips.h"
#include "game/screens/SceneArtefactCatalogue.h"
#include "game/screens/ShieldScreenKind.h"
#include "game/state/ArtefactCatalogue.h"
#include "game/state/GameInfo.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "gui/ScreenImpl.h"
#include "gui/Widget.h"
#include "gui/WidgetFactory.h"
#include "gui/effects/EffectObserver.h"
#include "gui/script_api/ScriptBindings.h"

void ConnectConfirmationTexts()
{
    gameInfo.SetConfirmationTextSender(
        [](const std::string& layerName, const std::string& widgetName, const std::string& textId) {
            Layer* layer = GUI.getLayer(layerName);
            // A missing layer or widget drops the text with no error.
            Widget* widget = layer ? layer->getWidget(widgetName) : nullptr;
            if (widget)
                widget->AcceptMessage(Message("SetText", textId));
        });
}

void RegisterScriptApi(lua_State* L)
{
    RegisterScriptBindings(L);
    RegisterGameScriptBindings(L);
}

void GameParts::PrepareFramework()
{
    GUI.PublishTextVariables();
    // Both variables start as empty strings once the variables are published.
    GUI.SetTextVariable("MaxCountry", "");
    GUI.SetTextVariable("LivesLeftCount", "");
    RegisterGuiFactories();
    InstallGameFieldCreator();
    InstallScreenWidgetCreators();
    RegisterMapScreenKinds();
    RegisterShieldScreenKind();
    InstallMenuWidgetCreators();
    InstallProfileTips();
    InstallSceneArtefactCatalogue();
    ConnectConfirmationTexts();
    // The scripts' API is registered after every creator and the confirmation hook are in place.
    RegisterScriptApi(g_luaState);
}

void GameParts::LoadGameData()
{
    LoadArtefacts();
}

void GameParts::BeginLoop()
{
    AddEffectObserver();
}

bool GameParts::ScreenShown()
{
    // Either condition is enough: no current screen but one screen on the stack still counts as
    // shown.
    return Screen.GetCurrent() != nullptr || !Screen.GetStack().empty();
}
