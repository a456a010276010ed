#include "engine/script/ScriptHost.h"

#include "engine/backend/QuitRequest.h"
#include "tests/support/PrecompiledScript.h"
#include "tests/support/ProcessEnded.h"
#include "tests/support/ScopedLogFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <luabind/luabind.hpp>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <csignal>
#include <fcntl.h>
#include <new>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace testing_support;

namespace {

class ScriptHostTest : public ::testing::Test {
protected:
    TempDir dir;
    ScopedLogFile logFile;
    void SetUp() override { OpenScriptState(); }
    // How often the log shows the text, as its reader sees it.
    int Count(const std::string& needle)
    {
        const std::string text = logFile.ShownText();
        int n = 0;
        for (auto pos = text.find(needle); pos != std::string::npos; pos = text.find(needle, pos + 1))
            ++n;
        return n;
    }
    double Global(const char* name)
    {
        lua_getglobal(g_luaState, name);
        const double v = lua_tonumber(g_luaState, -1);
        lua_pop(g_luaState, 1);
        return v;
    }
};

} // namespace

TEST_F(ScriptHostTest, OnlyTheSafeLibrariesAreOpen)
{
    ASSERT_TRUE(RunScriptString(
        "closed = (io == nil and os == nil and table == nil and package == nil and debug == nil and require == nil)"
        " and 1 or 0\n"
        "open = (string ~= nil and math ~= nil and coroutine ~= nil and print ~= nil) and 1 or 0"));
    EXPECT_EQ(Global("closed"), 1);
    EXPECT_EQ(Global("open"), 1);
}

TEST_F(ScriptHostTest, SyntaxErrorIsLoggedAndTheNextStringRuns)
{
    const int top = lua_gettop(g_luaState);
    EXPECT_FALSE(RunScriptString("x = = 1"));
    EXPECT_TRUE(RunScriptString("after = 5"));
    EXPECT_EQ(Global("after"), 5);
    EXPECT_EQ(Count("LUA ERROR : "), 1);
    EXPECT_EQ(lua_gettop(g_luaState), top);
}

TEST_F(ScriptHostTest, EmptyScriptRunsSilently)
{
    EXPECT_TRUE(RunScriptString(""));
    EXPECT_EQ(Count("LUA"), 0);
}

TEST_F(ScriptHostTest, FileErrorsCarryTheirTitles)
{
    WriteTextFile(dir.File("bad.lua"), "local x = \r\n");
    WriteTextFile(dir.File("fails.lua"), "error('boom')\r\n");
    WriteTextFile(dir.File("Good.lua"), "good = 1\r\n");
    ScopedCurrentDir cwd(dir.Path());
    const int top = lua_gettop(g_luaState);
    EXPECT_FALSE(RunScriptFile("bad.lua"));
    EXPECT_FALSE(RunScriptFile("missing.lua"));
    EXPECT_FALSE(RunScriptFile("fails.lua"));
    EXPECT_TRUE(RunScriptFile("good.lua")); // any letter case
    EXPECT_EQ(Count("LUA COMPILE ERROR : "), 2);
    EXPECT_EQ(Count("LUA RUN ERROR [fails.lua] : "), 1);
    EXPECT_NE(logFile.Text().find("boom"), std::string::npos);
    EXPECT_NE(logFile.Text().find("missing.lua is missing"), std::string::npos);
    EXPECT_EQ(Global("good"), 1);
    EXPECT_EQ(lua_gettop(g_luaState), top);
}

// A FIFO in a script's place is refused at once, never waited on.
TEST_F(ScriptHostTest, AScriptThatIsNoFileIsRefusedWithoutWaiting)
{
    ASSERT_EQ(mkfifo(dir.File("pipe.lua").c_str(), 0644), 0);
    ScopedCurrentDir cwd(dir.Path());
    const int top = lua_gettop(g_luaState);
    EXPECT_FALSE(RunScriptFile("pipe.lua"));
    EXPECT_NE(logFile.Text().find("pipe.lua is a FIFO, not a file"), std::string::npos) << logFile.Text();
    EXPECT_EQ(lua_gettop(g_luaState), top);
}

