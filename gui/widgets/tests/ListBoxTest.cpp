/*
 * Drives a ListBox built from XML through messages, mouse events and controller frames, and checks
 * its scrolling, selection, item edits, drawing and hover tip, with a recording painter capturing
 * text output. Each test builds the box through Make, which names its layer "Profiles" so that the
 * box reaches the two ScrollButton fixtures registered under "Profiles/Up" and "Profiles/Down".
 * The "Active" values those buttons record show how the box enables them. Scrolling and the tip's
 * fade run as controllers in the shared kernel, so tests advance them with RunFrames. The
 * fixture's destructor retires the global g_listBoxTipBlink so that the next test starts without
 * it.
 */
#include "WidgetTestSupport.h"

#include "gui/StringTable.h"
#include "gui/widgets/ListBox.h"
#include "gui/widgets/ListBoxTipBlink.h"
#include "gui/widgets/Tooltip.h"
#include "gui/widgets/WidgetCreators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Keeps the "Active" values it is sent.
class ScrollButton : public Widget {
public:
    explicit ScrollButton(const std::string& widgetName) : Widget(widgetName) {}
    // Only messages whose publisher is "Active" are kept, in arrival order, so tests can read the
    // last enabled state with actives.back() or count how often the box updated the button.
    void AcceptMessage(const Message& message) override
    {
        if (message.publisher == "Active")
            actives.push_back(message.integerParam);
    }
    std::vector<int> actives;
};

class ListBoxTest : public ::testing::Test {
protected:
    ListBoxTest()
    {
        // The keys join the layerName "Profiles" that Make sets with the button names "Up" and
        // "Down" from Make's element; the tests then read what reached these two fixtures.
        services.layerWidgets["Profiles/Up"] = &up;
        services.layerWidgets["Profiles/Down"] = &down;
    }
    ~ListBoxTest() override
    {
        // The shared blink controller ends with the test.
        if (g_listBoxTipBlink)
            g_listBoxTipBlink->_finished = true;
        // Marking the blink finished, then flushing and updating, lets the kernel delete it, as
        // TheSharedBlinkDeletedByTheManagerIsForgotten shows; the pointer is cleared afterwards in
        // any case.
        kernel.FlushPending();
        kernel.Update(0.0f);
        g_listBoxTipBlink = nullptr;
    }

    // Rows 200 wide centred on x = 400; row 0 covers y 300 to 351, row 1
    // 248 to 299, row 2 196 to 247.
    std::unique_ptr<ListBox> Make(int count)
    {
        // The trailing empty <item/> is part of every element; ReadsItsElement shows that items
        // keeps only the named players.
        std::string items;
        for (int i = 0; i < count; ++i)
            items += "<item>Player" + std::to_string(i) + "</item>";
        XmlElement element("<ListBox name=\"Profiles\" width=\"200\"><position x=\"400\" y=\"300\"/><items>" + items +
                           "<item/></items><font normal=\"Plain\" active=\"Bright\"/>"
                           "<buttonScrollUp>Up</buttonScrollUp><buttonScrollDown>Down</buttonScrollDown></ListBox>");
        // CreateListBox returns a Widget pointer, so the result is cast and owned here; a test can
        // reset it to destroy the box mid-scroll.
        std::unique_ptr<ListBox> box(static_cast<ListBox*>(CreateListBox(element)));
        box->layerName = "Profiles";
        return box;
    }

    // Runs the controller passes of frames of dt seconds.
    static void RunFrames(int frames, float dt)
    {
        // FlushPending before each Update lets controllers queued since the last pass, such as a
        // scroll just started by a message, take part in that frame.
        for (int i = 0; i < frames; ++i) {
            kernel.FlushPending();
            kernel.Update(dt);
        }
        kernel.FlushPending();
    }

