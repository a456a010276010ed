#include "engine/util/FileSystem.h"
#include "engine/util/XmlFile.h"

#include "tests/support/OutOfFileHandles.h"
#include "tests/support/SocketFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

using testing_support::ReadTextFile;
using testing_support::ScopedCurrentDir;
using testing_support::TempDir;
using testing_support::WriteTextFile;

TEST(ResolvePath, BackslashesParentFoldersAndLetterCase)
{
    TempDir dir;
    WriteTextFile(dir.File("Game/Textures/Cur_Normal.TGA"), "x");
    WriteTextFile(dir.File("fsdata/splash1.jpg"), "y");
    ScopedCurrentDir cwd(dir.File("Game"));

    struct Case { const char* name; const char* resolved; };
    const Case cases[] = {
        {"textures\\cur_normal.tga", "Textures/Cur_Normal.TGA"},
        {".\\TEXTURES\\CUR_NORMAL.tga", "./Textures/Cur_Normal.TGA"},
        {"..\\fsdata\\SPLASH1.JPG", "../fsdata/splash1.jpg"},
        {"Textures/Cur_Normal.TGA", "Textures/Cur_Normal.TGA"},
        // Missing components keep their spelling so writers create them.
        {"textures\\new.xml", "Textures/new.xml"},
        {"nowhere\\file.txt", "nowhere/file.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolvePath(c.name), c.resolved) << c.name;
    EXPECT_TRUE(FileExists("TEXTURES\\cur_normal.tga"));
    EXPECT_FALSE(FileExists("textures\\missing.tga"));
}

TEST(ReadTextLines, StripsCarriageReturns)
{
    TempDir dir;
    WriteTextFile(dir.File("a.txt"), "one\r\ntwo\nthree\r\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadTextLines(dir.File("a.txt"), lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(ReadTextLines(dir.File("missing.txt"), lines));
}

// Whatever lies in a file's place, a read tells what it is, at once: none
// blocks, none is read past its bound, and only a name that is not there
// is missing.
TEST(ReadFileContents, TellsWhatLiesInTheFilesPlace)
{
    TempDir dir;
    WriteTextFile(dir.File("file.txt"), "0123456789");
    std::filesystem::create_directory(dir.File("folder"));
    ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0644), 0);
    std::filesystem::create_symlink(dir.File("gone.txt"), dir.File("to-nothing"));
    std::filesystem::create_symlink(dir.File("loop"), dir.File("loop"));
    std::filesystem::create_symlink("/dev/zero", dir.File("zeros"));
    ASSERT_TRUE(testing_support::MakeSocketFile(dir.File("socket")));
    std::filesystem::create_symlink(dir.File("socket"), dir.File("to-socket"));
    struct Case {
        const char* name;
        std::size_t most;
        ReadProblem problem;
        const char* said;
    };
    const Case cases[] = {
        {"file.txt", kMostFileBytes, ReadProblem::None, ""},
        {"file.txt", 10, ReadProblem::None, ""},
        {"file.txt", 9, ReadProblem::TooLarge, "is larger than 9 bytes"},
        {"missing.txt", kMostFileBytes, ReadProblem::Missing, "is missing"},
        {"folder/missing.txt", kMostFileBytes, ReadProblem::Missing, "is missing"},
        {"file.txt/below", kMostFileBytes, ReadProblem::Missing, "is missing"},
        {"to-nothing", kMostFileBytes, ReadProblem::CannotOpen, "cannot be opened (No such file or directory)"},
        {"loop", kMostFileBytes, ReadProblem::CannotOpen, "cannot be opened (Too many levels of symbolic links)"},
        {"folder", kMostFileBytes, ReadProblem::NotAFile, "is a folder, not a file"},
        {"fifo", kMostFileBytes, ReadProblem::NotAFile, "is a FIFO, not a file"},
        {"zeros", kMostFileBytes, ReadProblem::NotAFile, "is a character device, not a file"},
        // No one can open a socket: it is no file that cannot be opened now.
        {"socket", kMostFileBytes, ReadProblem::NotAFile, "is a socket, not a file"},
        {"to-socket", kMostFileBytes, ReadProblem::NotAFile, "is a socket, not a file"},
    };
    for (const Case& c : cases) {
        std::string contents = "before";
        const ReadStatus status = ReadFileContents(dir.File(c.name), contents, c.most);
        EXPECT_EQ(status.problem, c.problem) << c.name;
        EXPECT_EQ(DescribeReadProblem(status), c.said) << c.name;
        EXPECT_EQ(contents, c.problem == ReadProblem::None ? "0123456789" : "") << c.name;
        EXPECT_EQ(CheckReadable(dir.File(c.name)).problem,
                  c.problem == ReadProblem::TooLarge ? ReadProblem::None : c.problem)
            << c.name;
    }
    EXPECT_FALSE(FileExists(dir.File("fifo")));
    EXPECT_FALSE(FileExists(dir.File("folder")));
}

TEST(ReadFileContents, ABoundIsToldInAUnitThatShowsIt)
{
    struct Case {
        std::size_t most;
        const char* said;
    };
    for (const Case& c : {Case{1, "is larger than 1 byte"}, Case{9, "is larger than 9 bytes"},
                          Case{1025, "is larger than 1025 bytes"}, Case{2048, "is larger than 2 KB"},
                          Case{std::size_t(1536) << 10, "is larger than 1536 KB"},
                          Case{kMostFileBytes, "is larger than 384 MB"}}) {
        ReadStatus status;
        status.problem = ReadProblem::TooLarge;
        status.most = c.most;
        EXPECT_EQ(DescribeReadProblem(status), c.said) << c.most;
    }
}

TEST(ReadFileContents, AFileThatNeverEndsStopsAtTheBound)
{
    // A system file that gives no size and runs on for gigabytes.
    const char* endless = "/proc/self/pagemap";
    if (CheckReadable(endless).problem != ReadProblem::None)
        GTEST_SKIP() << endless << " cannot be read here";
    std::string contents;
    const ReadStatus status = ReadFileContents(endless, contents, std::size_t(1) << 20);
    EXPECT_EQ(status.problem, ReadProblem::TooLarge);
    EXPECT_EQ(DescribeReadProblem(status), "is larger than 1 MB");
    EXPECT_TRUE(contents.empty());
}

TEST(ReadFileContents, OutOfFileHandlesIsNotMissing)
{
    TempDir dir;
    WriteTextFile(dir.File("there.xml"), "<a/>");
    testing_support::OutOfFileHandles handles;
    ASSERT_TRUE(handles.Lowered());
    const int error = handles.TakeEveryHandle();
    std::string contents;
    const ReadStatus there = ReadFileContents(dir.File("there.xml"), contents);
    const ReadStatus missing = ReadFileContents(dir.File("missing.xml"), contents);
    handles.GiveBack();
    ASSERT_EQ(error, EMFILE);
    EXPECT_EQ(DescribeReadProblem(there), "cannot be opened (Too many open files)");
    EXPECT_EQ(missing.problem, ReadProblem::CannotOpen) << "nothing says it is not there";
}

TEST(WriteFileAtomically, ReplacesWholeAndLeavesNoTemporary)
{
    TempDir dir;
    WriteTextFile(dir.File("Save.xml"), "old");
    ASSERT_TRUE(WriteFileAtomically(dir.File("save.xml"), "new contents"));
    // The existing file in another letter case is the one written.
    EXPECT_EQ(ReadTextFile(dir.File("Save.xml")), "new contents");
    EXPECT_FALSE(testing_support::PathExists(dir.File("save.xml")));
    EXPECT_FALSE(testing_support::PathExists(dir.File("Save.xml.tmp")));
}

TEST(WriteFileAtomically, FailureLeavesTheOldFile)
{
    TempDir dir;
    WriteTextFile(dir.File("keep.txt"), "old");
    EXPECT_FALSE(WriteFileAtomically(dir.File("no/such/folder/keep.txt"), "x"));
    EXPECT_EQ(ReadTextFile(dir.File("keep.txt")), "old");
}

// Nothing planted in the save folder leads a write out of it: a link in the
// temporary's place is removed, not written through, and a link in the
// target's place is replaced by the file, its target left as it was.
TEST(WriteFileAtomically, NeverWritesThroughALink)
{
    TempDir dir;
    WriteTextFile(dir.File("outside/theirs.txt"), "theirs");
    WriteTextFile(dir.File("outside/other.txt"), "other");
    struct Case {
        const char* what;
        const char* link;   // in the save folder, to outside/theirs.txt
        const char* target; // what is written
    };
    const Case cases[] = {
        {"the temporary a link", "save/GameInfo.xml.tmp", "save/GameInfo.xml"},
        {"the target a link", "save/GameInfo.xml", "save/GameInfo.xml"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir.File("save"));
        std::filesystem::create_directories(dir.File("save"));
        std::filesystem::create_symlink(dir.File("outside/theirs.txt"), dir.File(c.link));
        ASSERT_TRUE(WriteFileAtomically(dir.File(c.target), "saved")) << c.what;
        EXPECT_EQ(ReadTextFile(dir.File("outside/theirs.txt")), "theirs") << c.what;
        EXPECT_FALSE(std::filesystem::is_symlink(dir.File(c.target))) << c.what;
        EXPECT_EQ(ReadTextFile(dir.File(c.target)), "saved") << c.what;
        EXPECT_FALSE(testing_support::PathExists(dir.File(c.target) + ".tmp")) << c.what;
    }

    // A temporary left by a run that ended mid-save is replaced; a folder in
    // its way fails the write, and the temporary is named as at fault.
    WriteTextFile(dir.File("save/GameInfo.xml.tmp"), "half a sa");
    ASSERT_TRUE(WriteFileAtomically(dir.File("save/GameInfo.xml"), "saved again"));
    EXPECT_EQ(ReadTextFile(dir.File("save/GameInfo.xml")), "saved again");
    std::filesystem::create_directories(dir.File("save/GameInfo.xml.tmp"));
    std::string atFault;
    errno = 0;
    EXPECT_FALSE(WriteFileAtomically(dir.File("save/GameInfo.xml"), "x", &atFault));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_EQ(atFault, dir.File("save/GameInfo.xml.tmp"));
    EXPECT_EQ(ReadTextFile(dir.File("save/GameInfo.xml")), "saved again");
}

// The copy keeps what the file held when it was made: the file is only ever
// replaced, never written in place, whether the copy is a second name of it
// or its bytes.
TEST(KeepCopyAtomically, TheCopyKeepsWhatTheFileHeld)
{
    TempDir dir;
    WriteTextFile(dir.File("outside/theirs.txt"), "theirs");
    WriteTextFile(dir.File("save/GameInfo.xml"), "first");
    // A link planted where the copy goes, and where its temporary goes.
    std::filesystem::create_symlink(dir.File("outside/theirs.txt"), dir.File("save/GameInfo.xml.bak"));
    std::filesystem::create_symlink(dir.File("outside/theirs.txt"), dir.File("save/GameInfo.xml.bak.tmp"));
    ASSERT_TRUE(KeepCopyAtomically(dir.File("save/GameInfo.xml"), dir.File("save/GameInfo.xml.bak")));
    ASSERT_TRUE(WriteFileAtomically(dir.File("save/GameInfo.xml"), "second"));
    EXPECT_EQ(ReadTextFile(dir.File("save/GameInfo.xml.bak")), "first");
    EXPECT_EQ(ReadTextFile(dir.File("save/GameInfo.xml")), "second");
    EXPECT_EQ(ReadTextFile(dir.File("outside/theirs.txt")), "theirs");
    EXPECT_FALSE(std::filesystem::is_symlink(dir.File("save/GameInfo.xml.bak")));

    // A link in the file's place is copied by its bytes.
    std::filesystem::create_symlink(dir.File("outside/theirs.txt"), dir.File("save/linked.xml"));
    ASSERT_TRUE(KeepCopyAtomically(dir.File("save/linked.xml"), dir.File("save/linked.xml.bak")));
    EXPECT_FALSE(std::filesystem::is_symlink(dir.File("save/linked.xml.bak")));
    EXPECT_EQ(ReadTextFile(dir.File("save/linked.xml.bak")), "theirs");

    // A copy kept again while it is still a second name of the file (the
    // write after the last copy failed) leaves no temporary behind.
    ASSERT_TRUE(KeepCopyAtomically(dir.File("save/GameInfo.xml"), dir.File("save/GameInfo.xml.bak")));
    ASSERT_TRUE(KeepCopyAtomically(dir.File("save/GameInfo.xml"), dir.File("save/GameInfo.xml.bak")));
    EXPECT_EQ(ReadTextFile(dir.File("save/GameInfo.xml.bak")), "second");
    EXPECT_FALSE(std::filesystem::exists(dir.File("save/GameInfo.xml.bak.tmp")));
}

TEST(XmlLoadProblem, SaysWhyAFileDidNotLoad)
{
    testing_support::TempDir dir;
    struct Case {
        const char* name;
        const char* text; // none: the file is missing
        const char* why;
    };
    const Case cases[] = {
        {"missing.xml", nullptr, "is missing"},
        {"empty.xml", " \r\n", "is empty"},
        {"cut.xml", "<Resources>\n<Fonts>\n<font name=\"A\"", "does not parse (line 3: "},
        {"garbage.xml", "\x01\x02\x03", "does not parse ("},
    };
    for (const Case& c : cases) {
        const std::string path = dir.File(c.name);
        if (c.text)
            testing_support::WriteTextFile(path, c.text);
        TiXmlDocument document;
        XmlLoadStatus status;
        EXPECT_FALSE(LoadXmlFile(path, document, &status)) << c.name;
        const std::string why = DescribeXmlLoadProblem(status, document);
        EXPECT_EQ(why.rfind(c.why, 0), 0u) << c.name << ": " << why;
    }
}
