// The real program's start (through its library) in a folder whose layer
// file is damaged: the start script then fails where it calls what that
// file would have brought. The player hears of the file, not of the script.

#include "engine/platform/Application.h"
#include "engine/platform/PlayerMessage.h"
#include "tests/support/EndToEndGame.h"

#include <gtest/gtest.h>

#include <string>

using namespace testing_support;

TEST(DamagedStartEndToEnd, ADamagedLayerFileIsWhatThePlayerHearsOfAndTheStartStops)
{
    EndToEndGame game("Damaged Start");
    WriteTextFile(game.File("gui/Menu.xml"), "<Gui><include>menu.lua</include><Layer name='Menu'>");
    WriteTextFile(game.File("menu.lua"), "function PrepareMenu() end\n");
    WriteTextFile(game.File("start.lua"), "GUI:LoadLayers(\"gui\\\\Menu.xml\")\nPrepareMenu()\nShowWindowIfNoSplashes()\n");
    ForgetPlayerMessages();
    ASSERT_TRUE(game.Start());
    EXPECT_FALSE(game.Started());
    ASSERT_EQ(PlayerMessagesShown().size(), 1u);
    const PlayerMessage& told = PlayerMessagesShown().front();
    EXPECT_EQ(told.title, "Damaged game file");
    EXPECT_NE(told.text.find("The game cannot start"), std::string::npos) << told.text;
    EXPECT_NE(told.text.find("gui\\Menu.xml does not parse ("), std::string::npos) << told.text;
    EXPECT_EQ(told.text.find("start.lua"), std::string::npos) << told.text;
}
