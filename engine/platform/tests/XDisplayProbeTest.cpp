#include "engine/backend/XDisplayProbe.h"

#include "tests/support/SilentDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A loopback port of an X display where nothing listens: the display's
// connection is refused at once.
std::string RefusingDisplay()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    if (fd >= 0)
        ::close(fd);
    const int port = ntohs(address.sin_port);
    return bound && port >= 6000 ? "127.0.0.1:" + std::to_string(port - 6000) : std::string();
}

} // namespace

// Only a display that takes the connection and stays silent is given up
// on; one that fails at once has answered, and SDL's own opening tells why.
TEST(XDisplayProbe, OnlyADisplayThatStaysSilentIsGivenUpOn)
{
    testing_support::SilentDisplay silent;
    const struct {
        const char* what;
        std::string name;
        backend::DisplayAnswer expected;
    } cases[] = {
        {"a server that never answers", silent.Name(), backend::DisplayAnswer::Silent},
        {"a display whose connection is refused", RefusingDisplay(), backend::DisplayAnswer::Answered},
        {"a name that is no display", "no display here", backend::DisplayAnswer::Answered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.name.empty()) << "no loopback port for a display";
        const backend::DisplayAnswer answer = backend::ProbeXDisplay(c.name, 1000ms);
        if (answer == backend::DisplayAnswer::NotTried)
            GTEST_SKIP() << "no X library on this system";
        EXPECT_EQ(answer, c.expected);
    }
}
