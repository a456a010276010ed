// The script API as scripts see it: each case is a Lua chunk that checks its
// own results with assert; a failing assert is logged and fails the test.
#include "engine/script/ScriptHost.h"
#include "gui/GUIManager.h"
#include "gui/Message.h"
#include "gui/ScreenImpl.h"
#include "gui/WidgetFactory.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/script_api/ScriptBindings.h"
#include "tests/support/BoundScriptState.h"
#include "tests/support/ScopedLogFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Factories and the script state are set up once for the whole suite, so Lua globals and the
// global Screen and kernel carry over from test to test. Each test still gets its own temp dir and
// log file.
class ScriptApiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterGuiFactories();
        OpenBoundScriptState();
    }
    TempDir dir;
    ScopedLogFile logFile;
    // A failed assert shows up in the log text that is printed with the failure. Comparing the
    // stack height before and after catches a binding that leaves values on the Lua stack.
    void Run(const char* chunk)
    {
        const int top = lua_gettop(g_luaState);
        EXPECT_TRUE(RunScriptString(chunk)) << logFile.Text();
        EXPECT_EQ(lua_gettop(g_luaState), top);
    }
};

} // namespace

TEST_F(ScriptApiTest, GlobalObjectsAreSet)
{
    Run("assert(GUI ~= nil and Screen ~= nil and Sound ~= nil and controlFactory ~= nil and kernel ~= nil)");
}

TEST_F(ScriptApiTest, MathFunctions)
{
    // lerp at 0.5 gives the midpoint 3. getPeriod(7.5, 2) is expected to give 1.5, which is what
    // is left of 7.5 after three periods of 2. ease gives 0 at 0 and 1 at 1.
    Run("assert(lerp(2, 4, 0.5) == 3)\n"
        "assert(math.abs(getPeriod(7.5, 2) - 1.5) < 1e-6)\n"
        "assert(ease(0, 0.3, 0.3) == 0)\n"
        "assert(math.abs(ease(1, 0.3, 0.3) - 1) < 1e-5)");
}

TEST_F(ScriptApiTest, SplineKeysAndFrames)
{
    // Three keys make two sectors. getFrame(1, 1) is the end of the last sector, 20, and global
    // time 0.5 falls on the middle key, 10. After Clear, either -1 or 0 is accepted.
    Run("local s = Spline()\n"
        "s:addKey(0) s:addKey(10) s:addKey(20)\n"
        "s:CalculateGradient(false)\n"
        "assert(s:getSectors() == 2)\n"
        "assert(s:getFrame(0, 0) == 0)\n"
        "assert(s:getFrame(1, 1) == 20)\n"
        "assert(math.abs(s:getGlobalFrame(0.5) - 10) < 1e-4)\n"
        "s:Clear()\n"
        "assert(s:getSectors() == -1 or s:getSectors() == 0)");
}

TEST_F(ScriptApiTest, MessageConstructorForms)
{
    Run("local a = Message('pub', 5)\n"
        "assert(a:getIntegerParam() == 5 and a:getData() == '')\n"
        "local b = Message('pub', '5')\n"
        "assert(b:getData() == '5' and b:getIntegerParam() == 0)\n"
        "local c = Message('pub', 'data', 7)\n"
        "assert(c:is('pub') and c:is('pub', 'data') and not c:is('other'))\n"
        "c:getVariables():setInt('n', 3)\n"
        "assert(c:getVariables():getInt('n') == 3)");
}

TEST_F(ScriptApiTest, SoundCallsAreHarmlessWithoutADevice)
{
    // No sound device is opened in tests, and each call must still return without a script error.
    Run("Sound:PlaySample('ChipSelect')\n"
        "Sound:FadeInTrack('menu', 1.0, true)\n"
        "Sound:FadeOutAllTracks(0.5)\n"
        "Sound:SetSoundVolume(50)\n"
        "Sound:SetMusicVolume(40)\n"
        "Sound:StopTrack('menu')");
}

