#pragma once

// The list boxes' stage tips read the progress of the game's profiles
// (gameInfo), looked up by name. The composition root installs it at start.

#include "gui/widgets/ListBox.h"

#include <string>

// The progress of the profile of that name, as gameInfo gives it.
ProfileProgress GameProfileProgress(const std::string& name);

// Installs GameProfileProgress as the list boxes' lookup.
void InstallProfileTips();
