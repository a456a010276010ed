// Particle files and effects as scripts see them.

#include "engine/script/ScriptHost.h"
#include "gui/Widget.h"
#include "gui/effects/EffectObserver.h"
#include "gui/effects/ParticleManager.h"
#include "tests/support/BoundScriptState.h"
#include "tests/support/ScopedLogFile.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <luabind/luabind.hpp>

using namespace testing_support;

namespace {

// Each test gets a fresh bound script state and runs with the temp dir as current directory, so
// scripts can name files such as 'p.xml' without a path. Members are destroyed in reverse order,
// so the old current directory comes back before the temp dir is removed.
class EffectScriptTest : public testing::Test {
protected:
    void SetUp() override
    {
        OpenBoundScriptState();
        cwd = std::make_unique<ScopedCurrentDir>(dir.Path());
    }
    void TearDown() override
    {
        // Particle definitions loaded by one test would otherwise still be in the global manager
        // for the next test.
        g_particleManager._effects.clear();
        g_particleManager._systems.clear();
    }

    // A missing or non-number global reads as -1000, which no check expects, so it cannot pass for
    // a real 0.
    static float LuaNumber(const char* name)
    {
        luabind::object value = luabind::globals(g_luaState)[name];
        return luabind::type(value) == LUA_TNUMBER ? luabind::object_cast<float>(value) : -1000.0f;
    }
    TempDir dir;
    ScopedLogFile logFile;
    std::unique_ptr<ScopedCurrentDir> cwd;
};

} // namespace

TEST_F(EffectScriptTest, ScriptsLoadFilesAndKeepEffectsThatMayEnd)
{
    // The system has three particles that each live 0.2 s.
    WriteTextFile(dir.File("p.xml"), R"(<P><ParticleSystem name="dot" numOfParticles="3" lifeInitial="0.2"/></P>)");
    WriteTextFile(dir.File("e.xml"), R"(<E><Effect name="Blip">
  <ParticleSystem name="dot" needStartDeadCounter="1" deadCountTime="0"/></Effect></E>)");
    Widget widget("holder");
    luabind::globals(g_luaState)["holder"] = &widget;
    ASSERT_TRUE(RunScriptString("LoadParticles('p.xml')\n"
                                "LoadEffects('e.xml')\n"
                                "blip = holder:AddEffect('Blip')\n"
                                "blip.posX = 12\n"
                                "blip.posY = blip.posX + 1\n"
                                "y = blip.posY\n"));
    EXPECT_EQ(LuaNumber("y"), 13.0f);
    ASSERT_EQ(widget.effects.effects.size(), 1u);
    EXPECT_EQ(widget.effects.effects.front()->posX, 12.0f);

    // Ten steps of 0.1 s outlast the particles' 0.2 s life. With the dead counter on and no
    // waiting time, the effect ends and leaves the widget.
    for (int i = 0; i < 10; ++i)
        g_effectObserver.Update(0.1f);
    ASSERT_TRUE(widget.effects.Empty());
    // The script's effect has been deleted: its handle reaches nothing.
    ASSERT_TRUE(RunScriptString("blip.posX = 40\n"
                                "blip:Reset()\n"
                                "after = blip.posX\n"));
    EXPECT_EQ(LuaNumber("after"), 0.0f);
    // Clearing the globals keeps Lua from holding pointers to the stack widget and to the deleted
    // effect after the test.
    luabind::globals(g_luaState)["holder"] = luabind::object();
    luabind::globals(g_luaState)["blip"] = luabind::object();
}
