#include "engine/platform/HtmlLog.h"

#include "engine/backend/VisibleText.h"
#include "engine/util/StringUtils.h"

#include <cerrno>
#include <cstdio>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string TwoDigits(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::string CurrentTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatLogTimeStamp(local);
}

// The log is opened without following a link and without blocking: a link
// planted in its place would have the game write into a file outside its
// folder, and a FIFO would hold it.
constexpr int kLogOpenFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

} // namespace

std::string FormatLogTimeStamp(const std::tm& when)
{
    return "<B><Font Size = 1 Color = DarkGreen Face = Verdana><" + TwoDigits(when.tm_mday) + "." +
           TwoDigits(when.tm_mon + 1) + "." + std::to_string(when.tm_year + 1900) + " - " +
           TwoDigits(when.tm_hour) + ":" + TwoDigits(when.tm_min) + ":" + TwoDigits(when.tm_sec) +
           "> </Font></B>";
}

HtmlLog::~HtmlLog()
{
    Close();
}

void HtmlLog::Open(const std::string& path, bool truncate)
{
    _path = path;
    // A link in the log's place, or a second name of another file, is taken
    // away (never what it names), and the log is a file of its own again.
    struct stat entry {};
    const bool linked = ::lstat(_path.c_str(), &entry) == 0 &&
                        (S_ISLNK(entry.st_mode) || (S_ISREG(entry.st_mode) && entry.st_nlink > 1)) &&
                        ::unlink(_path.c_str()) == 0;
    if (truncate) {
        const int fd = ::open(_path.c_str(), kLogOpenFlags | O_TRUNC, 0644);
        if (fd >= 0)
            ::close(fd);
    }
    Append("<Title>Log File</Title>");
    Append("<Html> <Body BgColor = Cornsilk>");
    Append("<B><Font Size = 3 Color = DarkBlue Face = Verdana>Log file</B><BR>");
    if (linked)
        WriteError("log.htm", "A link or another file's second name stood in the log's place; it was taken away and the log "
                               "written here");
}

void HtmlLog::AppendFragments(std::initializer_list<std::string> fragments)
{
    if (_path.empty())
        return;
    // Put together before the file is opened: running out of memory here
    // leaves no descriptor open.
    std::string entry;
    for (const std::string& fragment : fragments)
        entry += fragment;
    const int fd = ::open(_path.c_str(), kLogOpenFlags | O_APPEND, 0644);
    if (fd < 0)
        return; // a log that cannot be written never fails its caller
    for (std::size_t written = 0; written < entry.size();) {
        const ssize_t n = ::write(fd, entry.data() + written, entry.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    _written = true;
}

namespace {

// A text as the log shows it: its control characters visible, its markup
// escaped.
std::string Shown(const std::string& text)
{
    return HtmlEscape(backend::VisibleText(text));
}

// The log never fails its caller: an entry that runs out of memory while it
// is put together is left out.
template <typename Append>
void LeftOutShortOfMemory(Append append) noexcept
{
    try {
        append();
    } catch (const std::bad_alloc&) {
    }
}

} // namespace

// Texts go in escaped, never as they stand: a script's or a player's text
// written raw into an HTML file could carry markup and script of its own,
// and a control character (a NUL) is no byte to leave in a text file.
void HtmlLog::Write(const std::string& text, const std::string& colour)
{
    LeftOutShortOfMemory([&] {
        AppendFragments(
            {CurrentTimeStamp(), "<Font Size = 1 Color = " + colour + " Face = Verdana>", Shown(text), "</Font><BR>"});
    });
}

void HtmlLog::WriteError(const std::string& source, const std::string& text)
{
    LeftOutShortOfMemory([&] {
        AppendFragments({CurrentTimeStamp(), "<B><Font Size = 1 Color = Red Face = Verdana>", Shown(source), " : ",
                         "</B></Font>", "<Font Size = 1 Color = Black Face = Verdana>", Shown(text), "</Font><BR>"});
    });
}

void HtmlLog::WriteLabeled(const std::string& label, const std::string& colour, const std::string& text)
{
    LeftOutShortOfMemory([&] {
        AppendFragments({CurrentTimeStamp(), "<Font Size = 1 Color = " + colour + " Face = Verdana>", Shown(label),
                         " : ", "</Font>", "<Font Size = 1 Color = Black Face = Verdana>", Shown(text), "</Font><BR>"});
    });
}

void HtmlLog::WritePlain(const std::string& text)
{
    LeftOutShortOfMemory([&] {
        AppendFragments({"<Font Size = 1 Color = Black Face = Verdana>", Shown(text), "</Font><BR>"});
    });
}

void HtmlLog::Append(const std::string& text)
{
    LeftOutShortOfMemory([&] {
        AppendFragments({text});
    });
}

void HtmlLog::Close()
{
    // Without its footer, a browser reads the log all the same.
    if (_written)
        LeftOutShortOfMemory([&] { AppendFragments({"</Font> </P> </Body> </Html>"}); });
    _written = false;
    _path.clear();
}

void OpenLogFile(const std::string& path, bool truncate)
{
    g_log.Open(path, truncate);
}

void WriteLogLine(const std::string& text)
{
    g_log.WritePlain(text);
}

void LogError(const std::string& source, const std::string& text)
{
    g_log.WriteError(source, text);
}

void LogErrorText(const std::string& text)
{
    g_log.WriteError("ERROR", text);
}
