#pragma once

// A start script must put a screen up, or the player is told it showed
// none: these lines put up an empty one, whose layer file WriteEmptyScreen
// writes into the game folder.

#include <string>

namespace testing_support {

extern const char kEmptyScreenLines[];
void WriteEmptyScreen(const std::string& gameFolder);

} // namespace testing_support
