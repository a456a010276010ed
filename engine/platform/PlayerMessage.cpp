#include "engine/platform/PlayerMessage.h"

#include "engine/backend/MessageBox.h"
#include "engine/platform/HtmlLog.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::vector<PlayerMessage>& Shown()
{
    static std::vector<PlayerMessage> shown;
    return shown;
}

std::vector<PlayerMessage>& Held()
{
    static std::vector<PlayerMessage> held;
    return held;
}

void LogAndPrint(const std::string& title, const std::string& text)
{
    LogError(title, text);
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

// File handles kept back from the start, so that a box can still open its
// own connection to the display when the game has run out of them: without
// it the player saw a black screen and no word of why.
constexpr std::size_t kReservedHandles = 4;

std::vector<int>& Reserve()
{
    static std::vector<int> reserve;
    return reserve;
}

void TakeReserve()
{
    while (Reserve().size() < kReservedHandles) {
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return;
        Reserve().push_back(fd);
    }
}

void ShowBox(const std::string& title, const std::string& text)
{
    for (const int fd : Reserve())
        ::close(fd);
    const bool reserved = !Reserve().empty();
    Reserve().clear();
    backend::ShowMessageBox(title, text);
    if (reserved)
        TakeReserve();
}

} // namespace

void ReserveFileHandlesForMessages()
{
    TakeReserve();
}

void TellPlayer(const std::string& title, const std::string& text)
{
    Shown().push_back({title, text});
    LogAndPrint(title, text);
    ShowBox(title, text);
}

void TellPlayerOnceShown(const std::string& title, const std::string& text)
{
    LogAndPrint(title, text);
    Held().push_back({title, text});
}

void ShowHeldPlayerMessages()
{
    const std::vector<PlayerMessage> held = std::move(Held());
    Held().clear();
    for (const PlayerMessage& m : held) {
        Shown().push_back(m);
        ShowBox(m.title, m.text);
    }
}

const std::vector<PlayerMessage>& PlayerMessagesShown()
{
    return Shown();
}

void ForgetPlayerMessages()
{
    Shown().clear();
    Held().clear();
}