    // Declared first, so the fake services are built before the painter and the buttons and are
    // destroyed after them.
    FakeWidgetServices services;
    RecordingTextPainter painter;
    ScrollButton up{"Up"};
    ScrollButton down{"Down"};
};

TEST_F(ListBoxTest, ReadsItsElement)
{
    auto box = Make(2);
    EXPECT_EQ((std::vector<std::string>{"Player0", "Player1"}), box->items);
    EXPECT_EQ("Plain", box->normalFont);
    EXPECT_EQ("Bright", box->activeFont);
    EXPECT_EQ("Up", box->buttonScrollUp);
    EXPECT_EQ("Down", box->buttonScrollDown);
    EXPECT_EQ(200, box->size.x);
    // 52 is the height each row steps by: row 0 starts at y 300, row 1 at 248, row 2 at 196.
    EXPECT_EQ(52, box->step);
    EXPECT_EQ(3, box->numOfItems);
    // Creating a list box leaves the shared blink controller set.
    ASSERT_NE(nullptr, g_listBoxTipBlink);
}

TEST_F(ListBoxTest, TheSharedBlinkDeletedByTheManagerIsForgotten)
{
    auto list = Make(3);
    kernel.FlushPending();
    ASSERT_NE(nullptr, g_listBoxTipBlink);
    // As when a script removes it by name.
    g_listBoxTipBlink->_finished = true;
    kernel.Update(0.0f);
    EXPECT_EQ(nullptr, g_listBoxTipBlink);
}

TEST_F(ListBoxTest, ScrollingDownToTheEnd)
{
    auto box = Make(5);
    box->AcceptMessage(Message("ScrollDown"));
    EXPECT_TRUE(box->busy);
    box->AcceptMessage(Message("ScrollDown")); // within the 0.2 s: dropped
    // Four frames of 0.1 s finish the first scroll: firstItem goes from 0 to 1 and the offset
    // returns to 0.
    RunFrames(2, 0.1f);
    RunFrames(2, 0.1f);
    EXPECT_EQ(1, box->firstItem);
    EXPECT_FALSE(box->busy);
    EXPECT_EQ(0, box->scrollOffset);

    // With five items and three rows, the last window starts at item 2, so this second scroll is
    // the last one that moves.
    box->AcceptMessage(Message("ScrollDown"));
    RunFrames(4, 0.1f);
    EXPECT_EQ(2, box->firstItem);
    // At the end of the list, the last values sent are 0 to the Up button and 1 to the Down
    // button.
    EXPECT_EQ(0, up.actives.back());
    EXPECT_EQ(1, down.actives.back());

    // A scroll past the end is refused at once: busy stays false and firstItem stays 2.
    box->AcceptMessage(Message("ScrollDown"));
    EXPECT_FALSE(box->busy);
    RunFrames(4, 0.1f);
    EXPECT_EQ(2, box->firstItem);
}

TEST_F(ListBoxTest, ScrollKeepsTheSelectedItemWhileItStaysInTheWindow)
{
    struct Case {
        int firstItem;
        int selectedRow;
        const char* verb;
        int expectedFirst;
        int expectedSelected;
    };
    // Each case gives the start window, selected row, verb, expected window and expected row. The
    // selected item, firstItem + selectedRow, keeps its place while it stays in the three rows:
    // from 2/1, ScrollUp gives 1/2, still item 3. If the item would leave, the row index is kept
    // instead, so from 2/2 ScrollUp also ends at 1/2, now item 3 rather than 4. At either end (0/1
    // up, 2/0 down) nothing moves.
    const Case cases[] = {
        {2, 1, "ScrollUp", 1, 2},   {2, 2, "ScrollUp", 1, 2},   {0, 1, "ScrollDown", 1, 0},
        {0, 0, "ScrollDown", 1, 0}, {0, 1, "ScrollUp", 0, 1},   {2, 0, "ScrollDown", 2, 0},
    };
    for (const Case& c : cases) {
        auto box = Make(5);
        box->firstItem = c.firstItem;
        box->selectedRow = c.selectedRow;
        box->AcceptMessage(Message(c.verb));
        RunFrames(4, 0.1f);
        EXPECT_EQ(c.expectedFirst, box->firstItem) << c.verb << " from " << c.firstItem << "/" << c.selectedRow;
        EXPECT_EQ(c.expectedSelected, box->selectedRow) << c.verb << " from " << c.firstItem << "/" << c.selectedRow;
    }
}

