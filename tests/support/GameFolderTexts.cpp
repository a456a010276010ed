/*
 * The destructor republishes the kept table pointers whether or not the load succeeded.
 */
#include "tests/support/GameFolderTexts.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace testing_support {

// Kept before the manager is made: it publishes its own tables.
GameFolderTexts::GameFolderTexts() : _strings(g_stringTable), _blocks(g_textTable)
{
    const char* gameDir = std::getenv("VELMORA_GAME_DIR");
    // Without the variable nothing loads, so Loaded stays false.
    if (!gameDir) {
        ADD_FAILURE() << "VELMORA_GAME_DIR is not set";
        return;
    }
    ScopedCurrentDir data(std::string(gameDir) + "/data");
    // The data folder is current only until the constructor returns.
    _texts.LoadText("gui\\Text.xml");
    if (!Loaded())
        ADD_FAILURE() << "the game folder's gui\\Text.xml gives no text";
}

GameFolderTexts::~GameFolderTexts()
{
    g_stringTable = _strings;
    g_textTable = _blocks;
}

} // namespace testing_support
