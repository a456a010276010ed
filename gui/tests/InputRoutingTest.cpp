/*
 * Checks how the global input state delivers mouse and key events to the widgets of the global
 * input map. Each test widget writes the events it gets into a shared journal, so an expected
 * journal fixes both which widgets are reached and in what order. The cases cover turning client y
 * into screen y, the name order of entries, when a root is offered a press, handlers that change
 * the map while a send is running, and the queueing of Escape and Enter as messages. The map, the
 * message queue and the input state are globals, so the fixture resets all three before and after
 * each test.
 */
#include "gui/InputMap.h"
#include "engine/platform/InputState.h"
#include "tests/support/RecordingWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

class InputRoutingTest : public testing::Test {
protected:
    // The input state is rebuilt around the map, so no held button or last position carries over
    // from an earlier test.
    void SetUp() override
    {
        g_inputWidgets.Clear();
        g_messageQueue.clear();
        g_input = InputState(&g_inputWidgets);
    }
    void TearDown() override
    {
        g_inputWidgets.Clear();
        g_messageQueue.clear();
        g_input = InputState(&g_inputWidgets);
    }

    // Widgets live in the fixture's vector of unique_ptrs, so the returned references stay valid
    // as more widgets are made, and all of them last until the fixture goes.
    RecordingWidget& Make(const std::string& name, const Rect& area)
    {
        _widgets.push_back(std::make_unique<RecordingWidget>(name, area, journal));
        return *_widgets.back();
    }
    // The offset is the child's position minus its parent's position.
    static void Link(Widget& parent, Widget& child)
    {
        child.parent = &parent;
        parent.children.push_back(&child);
        child.offset = Point(child.position.x - parent.position.x, child.position.y - parent.position.y);
    }

    Journal journal;

private:
    std::vector<std::unique_ptr<RecordingWidget>> _widgets;
};

} // namespace

TEST_F(InputRoutingTest, HeldButtonSendsOnePressMovesAndOneRelease)
{
    RecordingWidget& w = Make("w", Rect(0, 0, 800, 600));
    w.fixed = true;
    g_inputWidgets.Add(&w);

    g_input.MouseMove(100, 500); // client coordinates, y downward
    g_input.MouseDown();
    g_input.MouseMove(110, 490);
    g_input.MouseDown(); // a second press without a release sends nothing
    g_input.MouseMove(120, 480);
    g_input.MouseUp();

    // The client area is 600 high here: y 500 becomes 100, and 490 becomes 110. The release is
    // followed by one more move at the same point.
    const Journal expected = {"w:move 100,100", "w:down",         "w:move 110,110", "w:move 120,120",
                              "w:up",           "w:move 120,120"};
    EXPECT_EQ(journal, expected);
    EXPECT_FALSE(g_input.buttonDown);
}

TEST_F(InputRoutingTest, EntriesAreServedInNameOrder)
{
    RecordingWidget& b = Make("b", Rect(0, 0, 10, 10));
    RecordingWidget& a = Make("a", Rect(0, 0, 10, 10));
    RecordingWidget& upper = Make("B", Rect(0, 0, 10, 10));
    g_inputWidgets.Add(&b);
    g_inputWidgets.Add(&a);
    g_inputWidgets.Add(&upper);
    g_input.OnChar('x');
    g_input.DoubleClick();
    // Names are ordered bytewise, so 'B' comes before 'a' and 'b'. 'x' is sent as its code, 120.
    const Journal expected = {"B:KeyPress 120", "a:KeyPress 120", "b:KeyPress 120", "B:double", "a:double",
                              "b:double"};
    EXPECT_EQ(journal, expected);
}

TEST_F(InputRoutingTest, AnEntryKeepsItsFirstWidget)
{
    RecordingWidget& first = Make("same", Rect(0, 0, 10, 10));
    RecordingWidget& second = Make("same", Rect(0, 0, 10, 10));
    g_inputWidgets.Add(&first);
    g_inputWidgets.Add(&second);
    EXPECT_EQ(g_inputWidgets.Find("same"), &first);
    // Adding a second widget under a name that is already taken changes nothing.
    EXPECT_EQ(g_inputWidgets.Size(), 1u);
}

