#include "engine/platform/RendererCheck.h"

#include "engine/backend/Window.h"
#include "engine/platform/PlayerMessage.h"

#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

// The display named in the environment, as the player would recognise it;
// empty when none is named.
std::string DisplayNamed(std::initializer_list<const char*> variables)
{
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (value && value[0])
            return std::string("the display \"") + value + "\" that " + variable + " names";
    }
    return std::string();
}

// No display could be opened: the player learns which one, and why.
void TellNoDisplay(const std::string& named, const std::string& why)
{
    TellPlayer("Error!", "No display was found: the game cannot show its window (" +
                             (named.empty() ? std::string("DISPLAY names no display, as in a session over ssh")
                                            : named + " cannot be opened" + (why.empty() ? "" : ": " + why)) +
                             "). Start the game on the desktop.");
}

} // namespace

bool DisplayAnswered()
{
    // A display that took the connection and never answered: the start
    // waited for good, and its lock kept every later start out.
    if (backend::DisplayAnswers())
        return true;
    TellPlayer("Error!", "The display \"" + backend::SilentDisplay() + "\" that DISPLAY names did not answer within " +
                             std::to_string(backend::kDisplayAnswerSeconds) +
                             " seconds: the game cannot show its window. Check that the display's server runs and "
                             "answers (a forwarded display needs its connection), or start the game on the desktop.");
    return false;
}

bool CheckRenderer()
{
    // Where no display can be opened, video falls back to a driver that shows
    // nothing: the game ran on with no window and no word, and its lock kept
    // a later start on the desktop out. Only a driver without a display that
    // was asked for (the tests' offscreen one) runs.
    const bool video = backend::InitVideo();
    if (!video && !DisplayAnswered())
        return false;
    if (video && backend::DisplayMissing()) {
        TellNoDisplay(DisplayNamed({"DISPLAY", "WAYLAND_DISPLAY"}), backend::XDisplayFailure());
        return false;
    }
    // The X driver asked for (SDL_VIDEODRIVER=x11, as many set it to keep a
    // game on X) could not open its display: that is no renderer's fault.
    // Where the display opened, video failed for another reason, which the
    // renderer's failure tells.
    const std::string xNamed = DisplayNamed({"DISPLAY"});
    if (!video && backend::XDriverMayOpen() && (xNamed.empty() || !backend::XDisplayFailure().empty())) {
        TellNoDisplay(xNamed, backend::XDisplayFailure());
        return false;
    }
    std::string failure;
    if (backend::LoadGlLibrary(failure))
        return true;
    ReportRendererFailure(failure);
    return false;
}

void ReportRendererFailure(const std::string& failure)
{
    // The box keeps the check's fixed words. Why the renderer failed goes to
    // the log and the standard error stream, which also tell the player
    // where no box can show (a driver without a display).
    TellPlayer("DirectX Version:", "Required DirectX 8.0 or latest", failure);
}