TEST_F(ScriptHostTest, FailingHandlerIsLoggedOnceByNameAndTheNextCallRuns)
{
    ASSERT_TRUE(RunScriptString("calls = 0\n"
                                "function Handler(n) calls = calls + 1; if n == 1 then error('bad message') end end"));
    const int top = lua_gettop(g_luaState);
    EXPECT_FALSE(CallScriptFunction("Handler", 1));
    EXPECT_TRUE(CallScriptFunction("Handler", 2));
    EXPECT_EQ(Global("calls"), 2);
    EXPECT_EQ(Count("LUA Error calling [Handler] : "), 1);
    EXPECT_EQ(lua_gettop(g_luaState), top);
}

TEST_F(ScriptHostTest, NonStringErrorObjectGetsAFallbackText)
{
    ASSERT_TRUE(RunScriptString("function Raise() error({}) end"));
    const int top = lua_gettop(g_luaState);
    EXPECT_FALSE(CallScriptFunction("Raise"));
    EXPECT_EQ(Count("LUA Error calling [Raise] : (error object is a table value)\n"), 1) << logFile.ShownText();
    EXPECT_FALSE(RunScriptString("error(nil)"));
    EXPECT_EQ(lua_gettop(g_luaState), top);
}

TEST_F(ScriptHostTest, MissingFunctionIsLogged)
{
    EXPECT_FALSE(CallScriptFunction("NoSuchFunction"));
    EXPECT_EQ(Count("LUA Error calling [NoSuchFunction]"), 1);
}

TEST_F(ScriptHostTest, ACallObjectCallsAtMostOnce)
{
    ASSERT_TRUE(RunScriptString("count = 0 function Count() count = count + 1 end"));
    ScriptFunctionCall call("Count");
    EXPECT_TRUE(call.Call());
    EXPECT_FALSE(call.Call());
    EXPECT_EQ(Global("count"), 1);
}

TEST_F(ScriptHostTest, APrecompiledScriptIsRefusedByItsName)
{
    // "ran = 1" as luac writes it: whole, and cut short as a damaged copy is.
    const std::string chunk = PrecompiledScript("ran = 1");
    ASSERT_FALSE(chunk.empty());
    WriteTextFile(dir.File("whole.lua"), chunk);
    WriteTextFile(dir.File("damaged.lua"), chunk.substr(0, chunk.size() / 2));
    ScopedCurrentDir cwd(dir.Path());
    const int top = lua_gettop(g_luaState);
    ForgetScriptFileFailures();
    EXPECT_FALSE(RunScriptFile("whole.lua"));
    EXPECT_FALSE(RunScriptFile("damaged.lua"));
    EXPECT_FALSE(RunScriptString(chunk));
    EXPECT_EQ(Global("ran"), 0);
    EXPECT_EQ(Count("whole.lua is a precompiled chunk; scripts are read as text only"), 1);
    EXPECT_EQ(Count("damaged.lua is a precompiled chunk; scripts are read as text only"), 1);
    ASSERT_EQ(ScriptFileFailures().size(), 2u);
    EXPECT_EQ(ScriptFileFailures()[1].file, "damaged.lua");
    EXPECT_EQ(lua_gettop(g_luaState), top);
}

TEST_F(ScriptHostTest, AScriptThatRunsOnAfterARequestToEndIsStopped)
{
    // In a process of its own: the request stays for the process's life.
    const pid_t child = fork();
    if (child == 0) {
        backend::NoteQuitRequest(SIGTERM);
        // Stopped, with where it stood; the next script is stopped too.
        const bool stopped = !RunScriptString("while true do end");
        // One that catches its stop and goes on ends the program.
        RunScriptString("while true do pcall(function() while true do end end) end");
        _exit(stopped ? 5 : 6);
    }
    const int status = WaitOrKill(child, std::chrono::seconds(10));
    ASSERT_NE(status, -1) << "the script still runs 10 s after the request";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1) << "5 or 6: the script that caught its stop ran to its end";
    EXPECT_EQ(Count("[string \"while true do end\"]:1: the game is ending, and this script, still running, "
                    "was stopped"),
              1);
    EXPECT_EQ(Count("went on after it was stopped; the game ends now, without its shut-down."), 1);
}

