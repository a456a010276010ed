// Control characters in what the game writes for people are shown, never
// sent raw.
#include "engine/backend/VisibleText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(VisibleText, ShowsEachControlCharacterAndLeavesTheRest)
{
    using namespace std::string_literals;
    const struct {
        const char* what;
        // A std::string, so the NUL case, built with the s suffix, keeps the bytes after its NUL.
        std::string text;
        std::string shown;
    } cases[] = {
        {"an escape sequence", "a\x1b[7mb", "a\\x1B[7mb"},
        {"a tab and a carriage return", "a\tb\rc", "a\\tb\\rc"},
        {"a NUL and what follows it", "before\0after"s, "before\\x00after"},
        {"the delete character", "a\x7f", "a\\x7F"},
        {"a C1 control in UTF-8", "a\xc2\x9b" "1m", "a\\u009B1m"},
        {"a line break stays one", "one\ntwo", "one\ntwo"},
        {"letters beyond ASCII in UTF-8 and in Windows-1252", "\xc3\xa9t\xe9 \x80", "\xc3\xa9t\xe9 \x80"},
        {"a lead byte at the very end", "a\xc2", "a\xc2"},
    };
    for (const auto& c : cases) {
        // All cases share one loop, so the trace names which one failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(backend::VisibleText(c.text), c.shown);
    }
}

} // namespace