TEST_F(InputRoutingTest, ARootIsOfferedThePressOnlyWhenNoneOfItsChildrenTookIt)
{
    struct Case {
        const char* what;
        int x, y; // client coordinates, y downward
        Journal expected;
        bool childPressed, rootPressed;
    };
    // The root's own mouse-down offers its children the press once more.
    const Case cases[] = {
        {"on a child", 20, 580, {"child:down", "other:down"}, true, false},
        {"beside the children", 200, 400, {"child:down", "other:down", "root:down", "child:down", "other:down"}, false,
         true},
    };
    // In the first case, client (20, 580) is screen (20, 20), inside the child: the child takes
    // the press, 'other' is still offered it as an entry, and the root is not. In the second case,
    // screen (200, 200) is outside both children, so neither takes the press and the root gets it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        // Each round makes fresh widgets. The earlier ones stay alive in the fixture but leave the
        // map when it is cleared.
        RecordingWidget& root = Make("root", Rect(0, 0, 400, 400));
        RecordingWidget& child = Make("child", Rect(10, 10, 50, 50));
        RecordingWidget& other = Make("other", Rect(300, 300, 50, 50));
        Link(root, child);
        Link(root, other);
        root.recordMoves = child.recordMoves = other.recordMoves = false;
        // A layer's input map holds children too.
        g_inputWidgets.Clear();
        g_inputWidgets.Add(&root);
        g_inputWidgets.Add(&child);
        g_inputWidgets.Add(&other);

        g_input.MouseMove(c.x, c.y);
        g_input.MouseDown();
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(child.pressed, c.childPressed);
        EXPECT_EQ(root.pressed, c.rootPressed);
        // Releasing clears the held button; otherwise the next round's press would send nothing.
        g_input.MouseUp();
    }
}

TEST_F(InputRoutingTest, AMoveReachesEveryEntryChildrenToo)
{
    RecordingWidget& root = Make("a", Rect(0, 0, 400, 400));
    RecordingWidget& child = Make("b", Rect(10, 10, 50, 50));
    Link(root, child);
    g_inputWidgets.Add(&root);
    g_inputWidgets.Add(&child);
    g_input.MouseMove(20, 580);
    // Once from its parent's move, once as an entry of its own.
    EXPECT_EQ(journal, (Journal{"a:move 20,20", "b:move 20,20", "b:move 20,20"}));
}

// A widget that keeps its own presses and moves and never offers one to its
// children.
class SelfishWidget : public RecordingWidget {
public:
    using RecordingWidget::RecordingWidget;
    // Neither override records anything, so this widget's journal stays empty.
    bool MouseDown(const Point&) override { return true; }
    void MouseMove(const Point&) override {}
};

TEST_F(InputRoutingTest, AChildIsReachedAlsoAfterTheMapIsRebuilt)
{
    RecordingWidget& board = Make("board", Rect(0, 0, 800, 600));
    RecordingWidget& box = Make("box", Rect(100, 100, 200, 100));
    Link(board, box);
    board.recordMoves = box.recordMoves = false;
    // Each round presses and releases over the box, and returns the journal together with whether
    // the box was marked pressed before the release.
    auto round = [&]() {
        journal.clear();
        g_input.MouseMove(150, 450); // screen (150, 150): over the box
        g_input.MouseDown();
        const bool pressed = box.pressed;
        g_input.MouseUp();
        return std::make_pair(journal, pressed);
    };

    // A box put in by its own code after the layer's widgets...
    g_inputWidgets.Add(&board);
    g_inputWidgets.Add(&box);
    const auto first = round();
    EXPECT_TRUE(first.second);
    EXPECT_TRUE(box.hovered);
    // The board is not offered the press because the box took it. The release reaches the board,
    // then the box once through the board and once as its own entry.
    EXPECT_EQ(first.first, (Journal{"box:down", "board:up", "box:up", "box:up"}));
    // ...is served as it is once a layer change has rebuilt the map.
    g_inputWidgets.Clear();
    g_inputWidgets.Add(&box);
    g_inputWidgets.Add(&board);
    // The order in which entries were added does not change the result, because entries are served
    // by name.
    EXPECT_EQ(round(), first);

    // A parent that keeps its own presses and moves does not keep them
    // from its children: the map offers them the press and the move.
    Journal selfishJournal;
    // A separate journal keeps the selfish widget's silence apart from the checks on the shared
    // journal.
    SelfishWidget selfish("selfish", Rect(0, 0, 800, 600), selfishJournal);
    RecordingWidget& held = Make("held", Rect(100, 100, 200, 100));
    Link(selfish, held);
    g_inputWidgets.Clear();
    g_inputWidgets.Add(&selfish);
    g_inputWidgets.Add(&held);
    held.recordMoves = false;
    journal.clear();
    g_input.MouseMove(150, 450);
    g_input.MouseDown();
    // The press reaches 'held' through its own entry in the map, while the selfish parent passes
    // nothing on.
    EXPECT_EQ(journal, Journal{"held:down"});
    EXPECT_TRUE(held.pressed);
    EXPECT_TRUE(held.hovered);
    EXPECT_TRUE(selfishJournal.empty());
}

