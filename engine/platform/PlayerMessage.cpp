#include "engine/platform/PlayerMessage.h"

#include "engine/backend/MessageBox.h"
#include "engine/backend/StandardStreams.h"
#include "engine/backend/Window.h"
#include "engine/platform/HtmlLog.h"

#include <cstring>
#include <string_view>
#include <fcntl.h>
#include <new>
#include <sys/mman.h>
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

// The title and the text as one line on standard error, in one write: a
// stream its reader has stopped taking from drops it rather than hold the
// game (the log has it).
void Print(std::string_view title, std::string_view text) noexcept
{
    // A title that ends in its own colon ("DirectX Version:") takes only the
    // space.
    const bool colon = !title.empty() && title.back() == ':';
    backend::WriteStandardErrorLine({title, colon ? std::string_view(" ") : std::string_view(": "), text});
}

void LogAndPrint(const std::string& title, const std::string& text)
{
    LogError(title, text);
    Print(title, text);
}

// Address space kept back for the words that tell the player the game has
// run out of memory: without it they failed for want of a few bytes
// themselves, and the game ended with an abort and nothing said. Only
// reserved, never touched: it costs no memory until it is given back.
constexpr std::size_t kReservedMemory = std::size_t(16) << 20;
void* g_reservedMemory = nullptr;

void GiveBackReservedMemory() noexcept
{
    if (!g_reservedMemory)
        return;
    ::munmap(g_reservedMemory, kReservedMemory);
    g_reservedMemory = nullptr;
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
    backend::ShowMessageBox(title, text, "in the game's log and on its standard error");
    if (reserved)
        TakeReserve();
}

} // namespace

void ReserveFileHandlesForMessages()
{
    TakeReserve();
}

void ReserveMemoryForMessages()
{
    if (g_reservedMemory)
        return;
    void* memory = ::mmap(nullptr, kReservedMemory, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                          -1, 0);
    g_reservedMemory = memory == MAP_FAILED ? nullptr : memory;
}

void TellPlayerOutOfMemory(const char* title, const char* text) noexcept
{
    GiveBackReservedMemory();
    Print(title, text);
    try {
        LogError(title, text);
    } catch (...) {
        // The line on standard error has to do: nothing may end the
        // program here before its own clean end.
    }
    try {
        Shown().push_back({title, text});
        // Before the game's window, the box needs the display opened.
        backend::InitVideo();
        ShowBox(title, text);
    } catch (...) {
        // No box to be had.
    }
}

void TellPlayer(const std::string& title, const std::string& text, const std::string& reason)
{
    const std::string told = reason.empty() ? text : text + " (" + reason + ")";
    Shown().push_back({title, told});
    LogAndPrint(title, told);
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