TEST_F(ListBoxTest, TheFadeMovesTheRowsAndEndsAfterTwoTenths)
{
    auto box = Make(5);
    box->AcceptMessage(Message("ScrollDown"));
    RunFrames(1, 0.1f);
    EXPECT_EQ(1, box->scrollOffset); // at least one pixel from the start
    // After the second frame the offset is 26, half the 52-pixel step, and fadeAlpha is 127, about
    // half of 255.
    RunFrames(1, 0.1f);
    EXPECT_EQ(26, box->scrollOffset);
    EXPECT_EQ(127, box->fadeAlpha);
    // firstItem is set by hand so that a ScrollUp would be possible; the unchanged selectedRow
    // shows the message was dropped while busy.
    box->firstItem = 1;
    box->AcceptMessage(Message("ScrollUp")); // busy: dropped
    EXPECT_EQ(0, box->selectedRow);
}

TEST_F(ListBoxTest, SetMakesTheItemTheBottomRow)
{
    struct Case {
        const char* item;
        int first;
        int selected;
    };
    // One box takes all four messages in turn. Where the list allows, the named item becomes the
    // bottom of the three rows. Player4 (index 4) gives window 2, row 2, and Player3 gives window
    // 1, row 2. Player1 would need window -1, so the window is 0 and the row 1. An unknown name
    // leaves window and row as they were.
    const Case cases[] = {{"Player1", 0, 1}, {"Player4", 2, 2}, {"Player3", 1, 2}, {"Nobody", 1, 2}};
    auto box = Make(5);
    for (const Case& c : cases) {
        box->AcceptMessage(Message("Set", c.item));
        EXPECT_EQ(c.first, box->firstItem) << c.item;
        EXPECT_EQ(c.selected, box->selectedRow) << c.item;
    }
    // Each Set, the unknown name included, sends one Active value to the Up button.
    EXPECT_EQ(4u, up.actives.size());
    EXPECT_EQ("Player3", box->QueryState(Message("CurrentItem")).data);
}

TEST_F(ListBoxTest, DeleteSelectsTheFollowingOrTheNewLastItem)
{
    auto box = Make(5);
    // Player4 is the last item, so the new last item, Player3, becomes current; deleting Player1
    // next makes the item that followed it, Player2, current.
    box->AcceptMessage(Message("Delete", "Player4"));
    EXPECT_EQ("Player3", box->QueryState(Message("CurrentItem")).data);
    box->AcceptMessage(Message("Delete", "Player1"));
    EXPECT_EQ((std::vector<std::string>{"Player0", "Player2", "Player3"}), box->items);
    EXPECT_EQ("Player2", box->QueryState(Message("CurrentItem")).data);
    // An unknown name deletes nothing but still sends one more value to the Up button.
    const std::size_t sent = up.actives.size();
    box->AcceptMessage(Message("Delete", "Nobody"));
    EXPECT_EQ(3u, box->items.size());
    EXPECT_EQ(sent + 1, up.actives.size());
}

