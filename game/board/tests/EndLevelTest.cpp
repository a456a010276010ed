// The end of a level on a board: the time bonus counted into the score, the
// lives won and lost on the way, the difficulty counters, the pages that
// follow, and the board's big texts, the broken and the added life.

#include "PlayFixture.h"

#include "engine/platform/InputState.h"
#include "game/board/EndLevelManager.h"
#include "game/board/effects/DecLives.h"
#include "game/board/effects/FieldAppearance.h"
#include "game/board/effects/LetterText.h"
#include "game/board/effects/LifeBonus.h"
#include "game/board/effects/ScoreLevitation.h"
#include "gui/GUIManager.h"
#include "gui/Layer.h"
#include "gui/ScreenImpl.h"

#include <tinyxml.h>

namespace {

// A page widget that keeps the messages it gets.
class PageWidget : public Widget {
public:
    explicit PageWidget(const std::string& widgetName) : Widget(widgetName) {}
    // Records each message as its publisher and data joined by a space, so a message with empty
    // data reads as "Start " with a trailing space.
    void AcceptMessage(const Message& message) override { received.push_back(message.publisher + " " + message.data); }
    std::vector<std::string> received;
};

// Every test starts from the same profile: 3 lives, stage 2, level 4, 100 seconds to the level and
// 40 used. That leaves 60 seconds, worth a 300-point time bonus at five points each, unless a test
// changes it.
class EndLevelTest : public PlayTest {
protected:
    EndLevelTest()
    {
        // The input is cleared so that a press left over from an earlier test cannot skip the
        // count-up in this one.
        g_input = InputState();
        Player& player = ActivePlayer();
        player.lives = 3;
        player.stage = player.maxStage = 2;
        player.level = player.maxLevel = 4;
        player.timeToLevel = 100.0f;
        player.levelTime = 40.0f;
    }
    ~EndLevelTest() override
    {
        // The teardown clears the input, the screen's layer stack and the page layers that
        // MakePages put into the GUI, so the next test or loop case finds none of them.
        g_input = InputState();
        Screen.ClearLayers();
        for (const std::string& name : _pages)
            GUI.layers.erase(name);
    }

    // A board at the end of its level: the profile's level, its score, the
    // profile's lives on the panel.
    GameField& EndingBoard(int score)
    {
        // The board is live with a small two-row grid, so the end-of-level sweep has squares to
        // remove.
        GameField& board = MakeLiveBoard({{0, 1, 2}, {1, 2, 0}});
        const Player& player = ActivePlayer();
        // Making the level-start maximum equal to the current stage and level puts the board at
        // the frontier. The difficulty test moves _levelStartMaxLevel one past the level to put it
        // behind instead.
        board._stage = board._levelStartMaxStage = player.stage;
        board._level = board._levelStartMaxLevel = player.level;
        // Score and shown score start equal, so any later change in _score comes from the count-up
        // alone.
        board._score = board._shownScore = score;
        // The panel starts at the profile's lives, so each added or broken life can be checked
        // against both.
        board._shownLives = player.lives;
        // The bar begins where the profile's used time stands; at the end of the count it reaches
        // timeToLevel.
        board._elapsed = player.levelTime;
        // With 1000 points per life, the usual count from 500 to 800 crosses no multiple and so
        // adds no life.
        board._pointsPerLife = 1000;
        board._levelCompleteText = "Done";
        board._youLoseLifeText = "Lost";
        return board;
    }

