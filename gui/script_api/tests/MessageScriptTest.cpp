// Messages, variable sets and widgets as scripts see them.

#include "engine/script/ScriptObjectCall.h"
#include "gui/Widget.h"
#include "tests/support/BoundScriptState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records each message it accepts as "publisher data", so the test can see that a script's call to
// AcceptMessage reaches this override.
class ScriptedWidget : public Widget {
public:
    ScriptedWidget()
        : Widget("scripted")
    {
    }
    void AcceptMessage(const Message& message) override
    {
        received.push_back(message.getPublisher() + " " + message.getData());
    }
    std::vector<std::string> received;
};

class MessageScriptTest : public testing::Test {
protected:
    void SetUp() override { testing_support::OpenBoundScriptState(); }

    // Any value that is not a string, nil included, yields a text that no check expects.
    static std::string LuaString(const char* name)
    {
        luabind::object value = luabind::globals(g_luaState)[name];
        return luabind::type(value) == LUA_TSTRING ? luabind::object_cast<std::string>(value) : "(not a string)";
    }
};

} // namespace

TEST_F(MessageScriptTest, ConstructorsTellNumbersFromStrings)
{
    ASSERT_TRUE(RunScriptString(
        "local a = Message('Active', 5)\n"
        "local b = Message('Active', '5')\n"
        "local c = Message('Ok', 'press', 7)\n"
        "local d = Message('Escape')\n"
        "result = a:getData() .. '|' .. a:getIntegerParam() .. '|' .. b:getData() .. '|' .. b:getIntegerParam()\n"
        "  .. '|' .. tostring(c:is('Ok', 'press')) .. '|' .. tostring(c:is('ok')) .. '|' .. c:getIntegerParam()\n"
        "  .. '|' .. tostring(d:is('Escape')) .. '|' .. d:getPublisher()\n"));
    // A number as second argument sets the integer and leaves the data empty, hence the leading
    // '|'. The string '5' sets only the data. The three-argument form sets both. is() compares
    // case-sensitively, so 'ok' fails. A one-argument message has only its publisher.
    EXPECT_EQ(LuaString("result"), "|5|5|0|true|false|7|true|Escape");
}

TEST_F(MessageScriptTest, HandlerGetsTheMessageWithItsVariables)
{
    ASSERT_TRUE(RunScriptString(
        "function handle(m)\n"
        "  m:getVariables():setInt('added', 1)\n"
        "  seen = m:getPublisher() .. '/' .. m:getData() .. '/' .. m:getVariables():getString('who')\n"
        "    .. '/' .. m:getVariables():getInt('added')\n"
        "end\n"));
    Message message("Play", "press");
    message.getVariables().setString("who", "button");
    // The script sees the 'who' set on the C++ side, and it reads back its own setInt on the
    // message's variables within the same call.
    EXPECT_TRUE(CallScriptFunctionWithObject("handle", message));
    EXPECT_EQ(LuaString("seen"), "Play/press/button/1");
}

TEST_F(MessageScriptTest, VariableSetKindsCrossIntoTheEngine)
{
    ScriptedWidget widget;
    VariableSet set;
    luabind::globals(g_luaState)["vs"] = &set;
    luabind::globals(g_luaState)["w"] = static_cast<Widget*>(&widget);
    ASSERT_TRUE(RunScriptString(
        "vs:setBool('b', true) vs:setInt('i', 4) vs:setFloat('f', 0.5) vs:setString('s', 'text')\n"
        "vs:setColor('c', Color(1, 2, 3)) vs:setPoint('p', Point(2.7, -3.9)) vs:setWidget('w', w)\n"
        "same = vs:getWidget('w') == w and vs:getInt('i') == 4 and vs:getFloat('f') == 0.5\n"));
    EXPECT_TRUE(set.getBool("b"));
    EXPECT_EQ(set.getInt("i"), 4);
    EXPECT_EQ(set.getFloat("f"), 0.5f);
    EXPECT_EQ(set.getString("s"), "text");
    EXPECT_EQ(set.getColor("c"), Color(1, 2, 3, 255));
    // Point(2.7, -3.9) comes back as (2, -3), cut toward zero, and a three-argument Color gets
    // alpha 255.
    EXPECT_EQ(set.getPoint("p"), Point(2, -3));
    EXPECT_EQ(set.getWidget("w"), &widget);
    EXPECT_TRUE(luabind::object_cast<bool>(luabind::globals(g_luaState)["same"]));
}

TEST_F(MessageScriptTest, AGetterOfTheWrongKindIsAScriptError)
{
    // A getter of another kind than the stored value, or an int getter for a missing name, makes
    // the chunk fail. A missing bool reads as false without an error.
    EXPECT_FALSE(RunScriptString("local v = VariableSet() v:setInt('n', 3) v:getFloat('n')"));
    EXPECT_FALSE(RunScriptString("local v = VariableSet() v:getInt('missing')"));
    ASSERT_TRUE(RunScriptString("local v = VariableSet() missing = v:getBool('missing')"));
    EXPECT_FALSE(luabind::object_cast<bool>(luabind::globals(g_luaState)["missing"]));
}

// The Widget* global is the ScriptedWidget, so AcceptMessage reaches its override. The answer to
// 'What' reads back with empty publisher and data and integer 0, which gives '0'.
TEST_F(MessageScriptTest, WidgetOperationsReachTheKind)
{
    ScriptedWidget widget;
    Widget child("child");
    widget.children.push_back(&child);
    child.parent = &widget;
    luabind::globals(g_luaState)["w"] = static_cast<Widget*>(&widget);
    ASSERT_TRUE(RunScriptString(
        "w:AcceptMessage(Message('SetText', 'hello'))\n"
        "local answer = w:QueryState(Message('What'))\n"
        "answered = answer:getPublisher() .. answer:getData() .. answer:getIntegerParam()\n"
        "w:setVisible(false)\n"
        "w:setColor(Color(10, 20, 30, 40))\n"));
    EXPECT_EQ(widget.received, (std::vector<std::string>{"SetText hello"}));
    EXPECT_EQ(LuaString("answered"), "0");
    EXPECT_FALSE(widget.visible);
    EXPECT_EQ(widget.color, Color(10, 20, 30, 40));
    // setColor on the widget also reaches the child that is linked by hand above.
    EXPECT_EQ(child.color, Color(10, 20, 30, 40));
}