TEST_F(ListBoxTest, DoubleClickOnAnEmptyRowSelectsItAndPosts)
{
    auto box = Make(2);
    // y 200 falls in row 2 (196 to 247), the empty row after the two players.
    box->MouseDoubleClick(Point(400, 200));
    EXPECT_EQ(2, box->selectedRow);
    EXPECT_EQ((std::vector<std::string>{"Profiles/DoubleClick/0"}), TakePosted());
    const Message answer = box->QueryState(Message("CurrentItem"));
    EXPECT_EQ("Profiles", answer.publisher);
    EXPECT_EQ("", answer.data);

    box->MouseDoubleClick(Point(400, 100)); // below the rows
    EXPECT_TRUE(TakePosted().empty());
    // The rows are 200 wide around x 400, so x 300 is their left edge and is taken, while 299 is
    // outside.
    EXPECT_TRUE(box->MouseDown(Point(300, 320)));
    EXPECT_EQ(0, box->selectedRow);
    EXPECT_FALSE(box->MouseDown(Point(299, 320)));
}

TEST_F(ListBoxTest, AddAppendsAndUpdatesTheButtons)
{
    auto box = Make(3);
    // Four items now in three rows: the Up button gets 1 and the Down button 0, one message each.
    box->AcceptMessage(Message("Add", "Newcomer"));
    EXPECT_EQ("Newcomer", box->items.back());
    EXPECT_EQ((std::vector<int>{1}), up.actives);
    EXPECT_EQ((std::vector<int>{0}), down.actives);
}

TEST_F(ListBoxTest, TipPictureFollowsStageAndCycle)
{
    Sprite* pictures[8];
    for (int i = 0; i < 8; ++i)
        pictures[i] = services.AddPicture("#TipShtuka" + std::to_string(i), 64, 64);
    auto box = Make(1);
    struct Case {
        int cycle;
        int maxStage;
        int picture;
    };
    // Each case gives cycle, maxStage and the index of the expected picture. In cycle 1, maxStage
    // 3 gives picture 2, maxStage 1 and 0 give picture 0, and 12 gives the last, 7. Cycles 2 and 5
    // give 7 whatever the stage.
    const Case cases[] = {{1, 3, 2}, {1, 1, 0}, {2, 3, 7}, {5, 1, 7}, {1, 0, 0}, {1, 12, 7}};
    for (const Case& c : cases) {
        ProfileProgress player;
        player.cycle = c.cycle;
        player.maxStage = c.maxStage;
        EXPECT_EQ(pictures[c.picture], ListBox::TipPicture(player)) << c.cycle << "/" << c.maxStage;
    }
}

TEST_F(ListBoxTest, NoTipBeforeAHover)
{
    auto box = Make(2);
    // Before any MouseMove no row is hovered, so nothing is painted, not even a font selection.
    box->DrawStageTip(Rect(0, 0, 160, 137), Color());
    EXPECT_TRUE(painter.calls.empty());
}

TEST_F(ListBoxTest, TheTipLooksItsPlayerUpByNameWhenItDraws)
{
    StringTable table{{"Country3", "Egypt"}, {"Country1", "Phoenicia"}, {"Stage", "Stage"}, {"Cycle", "Cycle"}};
    g_stringTable = &table;
    std::map<std::string, ProfileProgress> profiles;
    std::vector<std::string> asked;
    // The lookup records every name it is asked for and returns a default ProfileProgress for
    // names it does not hold.
    SetProfileProgressLookup([&](const std::string& name) {
        asked.push_back(name);
        const auto found = profiles.find(name);
        return found == profiles.end() ? ProfileProgress() : found->second;
    });
    profiles["Player0"].maxStage = 3;
    profiles["Player0"].maxLevel = 4;
    auto box = Make(2);
    box->MouseMove(Point(400, 320));
    EXPECT_EQ(0, box->hoverRow);
    EXPECT_EQ(0, g_listBoxTipBlink->tipState);
    // The lines are drawn at x 680, the middle of the 160-wide rect at 600; maxStage 3 picks
    // "Country3", and the stage line shows maxLevel 4.
    box->DrawStageTip(Rect(600, 290, 160, 137), Color());
    EXPECT_EQ((std::vector<std::string>{"SelectFont text", "DrawString 680,315 Egypt - Stage 4 1 2 0",
                                        "DrawString 680,294 Cycle 1 1 2 0"}),
              painter.calls);

    // Deleting the profile (and adding another) leaves nothing dangling: the
    // tip shows what the lookup gives for that name now.
    profiles.erase("Player0");
    profiles["Other"].maxStage = 5;
    painter.calls.clear();
    // The second draw asks again for "Player0" and, finding nothing, shows a default profile's
    // "Country1" and stage 1 rather than the erased entry.
    box->DrawStageTip(Rect(600, 290, 160, 137), Color());
    ASSERT_EQ(3u, painter.calls.size());
    EXPECT_EQ("DrawString 680,315 Phoenicia - Stage 1 1 2 0", painter.calls[1]);
    EXPECT_EQ((std::vector<std::string>{"Player0", "Player0"}), asked);
    // The lookup and the string table are globals, so the test resets both before it ends.
    SetProfileProgressLookup(nullptr);
    g_stringTable = nullptr;
}