    // The layers of the pages, each with its widgets.
    void MakePages()
    {
        // Each page is a layer of the same name, and its widgets carry the names the manager
        // addresses. "Statistics" and "LoseLife" each have a second widget that receives the
        // manager's messages.
        const std::map<std::string, std::vector<std::string>> pages = {
            {"Fade", {"Fade"}},
            {"Fade_2", {"Fade_2"}},
            {"Statistics", {"Statistics", "GameStatistics"}},
            {"LoseLife", {"LoseLife", "LivesLeft"}},
            {"GameOver", {"GameOver"}}};
        for (const auto& page : pages) {
            TiXmlElement element("Layer");
            element.SetAttribute("name", page.first.c_str());
            // The layer takes its name from the "name" attribute of a temporary XML element.
            auto layer = std::make_unique<Layer>(&element);
            for (const std::string& widget : page.second)
                layer->AddWidget(new PageWidget(widget));
            GUI.layers[page.first] = std::move(layer);
            // The names are kept so that the teardown can erase these layers from the GUI.
            _pages.push_back(page.first);
        }
        // Building the layers must not leave anything on the screen, so each test starts with an
        // empty stack.
        Screen.ClearLayers();
    }
    static PageWidget* Page(const std::string& layer, const std::string& widget)
    {
        return dynamic_cast<PageWidget*>(GUI.getLayer(layer)->getWidget(widget));
    }
    // Returns the names of the stacked layers, with an empty name for a null entry, followed by
    // the top layer's name as the last element. An empty last element therefore means no page is
    // up.
    static std::vector<std::string> LayerStack()
    {
        std::vector<std::string> names;
        for (const Layer* layer : Screen.GetStack())
            names.push_back(layer ? layer->name : "");
        names.push_back(Screen.GetTopLayerName());
        return names;
    }

    // Frames until the board's manager has gone; the seconds it ran.
    static float RunToEnd(const GameField& board, float limit = 20.0f)
    {
        float t = 0.0f;
        // The limit stops the loop if the manager never ends. The returned time is a multiple of
        // kFrameStep, so checks on it allow about a tenth of a second.
        while (!Controllers(board, "EndLevelManager").empty() && t < limit) {
            Frames(kFrameStep);
            t += kFrameStep;
        }
        return t;
    }

