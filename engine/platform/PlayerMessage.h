#pragma once

// What the player must be told, not only the log: an error line in the log
// under the message's title, the text on the standard error stream, and a
// modal message box where a real display exists. Every message of the run is
// kept in order, so that whoever drives the program can see what the player
// was told.

#include <string>
#include <vector>

struct PlayerMessage {
    std::string title;
    std::string text;
};

// The player told in a box, the log and the standard error stream. A box
// whose words are fixed shows the text alone, and its `reason` goes to the
// log and the standard error stream (and the list of messages told) in
// parentheses after the text.
void TellPlayer(const std::string& title, const std::string& text, const std::string& reason = std::string());

// Keeps a few file handles back from now on for the boxes: a game that has
// run out of them can still tell the player so.
void ReserveFileHandlesForMessages();

// Keeps some address space back from now on for TellPlayerOutOfMemory.
void ReserveMemoryForMessages();
// Tells the player that the game has run out of memory, and never fails
// itself: the memory kept back is given back first, the fixed text goes to
// the standard error stream without a byte allocated, and the log line and
// the box follow where the memory for them can be had.
void TellPlayerOutOfMemory(const char* title, const char* text) noexcept;

// Found before the game's window can show a box (while the save is put in
// place): logged and written on the standard error stream now, shown by
// ShowHeldPlayerMessages.
void TellPlayerOnceShown(const std::string& title, const std::string& text);
// Shows the messages held back, in order, each once.
void ShowHeldPlayerMessages();

const std::vector<PlayerMessage>& PlayerMessagesShown();
void ForgetPlayerMessages();
