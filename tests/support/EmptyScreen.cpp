/*
 * The layer name in the written file must match the one the script lines push.
 */
#include "tests/support/EmptyScreen.h"

#include "tests/support/TestEnvironment.h"

namespace testing_support {

// C++ and then Lua each undo one level of escaping, which leaves a single backslash in the path.
const char kEmptyScreenLines[] = "GUI:LoadLayers(\"gui\\\\EmptyScreen.xml\")\n"
                                 "Screen:pushLayer(GUI:getLayer(\"EmptyScreen\"))\n";

void WriteEmptyScreen(const std::string& gameFolder)
{
    WriteTextFile(gameFolder + "/gui/EmptyScreen.xml", "<Gui><Layer name=\"EmptyScreen\" /></Gui>\n");
}

} // namespace testing_support