TEST_F(ScriptHostTest, AFunctionOutOfMemoryFailsItsScriptInLuasWords)
{
    luabind::module(g_luaState)[luabind::def("AllocateTooMuch", +[] { throw std::bad_alloc(); })];
    EXPECT_FALSE(RunScriptString("AllocateTooMuch()"));
    EXPECT_EQ(Count("LUA ERROR : not enough memory\n"), 1) << logFile.ShownText();
}

// A script's dofile and loadfile read a file as RunScriptFile does: a FIFO
// in its place (or the standard input, which whoever started the game may
// never write) is refused at once; Lua's own waited in the read for good,
// where no request to end the game could reach the script. In a process of
// its own, so that a wait fails the test rather than holding it.
TEST_F(ScriptHostTest, AScriptsDofileAndLoadfileNeverWaitOnAFile)
{
    ASSERT_EQ(mkfifo(dir.File("pipe.lua").c_str(), 0644), 0);
    int input[2];
    ASSERT_EQ(pipe(input), 0);
    struct Case {
        const char* script;
        const char* logged;
    };
    const Case cases[] = {
        {"dofile('pipe.lua')", "pipe.lua is a FIFO, not a file"},
        {"assert(loadfile('pipe.lua'))", "pipe.lua is a FIFO, not a file"},
        {"dofile()", "bad argument #1 to 'dofile' (string expected"},
        {"assert(loadfile())", "bad argument #1 to 'loadfile' (string expected"},
    };
    const pid_t child = fork();
    if (child == 0) {
        // A launcher's pipe that is never written.
        dup2(input[0], 0);
        ScopedCurrentDir cwd(dir.Path());
        for (const Case& c : cases)
            if (RunScriptString(c.script))
                _exit(5);
        _exit(0);
    }
    close(input[0]);
    const int status = WaitOrKill(child, std::chrono::seconds(20));
    close(input[1]);
    ASSERT_NE(status, -1) << "a script waits on a file";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a script read what is no file";
    for (const Case& c : cases)
        EXPECT_NE(logFile.Text().find(c.logged), std::string::npos) << c.script << "\n" << logFile.Text();
}

// What dofile and loadfile read they take as RunScriptFile takes a script:
// by the game's names (any separator, any letter case), text only.
TEST_F(ScriptHostTest, AScriptsDofileAndLoadfileTakeTextByTheGamesNames)
{
    std::filesystem::create_directories(dir.File("Sub"));
    WriteTextFile(dir.File("Sub/Two.lua"), "return 2, 3\n");
    WriteTextFile(dir.File("env.lua"), "return x\n");
    WriteTextFile(dir.File("compiled.lua"), PrecompiledScript("ran = 1"));
    ScopedCurrentDir cwd(dir.Path());
    EXPECT_TRUE(RunScriptString("local a, b = dofile('sub\\\\two.lua')\n"
                                "assert(a == 2 and b == 3)\n"
                                "local f = assert(loadfile('SUB/TWO.LUA'))\n"
                                "assert(select('#', f()) == 2)\n"
                                "assert(loadfile('env.lua', 't', {x = 7})() == 7)\n"
                                "x = 8\n"
                                "assert(loadfile('env.lua')() == 8)\n"
                                "local chunk, why = loadfile('compiled.lua', 'b')\n"
                                "assert(chunk == nil and why == 'compiled.lua is a precompiled chunk; scripts are "
                                "read as text only')\n"
                                "assert(not pcall(dofile, 'compiled.lua'))\n"
                                "local missing, whyMissing = loadfile('none.lua')\n"
                                "assert(missing == nil and whyMissing == 'none.lua is missing')"))
        << logFile.Text();
    EXPECT_EQ(Global("ran"), 0);
}

// load (and loadstring, where Lua keeps it) takes text only, whatever mode
// it is given: a chunk string.dump made, altered, ran and read past its
// constants.
TEST_F(ScriptHostTest, LoadTakesTextOnly)
{
    EXPECT_TRUE(RunScriptString(
        "local dumped = string.dump(function() return 1 end)\n"
        "for _, mode in ipairs({'b', 'bt'}) do\n"
        "  local chunk, why = load(dumped, 'dumped', mode)\n"
        "  assert(chunk == nil and why:find('attempt to load a binary chunk', 1, true), why)\n"
        "end\n"
        "assert(load(dumped) == nil)\n"
        "if loadstring then assert(loadstring(dumped) == nil) end\n"
        "local given = false\n"
        "assert(load(function() if not given then given = true return dumped end end) == nil)\n"))
        << logFile.Text();
    // Text loads as before, with its name, its environment or the globals.
    EXPECT_TRUE(RunScriptString("y = 4\n"
                                "assert(load('return y')() == 4)\n"
                                "assert(load('return y', 'named', 't', {y = 9})() == 9)\n"
                                "local f, why = load('return +', 'named')\n"
                                "assert(f == nil and why:find('[string \"named\"]', 1, true), why)\n"
                                "local pieces = {'return ', '5'}\n"
                                "local i = 0\n"
                                "assert(load(function() i = i + 1 return pieces[i] end)() == 5)"))
        << logFile.Text();
}

