#include "engine/backend/XDisplayProbe.h"

#include "tests/support/SilentDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace std::chrono_literals;

// Only a display that takes the connection and stays silent is given up
// on; one that fails at once has answered, and SDL's own opening tells why.
TEST(XDisplayProbe, OnlyADisplayThatStaysSilentIsGivenUpOn)
{
    testing_support::SilentDisplay silent;
    // A display that answers comes back as soon as it does: its wait is
    // long, for a busy machine; the silent one's is spent whole.
    const struct {
        const char* what;
        std::string name;
        std::chrono::milliseconds wait;
        backend::DisplayAnswer expected;
    } cases[] = {
        {"a server that never answers", silent.Name(), 1000ms, backend::DisplayAnswer::Silent},
        {"a display whose connection is refused", testing_support::RefusingDisplayName(), 60000ms,
         backend::DisplayAnswer::Answered},
        {"a name that is no display", "no display here", 60000ms, backend::DisplayAnswer::Answered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.name.empty()) << "no loopback port for a display";
        const backend::DisplayAnswer answer = backend::ProbeXDisplay(c.name, c.wait);
        if (answer == backend::DisplayAnswer::NotTried)
            GTEST_SKIP() << "no X library on this system";
        EXPECT_EQ(answer, c.expected);
    }
}
