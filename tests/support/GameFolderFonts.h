#pragma once

// Fonts of the game folder the build assembles, registered on the render
// device as the game's start registers them: with the scale, the letter
// spacing and the space width that its resources.xml gives each. A test that
// measures text against a box then measures it as the screens draw it.

#include <string>
#include <vector>

namespace testing_support {

// False (with a test failure) when a name is not declared or does not load.
bool AddGameFolderFonts(const std::vector<std::string>& names);

} // namespace testing_support