// A script file an editor saved with a UTF-8 byte-order mark runs, whether
// the game runs it or a script's dofile or loadfile does (Lua itself took
// the mark for an unexpected symbol), and its lines keep their numbers. A
// chunk given to load as a string is Lua's as it is: the mark fails it.
TEST_F(ScriptHostTest, AScriptFileMayBeginWithAByteOrderMarkAndAStringMayNot)
{
    const std::string mark = "\xEF\xBB\xBF";
    // The text after the mark is UTF-8: its words become the game's own
    // Windows-1252 bytes, as a marked XML file's do.
    WriteTextFile(dir.File("marked.lua"), mark + "marked = (marked or 0) + 1\nword = 'caf\xC3\xA9'\nreturn 7\n");
    WriteTextFile(dir.File("fails.lua"), mark + "\nerror('here')\n");
    ScopedCurrentDir cwd(dir.Path());
    EXPECT_TRUE(RunScriptFile("marked.lua")) << logFile.Text();
    EXPECT_TRUE(RunScriptString("assert(dofile('marked.lua') == 7)\n"
                                "assert(loadfile('marked.lua')() == 7)\n"
                                "assert(word == 'caf\\233', word)"))
        << logFile.Text();
    EXPECT_EQ(Global("marked"), 3);
    EXPECT_FALSE(RunScriptFile("fails.lua"));
    EXPECT_NE(logFile.Text().find("fails.lua:2: here"), std::string::npos) << logFile.Text();
    EXPECT_TRUE(RunScriptString("local chunk, why = load('\\239\\187\\191return 1')\n"
                                "assert(chunk == nil and why:find('unexpected symbol', 1, true), why)"))
        << logFile.Text();
}

namespace {

// The text in UTF-16 or UTF-32 (two or four bytes a character, big- or
// little-endian) behind its byte-order mark.
std::string Wide(const std::string& text, int width, bool bigEndian)
{
    std::string out;
    const auto put = [&out, width, bigEndian](unsigned unit) {
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (bigEndian ? width - 1 - i : i);
            out += static_cast<char>((unit >> shift) & 0xFF);
        }
    };
    put(0xFEFF);
    for (const char c : text)
        put(static_cast<unsigned char>(c));
    return out;
}

} // namespace

