/*
 * Reads the shipped resources.xml under VELMORA_GAME_DIR/data with the shipped settings in force,
 * registers only the named font declarations through a temporary ResourceManager, then asks the
 * render device for each name.
 */
#include "tests/support/GameFolderFonts.h"

#include "engine/platform/Settings.h"
#include "engine/render/RenderDevice.h"
#include "engine/resources/ResourceFile.h"
#include "engine/resources/ResourceManager.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace testing_support {

namespace {

// Puts the shipped settings into g_settings for its scope and copies the earlier ones back in its
// destructor, early returns included.
class ShippedSettingsInUse {
public:
    ShippedSettingsInUse() : _before(g_settings) { g_settings = ShippedSettings(); }
    ~ShippedSettingsInUse() { g_settings = _before; }
    ShippedSettingsInUse(const ShippedSettingsInUse&) = delete;
    ShippedSettingsInUse& operator=(const ShippedSettingsInUse&) = delete;

private:
    const Settings _before;
};

} // namespace

bool AddGameFolderFonts(const std::vector<std::string>& names)
{
    const char* gameDir = std::getenv("VELMORA_GAME_DIR");
    if (!gameDir) {
        ADD_FAILURE() << "VELMORA_GAME_DIR is not set";
        return false;
    }
    // The data folder stays current until the function ends, so relative paths in resources.xml
    // resolve inside it.
    ScopedCurrentDir data(std::string(gameDir) + "/data");
    {
        // The pictures are read as the shipped settings.ini has them read;
        // the test's own settings come back however this ends.
        const ShippedSettingsInUse shipped;
        ResourceFile declared;
        if (!declared.Load("resources.xml")) {
            ADD_FAILURE() << "the game folder's resources.xml does not read";
            return false;
        }
        ResourceFile fonts;
        // Names without a declaration are simply left out here; the FindFont check below reports
        // them.
        for (const FontDeclaration& font : declared.fonts)
            if (std::find(names.begin(), names.end(), font.name) != names.end())
                fonts.fonts.push_back(font);
        ResourceManager().Register(fonts);
    }
    bool all = true;
    // Every name is checked, so one run reports all the missing fonts rather than only the first.
    for (const std::string& name : names)
        if (!g_renderDevice.FindFont(name)) {
            ADD_FAILURE() << "no font " << name << " in the game folder";
            all = false;
        }
    return all;
}

} // namespace testing_support
