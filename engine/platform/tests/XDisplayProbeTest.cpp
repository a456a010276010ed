#include "engine/backend/XDisplayProbe.h"

#include "tests/support/SilentDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace std::chrono_literals;

// Only a display that takes the connection and stays silent is given up
// on; one that fails at once has answered, and the reason it could not be
// opened is told as the system tells it.
TEST(XDisplayProbe, OnlyADisplayThatStaysSilentIsGivenUpOn)
{
    testing_support::SilentDisplay silent;
    const std::string refusing = testing_support::RefusingDisplayName();
    // A display that answers comes back as soon as it does: its wait is
    // long, for a busy machine; the silent one's is spent whole.
    const struct {
        const char* what;
        std::string name;
        std::chrono::milliseconds wait;
        backend::DisplayAnswer expected;
        std::string failure; // the start of the reason, none when empty
    } cases[] = {
        {"a server that never answers", silent.Name(), 1000ms, backend::DisplayAnswer::Silent, ""},
        {"a display whose connection is refused", refusing, 60000ms, backend::DisplayAnswer::Answered,
         "no connection can be made to 127.0.0.1 port "},
        {"a name that is no display", "no display here", 60000ms, backend::DisplayAnswer::Answered,
         "that is not the name of an X display"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.name.empty()) << "no loopback port for a display";
        std::string failure = "left over";
        const backend::DisplayAnswer answer = backend::ProbeXDisplay(c.name, c.wait, &failure);
        if (answer == backend::DisplayAnswer::NotTried)
            GTEST_SKIP() << "no X library on this system";
        EXPECT_EQ(answer, c.expected);
        if (c.failure.empty()) {
            EXPECT_EQ(failure, "");
        } else {
            EXPECT_EQ(failure.rfind(c.failure, 0), 0u) << failure;
        }
    }
    // The refused one names its port and the system's reason.
    std::string failure;
    backend::ProbeXDisplay(refusing, 60000ms, &failure);
    EXPECT_NE(failure.find("(Connection refused)"), std::string::npos) << failure;
}