// A script file's start is read as Lua's own file loader reads it, whether
// the game runs the file or a script's dofile or loadfile does: a first
// line that begins with "#" (after a UTF-8 mark too) is skipped and the
// lines keep their numbers; Lua itself took the "#" for "unexpected
// symbol". Text the game does not read is refused by name, not with Lua's
// words for its first byte, and what of a marked text has no Windows-1252
// byte is counted in the log.
TEST_F(ScriptHostTest, AScriptFilesStartIsReadAsLuasOwnLoaderReadsIt)
{
    const std::string mark = "\xEF\xBB\xBF";
    const std::string body = "ran = (ran or 0) + 1\nerror('here')\n";
    struct Case {
        const char* what;
        std::string bytes;
        // Part of the failure of each of the three ways; empty when the file
        // runs to its end.
        std::string failure;
        int ran; // how often the file's second line ran
        const char* logged = nullptr;
    };
    const Case cases[] = {
        {"a #! line", "#!/usr/bin/env lua\n" + body, "case.lua:3: here", 3},
        {"a #! line after a mark, with CRLF", mark + "#!/usr/bin/env lua\r\nran = (ran or 0) + 1\r\nerror('here')\r\n",
         "case.lua:3: here", 3},
        {"only a # line, without its end", "# nothing else", "", 0},
        {"a precompiled chunk after a # line", "#!/usr/bin/env lua\n" + PrecompiledScript("ran = 1"),
         "case.lua is a precompiled chunk", 0},
        {"UTF-16, little-endian", Wide("ran = 1\n", 2, false), "case.lua is UTF-16 text, which the game does not read",
         0},
        {"UTF-16, big-endian", Wide("ran = 1\n", 2, true), "case.lua is UTF-16 text, which the game does not read", 0},
        {"UTF-32, little-endian", Wide("ran = 1\n", 4, false),
         "case.lua is UTF-32 text, which the game does not read", 0},
        {"UTF-32, big-endian", Wide("ran = 1\n", 4, true), "case.lua is UTF-32 text, which the game does not read", 0},
        {"a second mark", mark + mark + body,
         "case.lua begins with two byte-order marks, one after the other; a script may begin with one only", 0},
        {"a UTF-16 mark after a UTF-8 one", mark + "\xFF\xFE" + body, "case.lua begins with two byte-order marks", 0},
        {"marked, with characters Windows-1252 lacks",
         mark + "#!/usr/bin/env lua \xE2\x98\x83\nran = (ran or 0) + 1 -- \xE4\xB8\xAD \xE2\x98\x83 \xC3\xA9\nerror('here')\n",
         "case.lua:3: here", 3,
         "case.lua begins with a UTF-8 byte-order mark: its text was read as UTF-8, and 2 characters that the game "
         "cannot show as \"?\""},
    };
    ScopedCurrentDir cwd(dir.Path());
    const int top = lua_gettop(g_luaState);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTextFile(dir.File("case.lua"), c.bytes);
        ASSERT_TRUE(RunScriptString("ran = nil"));
        EXPECT_EQ(RunScriptFile("case.lua"), c.failure.empty());
        ASSERT_TRUE(RunScriptString("local ok, why = pcall(dofile, 'case.lua')\n"
                                    "dofileFailure = ok and '' or why\n"
                                    "local chunk, failure = loadfile('case.lua')\n"
                                    "if chunk then\n"
                                    "  local ran, why = pcall(chunk)\n"
                                    "  failure = ran and '' or why\n"
                                    "end\n"
                                    "loadfileFailure = failure"));
        for (const char* way : {"dofileFailure", "loadfileFailure"}) {
            lua_getglobal(g_luaState, way);
            const std::string text = lua_isstring(g_luaState, -1) ? lua_tostring(g_luaState, -1) : "(none)";
            lua_pop(g_luaState, 1);
            if (c.failure.empty())
                EXPECT_EQ(text, "") << way;
            else
                EXPECT_NE(text.find(c.failure), std::string::npos) << way << ": " << text;
            EXPECT_EQ(text.find("unexpected symbol"), std::string::npos) << way << ": " << text;
        }
        if (!c.failure.empty()) {
            EXPECT_NE(logFile.ShownText().find(c.failure), std::string::npos) << logFile.ShownText();
        }
        EXPECT_EQ(Global("ran"), c.ran);
        if (c.logged) {
            EXPECT_EQ(Count(c.logged), 3) << logFile.ShownText();
        }
    }
    EXPECT_EQ(Count("unexpected symbol"), 0) << logFile.ShownText();
    EXPECT_EQ(lua_gettop(g_luaState), top);
}

// print formats its line as Lua's own does: each value through tostring, a
// tab between them, a newline after.
TEST_F(ScriptHostTest, PrintWritesItsLineAsLuasOwnDoes)
{
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int out = open(dir.File("out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(saved, 0);
    ASSERT_GE(out, 0);
    dup2(out, STDOUT_FILENO);
    close(out);
    const bool ran = RunScriptString(
        "print(1, nil, true, 'x', 2.5)\n"
        "print()\n"
        "print(setmetatable({}, {__tostring = function() return 'shown' end}))\n"
        "local own = tostring\n"
        "tostring = function() return {} end\n"
        "local ok, why = pcall(print, 1)\n"
        "tostring = own\n"
        "assert(not ok and why:find(\"'tostring' must return a string to 'print'\", 1, true), why)");
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    EXPECT_TRUE(ran) << logFile.Text();
    EXPECT_EQ(ReadTextFile(dir.File("out.txt")), "1\tnil\ttrue\tx\t2.5\n\nshown\n");
}
