#pragma once

// The engine's steps of the program's start and end: the splash count, the
// application-data folder and what to tell the player when it cannot be
// used, the first-start step, and the exit action a script asked for.

#include <string>

struct Settings;

extern const std::string g_splashPaths[2]; // "..\fsdata\splash2.jpg", "..\fsdata\splash1.jpg"
extern std::string g_windowTitle;
extern std::string g_appDataFolder;
extern const std::string g_productTitle;
extern std::string g_exitTarget;
extern bool g_exitActionRequested;

// How many of the two splash images exist (line 6 of settings.ini asks).
int CountSplashes();

// Why the application-data folder cannot be used: the path and errno.
struct SaveFolderFailure {
    std::string path;
    int error = 0;
};

// "<user data folder>/Tovarin Entertainment/Velmora Ascendant", created with
// the user's normal permissions. Falls back to the current folder when the
// user has no data folder. Empty when it cannot be created (what failed in
// *failure when given).
std::string PrepareAppDataFolder(SaveFolderFailure* failure = nullptr);

// Tells the player that the folder cannot be used, and where and why: on
// standard error and in a message box. The process's exit status (1).
int ReportSaveFolderFailure(const SaveFolderFailure& failure);

// The current folder's full path; empty when the system does not tell.
std::string CurrentFolder();

// True when the current folder is the game folder: start.lua is there.
// Otherwise (the program was started from another folder, or the "path"
// line of settings.ini in startFolder led to a folder without the game: no
// start.lua, or a link to nothing in its place) the player is told which
// folder the game looked in, why it is not the game's, and how to start it
// or which line to correct, and the start must end. A "path" line whose
// folder could not be made current (settings.unusableFolder) is told on the
// standard error and in the log, and the game's own folder is checked.
bool CheckGameFolder(const std::string& startFolder, const Settings& settings);

// Runs "resourcer.exe -u" from the game folder once, when launch.dat is
// missing; launch.dat is written only after the program really ran.
void RunFirstStartStep(const std::string& appDataFolder);

// Script NeedGetScreensaver: the exit action runs after shut-down.
void NeedGetScreensaver();

// The exit action: opens line 4's target with the desktop (line 5 true);
// installing a screensaver has no meaning here and is only logged.
void CarryOutExitAction(bool useExternal);