TEST_F(InputRoutingTest, EscapeAndEnterAreSentAndThenQueued)
{
    RecordingWidget& w = Make("w", Rect(0, 0, 10, 10));
    g_inputWidgets.Add(&w);
    PostMessage(Message("earlier"));

    g_input.OnChar(27);
    EXPECT_EQ(journal, (Journal{"w:KeyPress 27"}));
    // Escape goes to the widget as key 27 and is then queued, with empty data, after the message
    // posted earlier.
    ASSERT_EQ(g_messageQueue.size(), 2u);
    EXPECT_TRUE(g_messageQueue.back().is("Escape"));
    EXPECT_EQ(g_messageQueue.back().getData(), "");

    g_input.OnChar(13);
    EXPECT_TRUE(g_messageQueue.back().is("Enter"));
    g_input.OnChar('a');
    g_input.OnChar(8);
    // 'a' and backspace (8) are sent but not queued; only Escape and Enter were queued.
    EXPECT_EQ(g_messageQueue.size(), 3u);
}

TEST_F(InputRoutingTest, InputWithAnEmptyMapReachesNobody)
{
    g_input.MouseMove(1, 1);
    g_input.MouseDown();
    g_input.MouseUp();
    g_input.OnChar(65);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(g_messageQueue.empty());
}

namespace {

// Removes (and deletes) another entry, and adds a new one, when released.
class Remover : public Widget {
public:
    // Named 'a', so in name order it is served before the victim 'b' and the newcomer 'c'.
    Remover(std::unique_ptr<Widget>& victim, Widget& newcomer, Journal& journal)
        : Widget("a")
        , _victim(victim)
        , _newcomer(newcomer)
        , _journal(journal)
    {
    }
    void MouseUp(const Point&) override
    {
        _journal.push_back("a:up");
        // The name is read while the victim still exists, and the map drops the victim before it
        // is deleted, so the map holds no pointer to it afterwards.
        g_inputWidgets.Remove(_victim->name);
        _victim.reset();
        g_inputWidgets.Add(&_newcomer);
    }

private:
    std::unique_ptr<Widget>& _victim;
    Widget& _newcomer;
    Journal& _journal;
};

} // namespace

TEST_F(InputRoutingTest, SendsSurviveHandlersThatChangeTheMap)
{
    std::unique_ptr<Widget> victim = std::make_unique<RecordingWidget>("b", Rect(0, 0, 10, 10), journal);
    RecordingWidget& newcomer = Make("c", Rect(0, 0, 10, 10));
    RecordingWidget& last = Make("d", Rect(0, 0, 10, 10));
    Remover remover(victim, newcomer, journal);
    g_inputWidgets.Add(&remover);
    g_inputWidgets.Add(victim.get());
    g_inputWidgets.Add(&last);
    // MouseUp also sends a move, as the first test shows; turning move logging off keeps only the
    // up lines.
    newcomer.recordMoves = last.recordMoves = false;

    g_input.MouseUp();
    // "b" is gone before its turn; "c" was not among the names when the send began.
    EXPECT_EQ(journal, (Journal{"a:up", "d:up"}));
    EXPECT_EQ(victim, nullptr);
    EXPECT_EQ(g_inputWidgets.Find("c"), &newcomer);
}