TEST_F(ListBoxTest, WithoutALookupTheTipShowsANewProfile)
{
    StringTable table{{"Country1", "Phoenicia"}, {"Stage", "Stage"}, {"Cycle", "Cycle"}};
    g_stringTable = &table;
    auto box = Make(2);
    box->MouseMove(Point(400, 320));
    // With no lookup set, the hovered player is drawn as a default profile: "Country1" and stage
    // 1.
    box->DrawStageTip(Rect(600, 290, 160, 137), Color());
    EXPECT_EQ((std::vector<std::string>{"SelectFont text", "DrawString 680,315 Phoenicia - Stage 1 1 2 0",
                                        "DrawString 680,294 Cycle 1 1 2 0"}),
              painter.calls);
    g_stringTable = nullptr;
}

TEST_F(ListBoxTest, TheTipsLinesAreInkFadedWithTheFrame)
{
    StringTable table{{"Country1", "Phoenicia"}, {"Stage", "Stage"}, {"Cycle", "Cycle"}};
    g_stringTable = &table;
    auto box = Make(2);
    box->MouseMove(Point(400, 320));
    // For each frame alpha, both text lines use kTooltipInk's colour with the frame colour's
    // alpha.
    for (const int alpha : {255, 96}) {
        painter.colours.clear();
        box->DrawStageTip(Rect(600, 290, 160, 137), Color(255, 255, 255, static_cast<std::uint8_t>(alpha)));
        const std::uint32_t ink = Color(kTooltipInk.r, kTooltipInk.g, kTooltipInk.b, static_cast<std::uint8_t>(alpha)).ToArgb();
        EXPECT_EQ((std::vector<std::uint32_t>{ink, ink}), painter.colours) << alpha;
    }
    g_stringTable = nullptr;
}

TEST_F(ListBoxTest, HoverOffTheRowsHidesTheTip)
{
    auto box = Make(2);
    // y 260 lies in row 1 (248 to 299); a new hover sets tipState to 0, the state from which the
    // blink fades in.
    box->MouseMove(Point(400, 260));
    EXPECT_EQ(1, box->hoverRow);
    EXPECT_EQ(0, g_listBoxTipBlink->tipState);
    // Off the rows, hoverRow is -1 and tipState -1.
    box->MouseMove(Point(100, 100));
    EXPECT_EQ(-1, box->hoverRow);
    EXPECT_EQ(-1, g_listBoxTipBlink->tipState);
    box->MouseMove(Point(400, 200)); // an empty row: no new tip player
    EXPECT_EQ(2, box->hoverRow);
    // The empty row leaves the last player's name, Player1, as the tip's player.
    EXPECT_EQ("Player1", g_listBoxTipBlink->tipPlayerName);
}