    std::vector<std::string> _pages;
    SampleRecorder _samples;
};

// ------------------------------------------------------------- time bonus

TEST_F(EndLevelTest, TheSecondsLeftAreCountedIntoTheScoreFivePointsEach)
{
    GameField& board = EndingBoard(500);
    board.StartEndLevelManager(0);
    EXPECT_TRUE(board._endLevelRunning);
    EXPECT_FALSE(board._canAcceptMouse);
    // 60 seconds left at five points each gives a 300-point bonus, worked out as soon as the
    // manager starts.
    EXPECT_EQ(ActivePlayer().timeBonus, 300);
    Frames(kFrameStep);
    // The profile's score holds 500 + 300 after one frame, while the board's own score is still
    // counting up.
    EXPECT_EQ(ActivePlayer().score, 800) << "the profile has the final score at once";
    Frames(2.0f);
    EXPECT_GT(board._score, 500);
    EXPECT_LT(board._score, 800);
    EXPECT_TRUE(board._isBlocked);
    const float ran = RunToEnd(board);
    // The count-up plus the pause before the statistics takes 5.5 seconds in all, however it is
    // split across the two waits.
    EXPECT_NEAR(2.0f + ran, 5.5f, 0.1f);
    EXPECT_EQ(board._score, 800);
    // The bar ends full at timeToLevel, 100 seconds, no matter how much time was left.
    EXPECT_FLOAT_EQ(board._elapsed, 100.0f);
    EXPECT_TRUE(board._canAcceptMouse);
    // By the end the sweep has cleared the squares from the board.
    EXPECT_TRUE(board._squares.empty());
}

TEST_F(EndLevelTest, TheHiScoreTableHoldsTheScoreWithItsTimeBonus)
{
    // A newly added player becomes the active profile, so the fixture's times are set again on it.
    ASSERT_TRUE(gameInfo.AddNewPlayer("Ann"));
    Player& player = ActivePlayer();
    player.timeToLevel = 100.0f;
    player.levelTime = 40.0f;
    GameField& board = EndingBoard(500);
    board.StartEndLevelManager(0);
    Frames(kFrameStep);
    int entered = -1;
    // The hi-score entry is found by the player's uid and already includes the bonus one frame
    // after the start.
    for (const HiScoresElem& entry : gameInfo.GetHiScores())
        if (entry.uid == player.uid)
            entered = entry.score;
    EXPECT_EQ(entered, 800);
    RunToEnd(board);
}

TEST_F(EndLevelTest, WithNoTimeLeftTheBarFillsAndTheScoreStays)
{
    struct Case {
        float timeToLevel;
        float levelTime;
    };
    // Out of time; and a level without any time, which divides nothing.
    for (const Case& c : {Case{100.0f, 100.0f}, Case{100.0f, 130.0f}, Case{0.0f, 0.0f}}) {
        // The three cases are: exactly out of time, 30 seconds past the limit, and a level of zero
        // length. Each must give a zero bonus and no division by zero.
        SCOPED_TRACE(c.timeToLevel);
        ActivePlayer().timeToLevel = c.timeToLevel;
        ActivePlayer().levelTime = c.levelTime;
        GameField& board = EndingBoard(500);
        board.StartEndLevelManager(0);
        EXPECT_EQ(ActivePlayer().timeBonus, 0);
        auto* manager = Controllers<EndLevelManager>(board, "EndLevelManager").front();
        // With no bonus, the manager's final score equals the board's score.
        EXPECT_EQ(manager->_finalScore, 500);
        const float ran = RunToEnd(board);
        EXPECT_NEAR(ran, 5.5f, 0.1f) << "the statistics follow after 5.5 seconds";
        EXPECT_EQ(board._score, 500);
        EXPECT_EQ(ActivePlayer().score, 500);
    }
}

TEST_F(EndLevelTest, TheCountRunToItsEndShowsTheProfilesScoreToThePoint)
{
    // Times left whose bonus per second a float product may round down.
    for (int k = 0; k < 40; ++k) {
        // levelTime runs from 0.5 up to 0.5 + 7.37 × 39 = 287.93, always under 295, so every case
        // has some bonus to count.
        const float levelTime = 0.5f + 7.37f * static_cast<float>(k);
        SCOPED_TRACE(levelTime);
        ActivePlayer().timeToLevel = 295.0f;
        ActivePlayer().levelTime = levelTime;
        GameField& board = EndingBoard(1357);
        board.StartEndLevelManager(0);
        RunToEnd(board);
        EXPECT_GT(ActivePlayer().timeBonus, 0);
        // However the per-frame steps round, the count must land exactly on the profile's score.
        EXPECT_EQ(board._score, ActivePlayer().score);
    }
}

TEST_F(EndLevelTest, APressSkipsTheCountUpExceptInTheTopRightCorner)
{
    struct Case {
        int x;
        int y;
        bool right;
        bool skips;
    };
    // A left press skips unless it falls where x is 712 or more and y is 33 or less. The cases at
    // 711,10 and 712,34 sit just outside that corner, and 712,33 and 799,0 just inside it. A right
    // press skips at 100,500 but not at 790,20.
    for (const Case& c : {Case{400, 300, false, true}, Case{711, 10, false, true}, Case{712, 34, false, true},
                          Case{100, 500, true, true}, Case{712, 33, false, false}, Case{799, 0, false, false},
                          Case{790, 20, true, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        GameField& board = EndingBoard(500);
        board.StartEndLevelManager(0);
        // Half a second into the count, so there is still something left to skip.
        Frames(0.5f);
        g_input.x = c.x;
        g_input.y = c.y;
        (c.right ? g_input.rightButton : g_input.buttonDown) = true;
        Frames(kFrameStep);
        g_input = InputState();
        if (c.skips) {
            EXPECT_EQ(board._score, 800) << "the score jumps to the final score";
            // After a skip the manager is gone within a frame or two.
            EXPECT_LT(RunToEnd(board), 0.1f);
        } else {
            EXPECT_LT(board._score, 800);
            // An ignored press leaves the normal course: 0.5 seconds already run plus about 5.0
            // more makes the usual 5.5.
            EXPECT_NEAR(RunToEnd(board), 5.0f, 0.1f);
        }
        EXPECT_EQ(board._score, 800);
    }
}

TEST_F(EndLevelTest, EachCrossedMultipleOfThePointsPerLifeAddsOneLifeAndNoneComesPastTheFinalScore)
{
    // 60 seconds left: 300 points from 1950 to 2250 cross 2000 once; the
    // bar fills on past the bonus, and the score stops at 2250 short of 3000.
    ActivePlayer().lives = 2;
    // Here the bonus is 300 from 1950, so the final score is 2250.
    GameField& board = EndingBoard(1950);
    // With 100 points per life, the count passes 2000, 2100 and 2200, three multiples.
    board._pointsPerLife = 100;
    board.StartEndLevelManager(0);
    int most = 0;
    for (float t = 0.0f; t < 10.0f && !Controllers(board, "EndLevelManager").empty(); t += kFrameStep) {
        Frames(kFrameStep);
        most = std::max(most, board._score);
        // No more than three life effects are ever alive at once, one for each crossed multiple.
        EXPECT_LE(static_cast<int>(Controllers(board, "AddLife").size()), 3);
    }
    EXPECT_EQ(most, 2250);
    EXPECT_EQ(board._score, 2250);
    EXPECT_EQ(ActivePlayer().lives, 5) << "2000, 2100 and 2200 crossed";
    EXPECT_EQ(board._shownLives, 5);
}

// ------------------------------------------------------------- difficulty

TEST_F(EndLevelTest, TheShareOfTimeLeftTagsTheLevel)
{
    struct Case {
        float timeLeft;
        const char* tag;
    };
    for (const Case& c : {Case{60.0f, " [EASY]"}, Case{90.0f, " [EASY]"}, Case{59.0f, " [NORMAL]"},
                          Case{21.0f, " [NORMAL]"}, Case{20.0f, " [HARD]"}, Case{0.0f, " [HARD]"}}) {
        // With 100 seconds per level the ratio is the time left divided by 100. The cases put the
        // bounds there: 60 and 90 are easy, 59 and 21 normal, 20 and 0 hard.
        EXPECT_EQ(EndLevelManager::DifficultyTag(EndLevelManager::TimeLeftRatio(100.0f, 100.0f - c.timeLeft)), c.tag)
            << c.timeLeft;
    }
    // A zero-length level gives a ratio of 0 rather than dividing by zero.
    EXPECT_EQ(EndLevelManager::TimeLeftRatio(0.0f, 0.0f), 0.0f) << "a level without time divides nothing";
}

TEST_F(EndLevelTest, TheDifficultyCountersMoveOnlyAtTheFrontierFromTheSecondCountry)
{
    struct Case {
        int stage;
        bool frontier;
        float levelTime;
        int factor;
    };
    // Only at stage 2 and at the frontier does the factor move: +1 with 60 seconds left (easy), -1
    // with 20 left (hard), and no change with 50 left (normal). Stage 1, and a board behind the
    // frontier, leave it at 0 whatever the time.
    for (const Case& c : {Case{2, true, 40.0f, 1}, Case{2, true, 80.0f, -1}, Case{2, true, 50.0f, 0},
                          Case{1, true, 40.0f, 0}, Case{1, true, 80.0f, 0}, Case{3, false, 40.0f, 0},
                          Case{3, false, 80.0f, 0}}) {
        SCOPED_TRACE(std::to_string(c.stage) + (c.frontier ? " frontier " : " behind ") + std::to_string(c.levelTime));
        Player& player = ActivePlayer();
        player.completeLevelFactor = 0;
        player.stage = player.maxStage = c.stage;
        player.levelTime = c.levelTime;
        GameField& board = EndingBoard(0);
        if (!c.frontier)
            board._levelStartMaxLevel = board._level + 1;
        board.StartEndLevelManager(0);
        EXPECT_EQ(player.completeLevelFactor, c.factor);
        RunToEnd(board);
    }
}

// --------------------------------------------------------------- the pages

TEST_F(EndLevelTest, ACompleteLevelPutsUpTheStatisticsPage)
{
    MakePages();
    GameField& board = EndingBoard(500);
    board.StartEndLevelManager(0);
    // Each of the four letters of the complete text is its own LetterText.
    EXPECT_EQ(Controllers<LetterText>(board, "LetterText").size(), 4u) << "one letter of \"Done\" each";
    Frames(1.0f);
    // After a second with no press, no page is up yet.
    EXPECT_TRUE(LayerStack().back().empty()) << "nothing yet";
    g_input.buttonDown = true;
    Frames(kFrameStep);
    g_input = InputState();
    // A press skips the count and puts up the veil and the statistics page.
    EXPECT_EQ(LayerStack(), (std::vector<std::string>{"Fade", "Statistics"}));
    // The statistics widget is told "Start" with empty data.
    EXPECT_EQ(Page("Statistics", "GameStatistics")->received, std::vector<std::string>{"Start "});
    EXPECT_EQ(Page("Statistics", "Statistics")->position, Point(320, 60));
    EXPECT_TRUE(Controllers(board, "LetterText").empty()) << "the letters go with the count-up";
    Frames(1.0f);
    // After a second the veil reaches half alpha, 128, and the page is fully opaque.
    EXPECT_EQ(Page("Fade", "Fade")->color.a, 128);
    EXPECT_EQ(Page("Statistics", "Statistics")->color.a, 255);
}

TEST_F(EndLevelTest, ALostLevelTakesALifeAndShowsHowManyAreLeft)
{
    struct Case {
        int lives;
        const char* text;
        const char* page;
    };
    // With 3 lives, 2 are left after the loss, so the text is the plural one. With 2, one is left,
    // and with 1 the game is over: that case also sets the one-life text but ends on the GameOver
    // page.
    for (const Case& c : {Case{3, "SetText LivesLeft", "LoseLife"}, Case{2, "SetText OneLifeLeft", "LoseLife"},
                          Case{1, "SetText OneLifeLeft", "GameOver"}}) {
        SCOPED_TRACE(c.lives);
        MakePages();
        gameInfo.GameOverFlag() = false;
        Player& player = ActivePlayer();
        player.lives = c.lives;
        player.levelTime = 100.0f;
        player.levelNotComp = true;
        // The attempt's sun energy is set only so the test can see it reset to zero.
        player.sunEnergy = 0.5f;
        player.bonusCount[1] = 7;
        GameField& board = EndingBoard(500);
        board._levelStartBonusCounts[1] = 2;
        board.StartEndLevelManager(1);
        EXPECT_EQ(Page("LoseLife", "LivesLeft")->received, std::vector<std::string>{c.text});
        // With three lives or fewer, the profile loses the life at the start rather than when the
        // icon breaks.
        EXPECT_EQ(player.lives, c.lives - 1) << "a panel of icons loses one at once";
        EXPECT_EQ(gameInfo.IsGameOver(), c.lives == 1);
        EXPECT_FALSE(player.levelNotComp);
        EXPECT_EQ(player.sunEnergy, 0.0f);
        EXPECT_EQ(Controllers(board, "DecLives").size(), 1u);
        const float ran = RunToEnd(board);
        // The count-up takes 5.5 seconds, then the lost-life wait adds 3.5, for about 9 in all.
        EXPECT_NEAR(ran, 5.5f + 3.5f, 0.1f) << "the count-up, then the wait";
        EXPECT_EQ(LayerStack(), (std::vector<std::string>{"Fade_2", c.page}));
        // The bonus count goes back from 7 to the value it had when the level started, 2.
        EXPECT_EQ(player.bonusCount[1], 2) << "the bonuses of the attempt go back";
        EXPECT_EQ(board._shownLives, c.lives - 1);
        Frames(1.0f);
        // The lost-life veil fades to alpha 150, darker than the statistics veil at 128.
        EXPECT_EQ(Page("Fade_2", "Fade_2")->color.a, 150);
        EXPECT_EQ(Page(c.page, c.page)->color.a, 255);
        // The effects left over are drained before the next case builds a new board.
        Drain();
    }
    // The log is checked once after all cases, so each line may come from any of them.
    EXPECT_NE(LogText().find("Lose last life"), std::string::npos);
    EXPECT_NE(LogText().find("Lifes: 2"), std::string::npos);
}

TEST_F(EndLevelTest, TheVanishedBoardStaysEmptyUntilTheEndPageWonOrLost)
{
    // The board sweeps away in about 2.6 seconds; from then on until the
    // manager ends (the statistics or lost-life page) it shows no squares,
    // though they are still listed. The next level's appearance shows the
    // board again.
    for (const int lost : {0, 1}) {
        SCOPED_TRACE(lost);
        MakePages();
        ActivePlayer().lives = 3;
        GameField& board = EndingBoard(500);
        board.StartEndLevelManager(lost);
        Frames(kFrameStep);
        EXPECT_TRUE(board._isVanishing);
        // A wait of 1/0.38 ≈ 2.63 seconds plus a margin of 0.1 lets the sweep finish.
        Frames(1.0f / 0.38f + 0.1f);
        ASSERT_TRUE(Controllers(board, "FieldAppearance").empty()) << "the sweep is over";
        EXPECT_FALSE(Controllers(board, "EndLevelManager").empty()) << "the page is not up yet";
        // The squares are still in the list while the board shows none; the manager clears them
        // only when it ends.
        EXPECT_FALSE(board._squares.empty());
        EXPECT_TRUE(board._hasVanished);
        RunToEnd(board);
        EXPECT_TRUE(board._squares.empty());
        // A new FieldAppearance on its own clears the vanished state.
        board.AddController(new FieldAppearance(0.5f, FieldAppearance::kFromCentre, &board));
        EXPECT_FALSE(board._hasVanished);
        Drain();
    }
}

TEST_F(EndLevelTest, ALostAttemptGivesBackItsBonusSquaresButKeepsTheLifeBonusesTaken)
{
    Player& player = ActivePlayer();
    player.levelTime = 100.0f;
    // Seven stages of fifteen levels give the stored level info a slot at stage 2, level 4.
    player.levelInfos.assign(7, std::vector<LevelInfo>(15));
    GameField& board = EndingBoard(0);
    board._levelInfo = LevelInfo();
    board._levelInfo.takedBonus[0] = 1;
    LevelInfo during;
    during.takedBonus[0] = 3;
    during.takedBonus[4] = 2;
    // The info stored during the attempt raises slot 0 from 1 to 3 and sets slot 4 to 2.
    board.StoreCurrentLevelInfo(during);
    board.StartEndLevelManager(1);
    RunToEnd(board);
    const LevelInfo after = board.CurrentLevelInfo();
    // Slot 0 goes back to the level-start value of 1, while slot 4 keeps the 2 from the attempt.
    EXPECT_EQ(after.takedBonus[0], 1);
    EXPECT_EQ(after.takedBonus[4], 2);
}

TEST_F(EndLevelTest, AManagerStoppedByTheResetWritesTheProfileButLeavesTheScreenAlone)
{
    MakePages();
    Player& player = ActivePlayer();
    player.levelTime = 100.0f;
    player.bonusCount[0] = 9;
    GameField& board = EndingBoard(0);
    board._levelStartBonusCounts[0] = 4;
    board.StartEndLevelManager(1);
    Frames(1.0f);
    // A reset one second in stops the manager before its count or its page is done.
    board.Reset();
    Frames(kFrameStep);
    EXPECT_TRUE(Controllers(board, "EndLevelManager").empty());
    // Even when stopped, the manager restores the bonus count from 9 to the level-start 4.
    EXPECT_EQ(player.bonusCount[0], 4);
    // The life was taken at the start because the profile had three lives.
    EXPECT_EQ(player.lives, 2);
    EXPECT_EQ(LayerStack(), std::vector<std::string>{""}) << "no page pushed";
    // The veil keeps the default alpha of a Color, so no fade began.
    EXPECT_EQ(Page("Fade_2", "Fade_2")->color.a, Color().a) << "no veil faded";
}

TEST_F(EndLevelTest, MissingPagesAreLoggedAndSkipped)
{
    // No pages are built here, so every page the manager asks for is missing.
    GameField& board = EndingBoard(500);
    board.StartEndLevelManager(0);
    g_input.buttonDown = true;
    Frames(kFrameStep);
    g_input = InputState();
    RunToEnd(board);
    // Each missing layer writes an error line, and the run still ends with nothing on the screen.
    EXPECT_GT(ErrorLines(), 0);
    EXPECT_NE(LogText().find("No layer"), std::string::npos);
    EXPECT_TRUE(LayerStack().back().empty());
}

// ----------------------------------------------------------------- texts

TEST_F(EndLevelTest, ALetterTextPlaysItsSoundOnceWhenItBeginsToShowAndTellsTheBoardAtItsEnd)
{
    GameField& board = EndingBoard(0);
    board._isActive = true;
    // Mode 3, a start of -0.5, and 0.8 as the next argument.
    auto* text = new LetterText(Point(537, 300), "Go", LetterText::Picture(), -0.5f, 0.8f, &board, 3);
    text->SetSound("Go");
    text->SetMessage("SetActive");
    board.AddController(text);
    // Built with -0.5, the text begins with a _time of -0.4.
    EXPECT_FLOAT_EQ(text->_time, -0.4f);
    Frames(0.45f);
    // The sound is still pending 0.45 seconds in, and it has played by 0.55.
    EXPECT_TRUE(text->_soundPending) << "still waiting";
    EXPECT_EQ(_samples.Count("Go"), 0);
    Frames(0.1f);
    EXPECT_FALSE(text->_soundPending);
    EXPECT_EQ(_samples.Count("Go"), 1);
    EXPECT_TRUE(board._isActive);
    Frames(2.0f);
    EXPECT_TRUE(Controllers(board, "LetterText").empty());
    EXPECT_EQ(_samples.Count("Go"), 1) << "once";
    // A "SetActive" sent with no parameter turns the board inactive when the text ends.
    EXPECT_FALSE(board._isActive) << "its \"SetActive\" came without a parameter";
}

TEST_F(EndLevelTest, ALetterTextInTheLastingModeStaysUntilStoppedAndThenTellsNothing)
{
    GameField& board = EndingBoard(0);
    board._isActive = true;
    // Mode 7 lasts until it is stopped; mode 1, used for the passing text, ends by itself within
    // the three seconds.
    auto* lasting = new LetterText(Point(537, 300), "Wait", LetterText::Picture(), 0.0f, 1.0f, &board, 7);
    lasting->SetMessage("SetActive");
    auto* passing = new LetterText(Point(537, 300), "Pass", LetterText::Picture(), 0.0f, 1.0f, &board, 1);
    board.AddController(lasting);
    board.AddController(passing);
    Frames(3.0f);
    // After three seconds only the lasting text is left.
    EXPECT_EQ(Controllers<LetterText>(board, "LetterText"), std::vector<LetterText*>{lasting});
    board.StopController("LetterText");
    Frames(kFrameStep);
    EXPECT_TRUE(Controllers(board, "LetterText").empty());
    // Stopping a text ends it without sending its message.
    EXPECT_TRUE(board._isActive) << "no \"SetActive\" sent";
}

TEST_F(EndLevelTest, TheModesFillTheirCurvesAndAnUnknownModeShowsNothing)
{
    GameField& board = EndingBoard(0);
    struct Case {
        int mode;
        float scaleAtStart;
        int alphaAtMiddle;
        float offsetYAtEnd;
    };
    // Per mode: 1 starts at scale 0; 5 starts at 2.7; 8 ends with an offset of 8; 0 and 9 show
    // alpha 0 even at the middle.
    for (const Case& c : {Case{1, 0.0f, 255, 0.0f}, Case{5, 2.7f, 255, 0.0f}, Case{8, 0.0f, 255, 8.0f},
                          Case{0, 0.0f, 0, 0.0f}, Case{9, 0.0f, 0, 0.0f}}) {
        SCOPED_TRACE(c.mode);
        LetterText text(Point(0, 0), "A", LetterText::Picture(), 0.0f, 1.0f, &board, c.mode);
        // The curves are read straight from the text, without adding it to a board.
        EXPECT_FLOAT_EQ(text.ScaleAt(0.0f), c.scaleAtStart);
        EXPECT_EQ(text.AlphaAt(0.5f), c.alphaAtMiddle);
        EXPECT_FLOAT_EQ(text._offsetY.getGlobalFrame(1.0f), c.offsetYAtEnd);
    }
}

TEST_F(EndLevelTest, TheLevelCompleteLettersStandSideBySideAndComeOneAfterAnother)
{
    GameField& board = EndingBoard(0);
    board._levelCompleteText = "ABC";
    board.StartEndLevelManager(0);
    const std::vector<LetterText*> letters = Controllers<LetterText>(board, "LetterText");
    ASSERT_EQ(letters.size(), 3u);
    for (std::size_t k = 0; k < letters.size(); ++k) {
        EXPECT_EQ(letters[k]->_text, std::string(1, static_cast<char>('A' + k)));
        // Letter k starts at -0.08 × k × 0.2 seconds, so for "ABC" the starts are 0, -0.016 and
        // -0.032.
        EXPECT_FLOAT_EQ(letters[k]->_time, -0.08f * static_cast<float>(k) * 0.2f);
        EXPECT_EQ(letters[k]->_message, "LevelComplete");
        EXPECT_EQ(letters[k]->_mode, 5);
    }
    // The letters are laid out from left to right in the order of the text.
    EXPECT_LT(letters[0]->_textPoint.x, letters[2]->_textPoint.x);
}

// ------------------------------------------------------------ the lives

TEST_F(EndLevelTest, ABrokenLifeIconIsTakenAtOnceUpToThreeLivesElseWhenItBreaks)
{
    struct Case {
        int lives;
        bool atOnce;
        float iconX;
    };
    // With 3 lives the icon stands at x 61, with 1 at x 31. With 4 or 6 it is at 31, and the life
    // is taken only when the icon breaks.
    for (const Case& c : {Case{3, true, 61.0f}, Case{1, true, 31.0f}, Case{4, false, 31.0f}, Case{6, false, 31.0f}}) {
        SCOPED_TRACE(c.lives);
        ActivePlayer().lives = c.lives;
        GameField& board = EndingBoard(0);
        board.StartDecLives();
        const std::vector<DecLives*> effects = Controllers<DecLives>(board, "DecLives");
        ASSERT_EQ(effects.size(), 1u);
        DecLives* broken = effects.front();
        EXPECT_FLOAT_EQ(broken->_iconX, c.iconX);
        EXPECT_EQ(ActivePlayer().lives, c.atOnce ? c.lives - 1 : c.lives);
        // Before 2.9 seconds the icon trembles in place, around y 240.
        Frames(2.9f);
        EXPECT_EQ(ActivePlayer().lives, c.atOnce ? c.lives - 1 : c.lives);
        EXPECT_NEAR(broken->_halves[0].y, 240.0f, 1.0f) << "it trembles in place";
        // By 3.1 seconds it has broken, and the life is gone from the profile and the panel in
        // every case.
        Frames(0.2f);
        EXPECT_EQ(ActivePlayer().lives, c.lives - 1);
        EXPECT_EQ(board._shownLives, c.lives - 1);
        float t = 0.0f;
        // The halves have to fall out of view within 20 seconds, and no second life may be taken
        // on the way.
        while (!Controllers(board, "DecLives").empty() && t < 20.0f) {
            Frames(kFrameStep);
            t += kFrameStep;
        }
        EXPECT_LT(t, 20.0f) << "the halves fall off the screen";
        EXPECT_EQ(ActivePlayer().lives, c.lives - 1) << "one life only";
    }
}

TEST_F(EndLevelTest, ABrokenLifeStoppedEarlyStillTakesTheLife)
{
    ActivePlayer().lives = 5;
    GameField& board = EndingBoard(0);
    board.StartDecLives();
    Frames(1.0f);
    // Stopping the effect one second in, before the break, still takes the life from 5 to 4.
    board.StopController("DecLives");
    Frames(kFrameStep);
    EXPECT_EQ(ActivePlayer().lives, 4);
}

TEST_F(EndLevelTest, AnAddedLifeCountsAtOnceAndBeatsAfterASecond)
{
    ActivePlayer().lives = 2;
    GameField& board = EndingBoard(0);
    // The added life counts in the profile and the panel at once.
    board.AddLifeEffect();
    EXPECT_EQ(ActivePlayer().lives, 3);
    EXPECT_EQ(board._shownLives, 3);
    // The icons beat and sparkle; no word rises beside them.
    EXPECT_TRUE(EffectsOf<ScoreLevitation>(board).empty());
    LifeBonus* bonus = Controllers<LifeBonus>(board, "AddLife").front();
    // The beat waits about a second: _time is still negative at 0.9 seconds and has reached zero
    // by 1.1.
    Frames(0.9f);
    EXPECT_LT(bonus->_time, 0.0f) << "still waiting";
    Frames(0.2f);
    EXPECT_GE(bonus->_time, 0.0f);
    EXPECT_TRUE(EffectsOf<ScoreLevitation>(board).empty());
    // A beat scales the icon from 1 at its start to 1.1 a sixth of a second in.
    EXPECT_FLOAT_EQ(LifeBonus::Beat(0.0f), 1.0f);
    EXPECT_NEAR(LifeBonus::Beat(1.0f / 6.0f), 1.1f, 1e-4f);
    Frames(2.0f);
    EXPECT_TRUE(Controllers(board, "AddLife").empty()) << "a second's wait and two seconds of beats";
}

} // namespace
