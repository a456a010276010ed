#pragma once

// Puts a usable GameInfo.xml into the application-data folder before the game
// state loads it, and writes it with its backup.
//
// A live copy that is missing takes its backup's place when the backup reads
// as a current save, else the game folder's default copy. A live copy that is
// there but cannot be opened (a file of another user, a link to nothing, a
// process out of file handles) is never written over: the player is told,
// and the run saves nothing. A live copy that reads as a save of an older
// version is moved aside as GameInfo.xml.v<its version>, which no save ever
// writes, and the default copy takes its place. A damaged live copy (not a
// file, a socket included, larger than any save, in UTF-16 or UTF-32, nested
// deeper than any save, it does not parse, its version does not read as a
// whole number of 1 or more, or it lacks its "Profiles") is moved aside as
// GameInfo.xml.broken, and the backup takes its place when the backup reads
// as a current save; a damaged backup is moved aside as
// GameInfo.xml.bak.broken, and the default copy takes the place. A backup
// that cannot be opened where the live copy is missing or damaged is left
// as it is with nothing in the live copy's place: the player is told which
// file and why, the run saves nothing, and the next start takes the backup
// once it can be opened. A name kept aside that is taken already gets ".2",
// ".3"... after it. The player is told where a save was kept when the game
// starts without its profiles, or without the newest save it had. Nothing is
// ever written from a default copy that itself fails to parse.
//
// Each save leaves beside the live copy a record, GameInfo.xml.known, of the
// live copy and the backup as it left them (device, inode, size, times and
// profiles): a later run knows them without parsing them again, as long as
// they are as the record names them.

#include <cstddef>
#include <string>

class TiXmlDocument;

enum class GameInfoSetupResult {
    KeptLive,       // the live copy is current
    CopiedDefault,  // the default copy was put in place
    RestoredBackup, // a damaged or missing live copy was replaced by its backup
    LeftUnreadable, // the live copy, or the backup that would take its place, cannot be
                    // opened and is left as it is; the run saves nothing
    Failed          // no usable copy could be put in place
};

enum class SavedGameInfo {
    Current, // a save of the required version or later
    Older,   // a readable save of an older version
    Damaged  // anything else
};

// The largest save written: a third below the most any read of a file takes,
// so that every save the game writes reads back. Some 90,000 new profiles.
constexpr std::size_t kLargestSave = std::size_t(256) << 20;

// The "version" attribute of the root element; 0 when missing.
int ReadGameInfoVersion(const std::string& path);

// How a parsed document stands as a save.
SavedGameInfo CheckGameInfoDocument(const TiXmlDocument& document, int requiredVersion);

// Where the live copy is kept as it is (KeptLive), its parsed document is
// left in *kept when given, so that the game state need not parse it again.
GameInfoSetupResult PrepareLiveGameInfo(const std::string& livePath, const std::string& defaultPath,
                                        int requiredVersion, TiXmlDocument* kept = nullptr);

// Writes the save's text, holding `profiles` profiles, over the live copy
// atomically. The file it replaces becomes the backup when it reads as a
// save, unless it holds no profile while the backup holds some: a backup
// never gives way to a poorer save. A live copy or backup there that is
// damaged is moved aside first, never written over; one that cannot be
// opened stays: the save is refused for a live copy, and for a backup where
// no live copy is (the next start takes it); a backup beside a live copy is
// left as it is. False (with errno telling why, and the file at fault in
// *fileAtFault when given) when the live copy could not be written; it is
// then left as it was.
bool SaveGameInfoText(const std::string& text, std::size_t profiles, const std::string& livePath,
                      std::string* fileAtFault = nullptr);

// The same for a document.
bool SaveGameInfoFile(const TiXmlDocument& document, const std::string& livePath,
                      std::string* fileAtFault = nullptr);

// For tests: how many times this process has read a save file to see what
// it holds, and a forgetting of the saves it knows, as a new run starts
// knowing only what the record beside the saves names.
std::size_t SaveFilesParsed();
void ForgetKnownSaves();
