// The game state's exit confirmations reach the text widgets of the layers
// the composition root connects them to.

#include "app/GameParts.h"

#include "../../gui/tests/TestBox.h"

#include "game/state/GameInfo.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "tests/support/BoundScriptState.h"
#include "tests/support/ScopedLogFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace testing_support;

TEST(ConfirmationTexts, ExitConfirmationsReachTheirTextsInBothLayers)
{
    TempDir dir;
    ScopedLogFile log;
    // Registered before the layers load, so that the XML's TestBox controls can be made.
    TestBox::Register();
    OpenBoundScriptState();
    const std::string file = dir.File("exit.xml");
    // Two layers, each with a box of the same name, ConfirmText: only the layer looked up tells
    // them apart.
    WriteTextFile(file, "<Gui><Layer name='ExitGame'><Controls><TestBox name='ConfirmText'/></Controls>"
                        "</Layer><Layer name='ExitGameNoLostLife'><Controls>"
                        "<TestBox name='ConfirmText'/></Controls></Layer></Gui>");
    GUI.LoadLayers(file);
    // The order the test keeps: layers loaded, then connected, then the confirmation shown.
    ConnectConfirmationTexts();
    gameInfo.ShowEndGameConfirmation();
    for (const char* layer : {"ExitGame", "ExitGameNoLostLife"}) {
        auto* text = static_cast<TestBox*>(GUI.getLayer(layer)->getWidget("ConfirmText"));
        ASSERT_NE(text, nullptr) << layer;
        // One message per box: the one confirmation reached each layer's text once.
        EXPECT_EQ(text->messages, (std::vector<std::string>{"SetText:EndGame"})) << layer;
    }
}
