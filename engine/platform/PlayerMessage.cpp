#include "engine/platform/PlayerMessage.h"

#include "engine/backend/MessageBox.h"
#include "engine/platform/HtmlLog.h"

#include <cstdio>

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

} // namespace

void TellPlayer(const std::string& title, const std::string& text)
{
    Shown().push_back({title, text});
    LogAndPrint(title, text);
    backend::ShowMessageBox(title, text);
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
        backend::ShowMessageBox(m.title, m.text);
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
