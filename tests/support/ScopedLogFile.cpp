/*
 * Points the global log at log.htm in a temporary folder, opened on construction and closed once
 * by Close or the destructor. Text reads the file back; ShownText strips the HTML to the text a
 * reader sees.
 */
#include "tests/support/ScopedLogFile.h"

#include "engine/platform/HtmlLog.h"

#include <cctype>
#include <cstddef>
#include <initializer_list>
#include <utility>

namespace testing_support {

// _path is made from _dir, which works because _dir is declared first and so constructed first.
ScopedLogFile::ScopedLogFile()
    : _path(_dir.File("log.htm"))
{
    g_log.Open(_path, true);
}

ScopedLogFile::~ScopedLogFile()
{
    Close();
}

void ScopedLogFile::Close()
{
    // The flag keeps Close and then the destructor from closing g_log twice.
    if (_open)
        g_log.Close();
    _open = false;
}

std::string ScopedLogFile::Text() const
{
    return ReadTextFile(_path);
}

std::string ScopedLogFile::ShownText() const
{
    const std::string text = Text();
    std::string shown;
    for (std::size_t i = 0; i < text.size();) {
        // A tag begins with a letter or a slash; the entries' time stamps
        // stand in angle brackets as text.
        const bool tag = text[i] == '<' && i + 1 < text.size() &&
                         (std::isalpha(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '/');
        // A '<' with no '>' after it is not treated as a tag and is copied as a character.
        const std::size_t end = tag ? text.find('>', i) : std::string::npos;
        if (end != std::string::npos) {
            // Only <BR> becomes a newline; every other tag is dropped, so "a<BR><b>c</b>" shows as
            // "a", a newline, then "c".
            if (text.compare(i, end + 1 - i, "<BR>") == 0)
                shown += '\n';
            i = end + 1;
            continue;
        }
        bool escaped = false;
        // An '&' that starts none of these four names is copied as it stands.
        for (const auto& [entity, character] : {std::pair<const char*, char>{"&amp;", '&'}, {"&lt;", '<'},
                                                {"&gt;", '>'}, {"&quot;", '"'}}) {
            const std::string name = entity;
            if (text.compare(i, name.size(), name) == 0) {
                shown += character;
                i += name.size();
                escaped = true;
                break;
            }
        }
        if (!escaped)
            shown += text[i++];
    }
    return shown;
}

} // namespace testing_support
