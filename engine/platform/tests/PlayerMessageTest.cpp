#include "engine/platform/DamagedFiles.h"
#include "engine/platform/PlayerMessage.h"

#include "engine/backend/MessageBox.h"
#include "tests/support/OutOfFileHandles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// A game out of file handles still shows its box: the box opens its own
// connection to the display, here stood in for by opening a file.
TEST(PlayerMessage, ABoxStillOpensWhenTheGameIsOutOfFileHandles)
{
    testing_support::OutOfFileHandles handles;
    ASSERT_TRUE(handles.Lowered());
    ReserveFileHandlesForMessages();
    const int error = handles.TakeEveryHandle();
    bool opened = false;
    backend::SetMessageBoxShower([&opened](const std::string&, const std::string&) {
        const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
        opened = fd >= 0;
        if (fd >= 0)
            close(fd);
    });
    TellPlayer("Damaged game file", "out of handles");
    backend::SetMessageBoxShower(nullptr);
    handles.GiveBack();
    ForgetPlayerMessages();
    ASSERT_EQ(error, EMFILE);
    EXPECT_TRUE(opened);
}

// Files that only cannot be opened now need no new copy of the game; a
// damaged or missing one does.
TEST(DamagedFiles, TheAdviceFitsWhatIsWrong)
{
    struct Case {
        const char* why;
        const char* told;
        bool reinstall;
    };
    const Case cases[] = {
        {"cannot be opened (Too many open files)",
         "The game cannot start: it cannot open a file of the game folder: gui\\Map.xml cannot be opened (Too many "
         "open files).",
         false},
        {"is missing", "The game cannot start: a file of the game folder is damaged or missing: gui\\Map.xml is missing.",
         true},
    };
    for (const Case& c : cases) {
        ForgetPlayerMessages();
        GatherDamagedGameFiles();
        ReportDamagedGameFile("gui\\Map.xml", c.why, true, !c.reinstall);
        EXPECT_FALSE(TellOfDamagedGameFiles());
        ASSERT_EQ(PlayerMessagesShown().size(), 1u);
        const std::string told = PlayerMessagesShown()[0].text;
        EXPECT_EQ(told.rfind(c.told, 0), 0u) << told;
        EXPECT_EQ(told.find("Installing the game again") != std::string::npos, c.reinstall) << told;
    }
    ForgetPlayerMessages();
    GatherDamagedGameFiles();
}
