#include "engine/util/Windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, ConvertsWhatFitsAndDropsTheRest)
{
    const struct {
        const char* utf8;
        const char* expected;
    } cases[] = {
        {"plain ASCII 123", "plain ASCII 123"},
        {"\xC3\xA9\xC3\xBF\xC2\xA0", "\xE9\xFF\xA0"},         // Latin-1 letters and the no-break space
        {"\xE2\x82\xAC\xE2\x80\x9C\xC5\x92", "\x80\x93\x8C"}, // euro sign, left double quote, OE ligature
        {"a\xE4\xB8\xAD" "b", "ab"},                           // an ideograph has no byte
        {"\xF0\x9F\x98\x80!", "!"},                            // neither has an emoji
        {"\xC2\x81", ""},                                      // a C1 control that 1252 lacks
        {"x\x80y", "xy"},                                      // a stray continuation byte
        {"x\xC3", "x"},                                        // cut short at the end
        {"\xC3(", "("},                                        // a lead byte without its continuation
        {"a\xC0\xAF" "b", "ab"},                               // an overlong "/" is no UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.expected) << c.utf8;
}

TEST(Windows1252, CodePoints)
{
    EXPECT_EQ(CodePointToWindows1252('A'), 'A');
    EXPECT_EQ(CodePointToWindows1252(0x20AC), 0x80);
    EXPECT_EQ(CodePointToWindows1252(0x0178), 0x9F);
    EXPECT_EQ(CodePointToWindows1252(0x0081), -1);
    EXPECT_EQ(CodePointToWindows1252(0x0100), -1);
}

// A file's text that says it is UTF-8: what is UTF-8 becomes its
// Windows-1252 byte or "?", and nothing is dropped.
TEST(Windows1252, FileTextKeepsEveryCharacter)
{
    const struct {
        const char* utf8;
        const char* expected;
        std::size_t unmapped;
    } cases[] = {
        {"<Player name=\"Ann\" />", "<Player name=\"Ann\" />", 0},
        {"Zo\xC3\xAB \xE2\x82\xAC\xC5\x92", "Zo\xEB \x80\x8C", 0},           // what Windows-1252 has
        {"a\xE4\xB8\xAD" "b\xF0\x9F\x98\x80", "a?b?", 2},                      // an ideograph, an emoji
        {"\xC2\x81", "?", 1},                                                  // a C1 control that 1252 lacks
        {"Zo\xEB and \x80", "Zo\xEB and \x80", 0},                             // Windows-1252 bytes as they are
        {"\xC0\xAF\xE0\x80\xAF", "\xC0\xAF\xE0\x80\xAF", 0},                   // overlong forms are no UTF-8
        {"\xED\xA0\x80", "\xED\xA0\x80", 0},                                   // nor is a surrogate
        {"x\xC3", "x\xC3", 0},                                                 // cut short at the end
    };
    for (const auto& c : cases) {
        std::string text = c.utf8;
        EXPECT_EQ(Utf8FileTextToWindows1252(text), c.unmapped) << c.utf8;
        EXPECT_EQ(text, c.expected) << c.utf8;
    }
}
