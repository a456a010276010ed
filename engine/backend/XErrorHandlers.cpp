#include "engine/backend/XErrorHandlers.h"

#include "engine/backend/StandardStreams.h"
#include "engine/backend/XLibrary.h"

#include <atomic>
#include <cstdio>
#include <unistd.h>
#include <utility>

namespace backend {

namespace {

// The X library's calls and its error record, as its interface fixes them.
struct XDisplay;
struct ErrorRecord {
    int type;
    XDisplay* display;
    unsigned long resource;
    unsigned long serial;
    unsigned char errorCode;
    unsigned char requestCode;
    unsigned char minorCode;
};
using ErrorHandler = int (*)(XDisplay*, ErrorRecord*);
using ConnectionHandler = int (*)(XDisplay*);

struct XErrorCalls {
    ErrorHandler (*setErrorHandler)(ErrorHandler) = nullptr;
    ConnectionHandler (*setConnectionHandler)(ConnectionHandler) = nullptr;
    int (*errorText)(XDisplay*, int code, char* buffer, int length) = nullptr;
    int (*databaseText)(XDisplay*, const char* name, const char* message, const char* fallback, char* buffer,
                        int length) = nullptr;
    char* (*displayName)(XDisplay*) = nullptr;
};

const XErrorCalls& ErrorCalls()
{
    static const XErrorCalls calls = [] {
        XErrorCalls found;
        found.setErrorHandler = XLibraryCall<decltype(found.setErrorHandler)>("XSetErrorHandler");
        found.setConnectionHandler = XLibraryCall<decltype(found.setConnectionHandler)>("XSetIOErrorHandler");
        found.errorText = XLibraryCall<decltype(found.errorText)>("XGetErrorText");
        found.databaseText = XLibraryCall<decltype(found.databaseText)>("XGetErrorDatabaseText");
        found.displayName = XLibraryCall<decltype(found.displayName)>("XDisplayString");
        if (!found.setErrorHandler || !found.setConnectionHandler)
            found = XErrorCalls();
        return found;
    }();
    return calls;
}

XErrorReceivers& Receivers()
{
    static XErrorReceivers receivers;
    return receivers;
}

// The process that installed the handlers. A process forked from it (a
// message box's) shares them, and has its own connection: it neither logs
// nor saves.
std::atomic<pid_t> g_owner{0};
std::atomic<int> g_requestsFailed{0};
std::atomic<bool> g_displayLost{false};
std::atomic<unsigned long> g_expectedResource{0};

std::string HexText(unsigned long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

// "BadWindow (invalid Window parameter), error 3, in request
// X_TranslateCoords (40.0), resource 0x200261": the words the X library's
// own tables give, which never ask the display anything.
std::string Described(XDisplay* display, const ErrorRecord& error)
{
    const XErrorCalls& calls = ErrorCalls();
    char code[256] = "";
    if (calls.errorText)
        calls.errorText(display, error.errorCode, code, sizeof code);
    std::string text = code[0] ? code : "X error";
    text += ", error " + std::to_string(error.errorCode) + ", in request ";
    // The core requests have names; an extension's is known by its numbers.
    char request[256] = "";
    if (error.requestCode < 128 && calls.databaseText) {
        const std::string major = std::to_string(error.requestCode);
        calls.databaseText(display, "XRequest", major.c_str(), "", request, sizeof request);
    }
    if (request[0])
        text += std::string(request) + " ";
    text += "(" + std::to_string(error.requestCode) + "." + std::to_string(error.minorCode) + "), resource " +
            HexText(error.resource);
    return text;
}

int OnRequestFailed(XDisplay* display, ErrorRecord* error)
{
    if (::getpid() != g_owner.load() || !error)
        return 0;
    if (error->resource != 0 && error->resource == g_expectedResource.load())
        return 0;
    const int count = ++g_requestsFailed;
    if (count > kXErrorsLogged + 1)
        return 0;
    const std::string text = count > kXErrorsLogged
                                 ? "More requests to the display failed; they are not logged. The game goes on."
                                 : "A request to the display failed: " + Described(display, *error) +
                                       ". The game goes on.";
    if (Receivers().requestFailed)
        Receivers().requestFailed(text);
    else
        WriteStandardErrorLine(text);
    // The X library goes on with its work.
    return 0;
}

int OnDisplayLost(XDisplay* display)
{
    // The X library ends the process once this returns, with exit(): that
    // runs every static destructor, and those would ask the dead display
    // and the sound threads for more. The process ends here instead.
    if (::getpid() != g_owner.load() || g_displayLost.exchange(true))
        ::_exit(1);
    const char* name = display && ErrorCalls().displayName ? ErrorCalls().displayName(display) : nullptr;
    const std::string named = name ? name : "";
    int status = 1;
    if (Receivers().displayLost)
        status = Receivers().displayLost(named);
    else
        WriteStandardErrorLine("The display \"" + named + "\" went away: the game ends.");
    ::_exit(status);
}

} // namespace

void SetXErrorReceivers(XErrorReceivers receivers)
{
    Receivers() = std::move(receivers);
}

bool InstallXErrorHandlers(bool load)
{
    // Kept loaded for the process's life, as the windowing library keeps it.
    if (load && !LoadedXLibrary())
        ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    const XErrorCalls& calls = ErrorCalls();
    if (!calls.setErrorHandler)
        return false;
    g_owner.store(::getpid());
    calls.setErrorHandler(OnRequestFailed);
    calls.setConnectionHandler(OnDisplayLost);
    return true;
}

void ExpectXErrorsAbout(unsigned long resource)
{
    g_expectedResource.store(resource);
}

bool XDisplayLost()
{
    return g_displayLost.load();
}

} // namespace backend