TEST_F(ListBoxTest, DeletingTheListBoxDuringAScrollEndsTheFade)
{
    auto box = Make(5);
    box->AcceptMessage(Message("ScrollDown"));
    RunFrames(1, 0.05f);
    // The box is destroyed while its scroll controller still runs; the later frames must not reach
    // it.
    box.reset();
    RunFrames(4, 0.1f); // would touch the deleted list box otherwise
    SUCCEED();
}

TEST_F(ListBoxTest, DrawShowsTheWindowWithTheSelectedRowTwice)
{
    auto box = Make(5);
    // The window starts at item 1 with row 1 selected, so Player2 is selected and is drawn twice
    // after the active font is chosen.
    box->firstItem = 1;
    box->selectedRow = 1;
    box->Draw();
    EXPECT_EQ((std::vector<std::string>{
                  "SelectFont Plain", "DrawString 400,300 Player1 1 2 0",
                  "SelectFont Plain", "SelectFont Bright", "DrawString 400,248 Player2 1 2 0",
                  "DrawString 400,248 Player2 1 2 0",
                  "SelectFont Plain", "DrawString 400,196 Player3 1 2 0"}),
              painter.calls);
}

TEST_F(ListBoxTest, ScrollingTowardTheStartDrawsTheEnteringRowAbove)
{
    auto box = Make(5);
    box->firstItem = 2;
    box->selectedRow = 2;
    box->AcceptMessage(Message("ScrollUp"));
    RunFrames(2, 0.1f); // half-way: the rows have moved 26 pixels down
    ASSERT_EQ(-26, box->scrollOffset);
    box->Draw();
    std::vector<std::string> rows;
    for (const std::string& call : painter.calls)
        if (call.rfind("DrawString", 0) == 0)
            rows.push_back(call);
    // Each row sits 26 pixels above its resting place. The entering row, Player1, is at 326, above
    // row 0. Player4, item 2 + 2 and the selected one, is drawn twice.
    EXPECT_EQ((std::vector<std::string>{"DrawString 400,326 Player1 1 2 0", "DrawString 400,274 Player2 1 2 0",
                                        "DrawString 400,222 Player3 1 2 0", "DrawString 400,170 Player4 1 2 0",
                                        "DrawString 400,170 Player4 1 2 0"}),
              rows);
}

TEST_F(ListBoxTest, TheHoveredRowShowsItsTipBesideItUnlessScrolling)
{
    StringTable table{{"Country1", "Phoenicia"}, {"Stage", "Stage"}, {"Cycle", "Cycle"}};
    g_stringTable = &table;
    auto box = Make(5);
    box->MouseMove(Point(400, 250)); // row 1, at y 248
    box->Draw();
    const auto has = [this](const std::string& call) {
        return std::find(painter.calls.begin(), painter.calls.end(), call) != painter.calls.end();
    };
    EXPECT_TRUE(has("DrawString 680,243 Phoenicia - Stage 1 1 2 0"));
    EXPECT_TRUE(has("DrawString 680,222 Cycle 1 1 2 0"));

    painter.calls.clear();
    // ScrollDown makes the box busy at once, and the following Draw shows no tip.
    box->AcceptMessage(Message("ScrollDown"));
    box->Draw();
    EXPECT_FALSE(has("DrawString 680,222 Cycle 1 1 2 0"));
    g_stringTable = nullptr;
}

TEST(ListBoxTipBlink, TipFadesInOverHalfASecond)
{
    FakeWidgetServices services;
    // The blink is updated directly here, outside the kernel.
    ListBoxTipBlink blink;
    blink.tipState = 0;
    // 0.25 s of the half-second fade-in gives alpha 127; another 0.3 s passes the end, so the
    // state moves to 1 with alpha held at 255.
    blink.Update(0.25f);
    EXPECT_EQ(127, blink.tipAlpha);
    blink.Update(0.3f);
    EXPECT_EQ(1, blink.tipState);
    EXPECT_EQ(255, blink.tipAlpha);
    EXPECT_FALSE(blink.IsFinished());
}

} // namespace
