#pragma once

// Game files that could not be used, gathered while the game starts, so that
// the player hears of them by name, in one message, once the start script
// has run: without it a damaged file leaves only a log line and a screen
// that does nothing. A file the game cannot run without (its resource file,
// a layer file) stops the start; the game goes on without any other.

#include <string>

// file: the name as the game folder's scripts and files give it; why: what
// is wrong with it ("is missing", "does not parse (...)"). onlyUnopened: it
// is whole but cannot be opened now (the game out of file handles, a file
// it may not read), which a new copy would not mend.
void ReportDamagedGameFile(const std::string& file, const std::string& why, bool gameCannotRun,
                           bool onlyUnopened = false);

// Tells the player of the files reported so far, and forgets them. False
// when one of them stops the game. Once called, a later report is told at
// once, and a file already told of only logged.
bool TellOfDamagedGameFiles();

// The start of a run: reports are held until TellOfDamagedGameFiles.
void GatherDamagedGameFiles();

// The game's files are taken from `folder`, where settings.ini's "path"
// line led (pathLine: the line as a player finds it): a file missing there
// is not mended by installing the game again, which puts it back in the
// game's own folder. A start stopped by one names that folder and the line
// to correct. Empty: the game's own folder, as before.
void TakeGameFilesFromPathLine(const std::string& folder, const std::string& pathLine);