namespace {

// A child whose press takes its root out of the map: deleted with its
// children, as a layer's RemoveWidget deletes them, or left behind by a
// layer change, which empties the map.
class RootRemover : public RecordingWidget {
public:
    // Covers the whole 800 x 600 screen and is named 'first', so in name order it is served before
    // 'root' and 'second'.
    RootRemover(std::unique_ptr<Widget>& root, bool deleteRoot, Journal& journal)
        : RecordingWidget("first", Rect(0, 0, 800, 600), journal)
        , _root(root)
        , _deleteRoot(deleteRoot)
    {
    }
    // Records the press, then either empties the map, as a layer change does, or takes the root
    // and its children out of the map, deletes every child except itself, and then deletes the
    // root. Returning false declines the press, so the root would be offered it next if it were
    // still reached.
    bool MouseDown(const Point& p) override
    {
        RecordingWidget::MouseDown(p);
        if (!_deleteRoot) {
            g_inputWidgets.Clear();
            return false;
        }
        g_inputWidgets.RemoveWidget(_root.get());
        for (Widget* child : _root->children)
            if (child != this)
                delete child;
        _root.reset();
        return false;
    }

private:
    std::unique_ptr<Widget>& _root;
    bool _deleteRoot;
};

} // namespace

TEST_F(InputRoutingTest, APressThatTakesTheRootOutOfTheMapGoesNoFurtherInIt)
{
    for (const bool deleteRoot : {true, false}) {
        SCOPED_TRACE(deleteRoot ? "the root deleted" : "the layer changed");
        journal.clear();
        // Raw pointers are kept because the handler may reset the unique_ptr during the press.
        // 'second' lives on the heap so that the deleting case can free it.
        auto* recordingRoot = new RecordingWidget("root", Rect(0, 0, 800, 600), journal);
        std::unique_ptr<Widget> root(recordingRoot);
        RootRemover first(root, deleteRoot, journal);
        auto* second = new RecordingWidget("second", Rect(0, 0, 800, 600), journal);
        recordingRoot->recordMoves = first.recordMoves = second->recordMoves = false;
        Widget* rootSeen = root.get();
        first.parent = rootSeen;
        second->parent = rootSeen;
        rootSeen->children = {&first, second};
        g_inputWidgets.Clear();
        g_inputWidgets.Add(rootSeen);
        g_inputWidgets.Add(&first);
        g_inputWidgets.Add(second);

        g_input.MouseMove(400, 300);
        g_input.MouseDown();
        // After the press, neither 'root' nor 'second' is served, because both left the map in
        // either case.
        EXPECT_EQ(journal, Journal{"first:down"});
        g_input.MouseUp();
        // The root survives only in the layer-change case. Then 'second' was not deleted, so it is
        // freed here after the root's child list is emptied.
        if (root) {
            root->children.clear();
            delete second;
        }
        g_inputWidgets.Clear();
    }
}

TEST_F(InputRoutingTest, RemovingAWidgetTakesItsChildrenOut)
{
    RecordingWidget& root = Make("root", Rect(0, 0, 100, 100));
    RecordingWidget& child = Make("child", Rect(0, 0, 10, 10));
    RecordingWidget& grandchild = Make("grandchild", Rect(0, 0, 5, 5));
    RecordingWidget& other = Make("other", Rect(0, 0, 10, 10));
    Link(root, child);
    Link(child, grandchild);
    g_inputWidgets.Add(&root);
    g_inputWidgets.Add(&child);
    g_inputWidgets.Add(&grandchild);
    g_inputWidgets.Add(&other);
    // An entry under another name that holds the same widget goes too.
    RecordingWidget& alias = Make("zalias", Rect(0, 0, 1, 1));
    g_inputWidgets.Add(&alias);
    // The alias is not in the child's children list; only its parent pointer leads to the child,
    // and that is enough for RemoveWidget to take it out.
    alias.parent = &child;

    g_inputWidgets.RemoveWidget(&child);
    EXPECT_EQ(g_inputWidgets.Find("child"), nullptr);
    EXPECT_EQ(g_inputWidgets.Find("grandchild"), nullptr);
    EXPECT_EQ(g_inputWidgets.Find("zalias"), nullptr);
    EXPECT_EQ(g_inputWidgets.Find("root"), &root);
    EXPECT_EQ(g_inputWidgets.Find("other"), &other);

    g_inputWidgets.Remove("other");
    g_inputWidgets.Remove("never there");
    // Removing an unknown name does nothing, so only the root is left.
    EXPECT_EQ(g_inputWidgets.Size(), 1u);
}
