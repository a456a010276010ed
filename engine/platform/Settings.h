#pragma once

// settings.ini: fourteen lines of "key = value", read once at start. Each
// line has its place and the key of that place (line 1 "path", line 2
// "useFullscreenAtFirst", ...): a line that does not parse leaves its
// setting at the default.

#include <string>
#include <vector>

struct Settings {
    std::string path;                     // 1: folder made current first (key must be "path")
    bool useScreensaver = false;          // 3
    std::string exitTarget;               // 4: exit action's target
    bool useExternalScreensaver = false;  // 5
    bool countSplashes = false;           // 6: presence only
    bool loadPngImages = false;           // 7
    bool useJpegPairs = true;             // 8
    bool runFirstStart = false;           // 9
    bool logInGameFolder = false;         // 10
    bool truncateLog = true;              // 11
    int requiredGameInfoVersion = 1;      // 12
    std::string windowTitle = "Velmora Ascendant"; // 13
    bool editAcceptsHighCharacters = false; // 14

    // The folder the "path" line names, when it cannot be made current (a
    // file, a FIFO, a device, a folder that cannot be entered, nothing): its
    // full path, and why, as a player may read it after the path ("it is a
    // file, not a folder"). The current folder then stays as it was and the
    // start goes on. Empty when the folder was made current.
    std::string unusableFolder;
    std::string whyUnusable;
    // The line that set the folder, as it stands in the file, and its number
    // (0 when no line did): the line a player is told to correct.
    int pathLineNumber = 0;
    std::string pathLine;

    // What the reading found wrong, a line each, for the log once it is open
    // (where the log goes is itself a setting).
    std::vector<std::string> notes;
    // Why the file could not be read though it is there ("is a FIFO, not a
    // file"); the player is told with the damaged files of the game folder.
    // Empty when it was read or is missing.
    std::string unreadable;
};

// Splits a line into key and value; false when it does not parse.
bool ParseSettingsLine(const std::string& line, std::string& key, std::string& value);

// The key of each place, line 1 first.
extern const char* const SETTINGS_KEYS[14];

// The settings the game folder ships with (its settings.ini).
Settings ShippedSettings();

// Reads the file. A line whose key is the key of its place sets that place's
// setting; line 1 with the key "path" changes the current folder before the
// rest is read (a folder it cannot change to is kept in `unusableFolder`,
// and the folder stays as it was). A line whose key belongs to another
// place (a line was deleted or added above it) sets that place's setting,
// where that place's own line does not, and is noted; a line of any other
// key is noted and ignored. A missing file, one that is there but cannot be read (it is
// opened without blocking, and only when it is a regular file), or one
// without a single line of these keys, gives the shipped settings, noted or
// kept in `unreadable`: the built-in defaults do not fit the shipped
// pictures.
Settings ReadSettingsFile(const std::string& name);

extern Settings g_settings;