// Layers, the screen, widgets and controllers through the script globals.
TEST_F(ScriptApiTest, LayersScreenAndControllersFromScripts)
{
    // OnMain counts every call. For 'Bad' it reads 'text' with the int getter, which fails because
    // the value set below is a string.
    WriteTextFile(dir.File("inc.lua"),
                  "handled = 0\n"
                  "function OnMain(message)\n"
                  "  handled = handled + 1\n"
                  "  if message:is('Bad') then return message:getVariables():getInt('text') end\n"
                  "end\n");
    WriteTextFile(dir.File("layers.xml"),
                  "<Layers><include>inc.lua</include>"
                  "<Layer name=\"Main\"><Controls><Text name=\"Caption\" /></Controls><Script>OnMain</Script></Layer>"
                  "<Layer name=\"Second\" /></Layers>");
    ScopedCurrentDir cwd(dir.Path());
    // Screen is global, so layers left by an earlier test are dropped first.
    Screen.ClearLayers();
    // Loading must not call the layer's handler yet. Pushing Second over Main and then popping it
    // leaves Main on top. addController only queues the Fader, and an unknown kind gives nil.
    Run("assert(GUI:getLayer('Main') == nil)\n"
        "GUI:LoadLayers('layers.xml')\n"
        "assert(handled == 0)\n"
        "local main = GUI:getLayer('Main')\n"
        "assert(main ~= nil and GUI:getLayer('Nope') == nil)\n"
        "Screen:pushLayer(main)\n"
        "Screen:pushLayer(GUI:getLayer('Second'))\n"
        "Screen:popLayer()\n"
        "local caption = main:getWidget('Caption')\n"
        "assert(caption ~= nil and main:getWidget('Missing') == nil)\n"
        "local args = VariableSet()\n"
        "args:setWidget('Widget', caption)\n"
        "args:setColor('To', Color(10, 20, 30, 40))\n"
        "local fader = controlFactory:Create('Fader', args)\n"
        "assert(fader ~= nil)\n"
        "kernel:addController(fader)\n"
        "assert(controlFactory:Create('NoSuchKind', args) == nil)");
    EXPECT_EQ(Screen.GetTopLayerName(), "Main");
    ASSERT_TRUE(kernel.HasPending());
    // Flushing makes the queued fader active. After 0.6 s and a zero-length step, no controller is
    // left active.
    kernel.FlushPending();
    kernel.Update(0.3f);
    kernel.Update(0.3f);
    kernel.Update(0.0f);
    EXPECT_TRUE(kernel.Active().empty());

    // The handler gets queued messages; a wrong-kind getter inside it is a
    // script error that is logged, and the next message still arrives.
    Message bad("Bad");
    bad.getVariables().setString("text", "not a number");
    PostMessage(bad);
    PostMessage(Message("Good"));
    Screen.DispatchMessages();
    lua_getglobal(g_luaState, "handled");
    // Both calls are counted: the counter rises before the failing getter runs, and the error does
    // not stop 'Good' from being handled.
    EXPECT_EQ(lua_tonumber(g_luaState, -1), 2);
    lua_pop(g_luaState, 1);
    EXPECT_NE(logFile.Text().find("LUA Error calling [OnMain]"), std::string::npos);
    Screen.ClearLayers();
}

// A controller argument that is missing or of another kind is a script error
// of the script that called Create; no controller is made.
TEST_F(ScriptApiTest, ControllerArgumentsOfTheWrongKindAreScriptErrors)
{
    // The handler builds arguments with a widget but no 'To' colour, so its Create call fails
    // inside the handler.
    WriteTextFile(dir.File("inc.lua"), "function OnPanel(message)\n"
                                       "  local args = VariableSet()\n"
                                       "  args:setWidget('Widget', GUI:getLayer('Panel'):getWidget('Caption'))\n"
                                       "  kernel:addController(controlFactory:Create('Fader', args))\n"
                                       "end\n");
    WriteTextFile(dir.File("layers.xml"), "<Layers><include>inc.lua</include>"
                                          "<Layer name=\"Panel\"><Controls><Text name=\"Caption\" /></Controls>"
                                          "<Script>OnPanel</Script></Layer></Layers>");
    ScopedCurrentDir cwd(dir.Path());
    Screen.ClearLayers();
    // The cases are: no widget; the widget given as a string; PopLayer given as a string; a
    // WidgetMover given a colour as 'To'; a CrossFade given an int as 'Layer1'. pcall catches each
    // error, and its text must contain 'bad_get'. The nil widget case returns nil instead of
    // raising.
    Run("GUI:LoadLayers('layers.xml')\n"
        "local caption = GUI:getLayer('Panel'):getWidget('Caption')\n"
        "local cases = {\n"
        "  { 'Fader', function(v) v:setColor('To', Color(0, 0, 0, 0)) end },\n"
        "  { 'Fader', function(v) v:setString('Widget', 'Caption') v:setColor('To', Color(0, 0, 0, 0)) end },\n"
        "  { 'Fader', function(v) v:setWidget('Widget', caption) v:setColor('To', Color(0, 0, 0, 0))\n"
        "                         v:setString('PopLayer', 'true') end },\n"
        "  { 'WidgetMover', function(v) v:setWidget('Widget', caption) v:setColor('To', Color(0, 0, 0, 0)) end },\n"
        "  { 'CrossFade', function(v) v:setInt('Layer1', 1) end },\n"
        "}\n"
        "for i, case in ipairs(cases) do\n"
        "  local args = VariableSet()\n"
        "  case[2](args)\n"
        "  local ok, err = pcall(function() return controlFactory:Create(case[1], args) end)\n"
        "  assert(not ok, 'case ' .. i .. ' made a controller')\n"
        "  assert(string.find(tostring(err), 'bad_get', 1, true), 'case ' .. i .. ': ' .. tostring(err))\n"
        "end\n"
        "-- A nil widget makes nothing, and the script goes on.\n"
        "local args = VariableSet()\n"
        "args:setWidget('Widget', nil)\n"
        "args:setColor('To', Color(0, 0, 0, 0))\n"
        "assert(controlFactory:Create('Fader', args) == nil)");
    // None of the cases queued a controller.
    EXPECT_FALSE(kernel.HasPending());

    // Inside a layer's handler: the handler's error is logged as such.
    Screen.pushLayer(GUI.getLayer("Panel"));
    PostMessage(Message("Go"));
    Screen.DispatchMessages();
    EXPECT_FALSE(kernel.HasPending());
    const std::string log = logFile.Text();
    const auto error = log.find("LUA Error calling [OnPanel]");
    ASSERT_NE(error, std::string::npos) << log;
    EXPECT_NE(log.find("bad_get", error), std::string::npos) << log;
    Screen.ClearLayers();
}
