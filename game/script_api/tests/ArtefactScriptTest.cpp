// The artefact functions as scripts see them.

#include "engine/script/ScriptHost.h"
#include "game/state/ArtefactCatalogue.h"
#include "tests/support/BoundScriptState.h"
#include "tests/support/ScopedLogFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

using namespace testing_support;

namespace {

// Each test opens a fresh bound script state, runs inside its own temporary directory and can read
// back the log file.
class ArtefactScriptTest : public testing::Test {
protected:
    void SetUp() override
    {
        OpenBoundScriptState();
        // cwd is declared last, so it is destroyed first. The previous directory is therefore
        // restored before dir is removed.
        cwd = std::make_unique<ScopedCurrentDir>(dir.Path());
    }
    TempDir dir;
    ScopedLogFile logFile;
    std::unique_ptr<ScopedCurrentDir> cwd;
};

} // namespace

TEST_F(ArtefactScriptTest, ArtefactIndicesFromScriptsAreChecked)
{
    g_artefacts.Clear();
    g_artefacts.Add().path = "art\\a1_";
    // Only index 0 names an artefact. The script must still run to the end, because the bad
    // indices are reported to the log rather than raised as errors.
    ASSERT_TRUE(RunScriptString("UploadArtefactElements(0)\n"
                                "ReleaseArtefactElements(0)\n"
                                "UploadArtefactTexture(-1)\n"
                                "ReleaseArtefactTexture(1)\n"
                                "UploadArtefactElements(7000000)\n"
                                "ReleaseArtefactElements(-3)\n"));
    const std::string log = logFile.Text();
    EXPECT_NE(log.find("There is no artefact -1"), std::string::npos);
    // The trailing space keeps a longer number that begins with 1 from satisfying this check.
    EXPECT_NE(log.find("There is no artefact 1 "), std::string::npos);
    EXPECT_NE(log.find("There is no artefact 7000000"), std::string::npos);
    // Index 0 is the one artefact added, so no message may name it.
    EXPECT_EQ(log.find("There is no artefact 0"), std::string::npos);
    // g_artefacts is global, so it is emptied again to keep the entry out of later tests.
    g_artefacts.Clear();
}
