#pragma once

// The texts of the game folder the build assembles (gui\Text.xml), read as
// the game's start reads them and published through the string and text
// tables while the object lives; the tables published before come back at
// its end. A test that measures or checks a text then has the game's own.

#include "gui/GUIManager.h"

namespace testing_support {

class GameFolderTexts {
public:
    GameFolderTexts();
    ~GameFolderTexts();
    GameFolderTexts(const GameFolderTexts&) = delete;
    GameFolderTexts& operator=(const GameFolderTexts&) = delete;

    // False (with a test failure) when the file gave no string.
    bool Loaded() const { return !_texts.strings.empty(); }
    const StringTable& Strings() const { return _texts.strings; }

private:
    const StringTable* const _strings;
    const TextTable* const _blocks;
    Core::GUIManager _texts;
};

} // namespace testing_support
