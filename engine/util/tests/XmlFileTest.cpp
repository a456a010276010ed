#include "engine/util/XmlFile.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>
#include <vector>
#include <sys/stat.h>

using testing_support::TempDir;
using testing_support::WriteTextFile;

namespace {

int DepthOf(const TiXmlNode* node)
{
    int deepest = 0;
    for (const TiXmlElement* e = node->FirstChildElement(); e; e = e->NextSiblingElement())
        deepest = std::max(deepest, 1 + DepthOf(e));
    return deepest;
}

std::string Nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<n>";
    for (int i = 0; i < depth; ++i)
        text += "</n>";
    return text;
}

} // namespace

// The count agrees with the depth the parser builds, whatever the text holds
// between the tags.
TEST(XmlNestingDepth, CountsAsTheParserNests)
{
    const char* const texts[] = {
        "<a/>",
        "<a><b/></a>",
        "<a><b></b><c><d/></c></a>",
        "<?xml version=\"1.0\"?><!-- <x><y><z> --><a/>",
        "<a><![CDATA[<x><y><z>]]></a>",
        "<a t=\"/>\"><b t='>'/><c t=\"a>b\">text</c></a>",
        "<!DOCTYPE a><a>a &lt; b > c<b><c/></b></a>",
    };
    for (const char* text : texts) {
        TiXmlDocument document;
        document.Parse(text, nullptr, TIXML_ENCODING_LEGACY);
        ASSERT_FALSE(document.Error()) << text;
        EXPECT_EQ(XmlNestingDepth(text), DepthOf(&document)) << text;
    }
    // Unclosed tags count as the parser would meet them before it fails.
    EXPECT_EQ(XmlNestingDepth("<a><b><c>"), 3);
}

TEST(LoadXmlFile, RefusesAFileNestedDeeperThanAnyOfTheGame)
{
    TempDir dir;
    WriteTextFile(dir.File("deepest.xml"), Nested(kDeepestXmlNesting));
    WriteTextFile(dir.File("deeper.xml"), Nested(kDeepestXmlNesting + 1));
    // Deep enough to overflow the parser's stack, or take it minutes.
    WriteTextFile(dir.File("abyss.xml"), Nested(100000));

    TiXmlDocument document;
    EXPECT_TRUE(LoadXmlFile(dir.File("deepest.xml"), document));
    for (const char* name : {"deeper.xml", "abyss.xml"}) {
        XmlLoadStatus status;
        EXPECT_FALSE(LoadXmlFile(dir.File(name), document, &status)) << name;
        EXPECT_TRUE(status.tooDeep) << name;
        EXPECT_EQ(document.RootElement(), nullptr) << name;
        EXPECT_EQ(DescribeXmlLoadProblem(status, document), "nests its elements deeper than 64 levels") << name;
    }
}

TEST(XmlLoadProblem, NamesWhatLiesInTheFilesPlace)
{
    TempDir dir;
    ASSERT_EQ(mkfifo(dir.File("fifo.xml").c_str(), 0644), 0);
    ASSERT_EQ(symlink(dir.File("gone.xml").c_str(), dir.File("link.xml").c_str()), 0);
    struct Case {
        const char* name;
        const char* why;
    };
    const Case cases[] = {
        {"fifo.xml", "is a FIFO, not a file"},
        {"link.xml", "cannot be opened (No such file or directory)"},
    };
    for (const Case& c : cases) {
        TiXmlDocument document;
        XmlLoadStatus status;
        EXPECT_FALSE(LoadXmlFile(dir.File(c.name), document, &status)) << c.name;
        EXPECT_FALSE(status.read.Ok()) << c.name;
        EXPECT_EQ(DescribeXmlLoadProblem(status, document), c.why) << c.name;
    }
}

// A byte-order mark is read as the encoding it names: UTF-8 text is taken
// into the game's Windows-1252 (a save an editor gave one went aside for its
// older backup), and UTF-16 or UTF-32 text is refused as what it is (it was
// taken for elements nested too deep).
TEST(LoadXmlFile, ReadsAByteOrderMarkAsTheEncodingItNames)
{
    TempDir dir;
    const std::string xml = "<Player name=\"Zo\xC3\xAB \xE4\xB8\xAD\" />";
    WriteTextFile(dir.File("utf8.xml"), "\xEF\xBB\xBF" + xml);
    WriteTextFile(dir.File("mark-only.xml"), "\xEF\xBB\xBF \n");
    // Bytes past a UTF-8 mark that are no UTF-8 are the game's own.
    WriteTextFile(dir.File("utf8-with-1252.xml"), "\xEF\xBB\xBF<Player name=\"Zo\xEB\" />");

    TiXmlDocument document;
    XmlLoadStatus status;
    ASSERT_TRUE(LoadXmlFile(dir.File("utf8.xml"), document, &status)) << DescribeXmlLoadProblem(status, document);
    EXPECT_TRUE(status.utf8);
    EXPECT_EQ(status.unmapped, 1u);
    EXPECT_STREQ(document.RootElement()->Attribute("name"), "Zo\xEB ?");
    ASSERT_TRUE(LoadXmlFile(dir.File("utf8-with-1252.xml"), document, &status));
    EXPECT_STREQ(document.RootElement()->Attribute("name"), "Zo\xEB");
    EXPECT_FALSE(LoadXmlFile(dir.File("mark-only.xml"), document, &status));
    EXPECT_EQ(DescribeXmlLoadProblem(status, document), "is empty");

    // A profile in each wide encoding, its mark first.
    auto wide = [](int width, bool bigEndian) {
        std::vector<unsigned> codePoints = {0xFEFF};
        for (const char c : std::string("<Player name=\"Ann\" />"))
            codePoints.push_back(static_cast<unsigned char>(c));
        std::string text;
        for (const unsigned c : codePoints)
            for (int b = 0; b < width; ++b)
                text += static_cast<char>((c >> (8 * (bigEndian ? width - 1 - b : b))) & 0xFF);
        return text;
    };
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"utf16le.xml", wide(2, false), "is UTF-16 text, which the game does not read"},
        {"utf16be.xml", wide(2, true), "is UTF-16 text, which the game does not read"},
        {"utf32le.xml", wide(4, false), "is UTF-32 text, which the game does not read"},
        {"utf32be.xml", wide(4, true), "is UTF-32 text, which the game does not read"},
    };
    for (const Case& c : cases) {
        WriteTextFile(dir.File(c.name), c.text);
        EXPECT_FALSE(LoadXmlFile(dir.File(c.name), document, &status)) << c.name;
        EXPECT_FALSE(status.Ok()) << c.name;
        EXPECT_EQ(document.RootElement(), nullptr) << c.name;
        EXPECT_EQ(DescribeXmlLoadProblem(status, document), c.why) << c.name;
    }
}
