// The board's clockwork: the level's clock and the time-out, the hurry
// warning, the drawn score, the artefact flash and the timer bar's fill.

#include "PlayFixture.h"

#include "game/board/ArtefactFlash.h"
#include "game/board/FillTimer.h"
#include "game/board/GameFieldObserver.h"
#include "game/board/effects/LifeBonus.h"

namespace {

// An artefact square with piece index 5: the glow test turns it back into that index with
// kClockPiece - kKindArtefact, both to build its ArtefactFlash and to pick its slot in _pieceGlow.
constexpr int kClockPiece = kKindArtefact + 5;

} // namespace

class BoardClockTest : public PlayTest {
protected:
    // Each test starts with 100 seconds allowed and none used. A test that wants a level without
    // time changes timeToLevel before it makes its board.
    BoardClockTest()
    {
        Player& player = ActivePlayer();
        player.timeToLevel = 100.0f;
        player.levelTime = 0.0f;
    }

    // A running level with one artefact piece, its clock going.
    WatchedField& MakeLevelBoard()
    {
        // _levelTime matches the player's 100 seconds. _artefactFlashTime is set to 1000 so that
        // no flash comes due during the few seconds a test observes.
        WatchedField& board = MakeLaidOutBoard({{0, 1, 2}, {1, 2, kClockPiece}, {2, 0, 1}});
        board._levelRunning = true;
        board._levelTime = 100.0f;
        board._artefactFlashTime = 1000.0f;
        return board;
    }

    // Steps of the board's observer alone, without the other controllers.
    static void Observe(GameField& board, float seconds, float step = kFrameStep)
    {
        // The count is rounded to the nearest step rather than cut off, so a quotient just under a
        // whole number does not lose a step. For example, 0.04 s in 0.02 s steps is 2.5 after the
        // added half, which gives 2 steps.
        const int count = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < count; ++i)
            board._observer->Update(step);
    }
};

TEST_F(BoardClockTest, AStepOfZeroChangesNothing)
{
    WatchedField& board = MakeLevelBoard();
    board._tipSlot._titleAlpha = 100.0f;
    board._elapsed = 20.0f;
    board._idleTime = 1.0f;
    board._score = 500;
    // A tenth of a second of play first, so the values compared are ones a running observer has
    // produced, not only those set above.
    Observe(board, 0.1f);
    const float alpha = board._tipSlot._titleAlpha;
    const float elapsed = board._elapsed;
    const float idle = board._idleTime;
    const float clock = board._boardClock;
    const int shown = board._shownScore;
    const float total = ActivePlayer().totalTime;

    board._observer->Update(0.0f);
    EXPECT_EQ(board._tipSlot._titleAlpha, alpha);
    EXPECT_EQ(board._elapsed, elapsed);
    EXPECT_EQ(board._idleTime, idle);
    EXPECT_EQ(board._boardClock, clock);
    EXPECT_EQ(board._shownScore, shown);
    EXPECT_EQ(ActivePlayer().totalTime, total);
}

TEST_F(BoardClockTest, TheClockStopsUnderATipAndReachesTheTimeOutFromExactlyTheLimit)
{
    WatchedField& board = MakeLevelBoard();
    board._elapsed = 50.0f;
    board._idleTime = 0.0f;
    board._isShowMessage = true;
    Observe(board, 1.0f);
    EXPECT_EQ(board._elapsed, 50.0f);
    // The player's levelTime stands at the board's 50 as well: the tip stops both.
    EXPECT_EQ(ActivePlayer().levelTime, 50.0f);
    EXPECT_EQ(board._idleTime, 0.0f);

    board._isShowMessage = false;
    Observe(board, 1.0f);
    EXPECT_NEAR(board._elapsed, 51.0f, 0.01f);
    EXPECT_GT(board._idleTime, 0.9f);

    // A clock landing exactly on the limit goes on past it: the time runs out.
    board._elapsed = 100.0f;
    // From exactly 100 of 100, one more frame carries the clock past the limit. That one frame
    // sets both the level's end and the stopped clock.
    Observe(board, kFrameStep);
    EXPECT_GT(ActivePlayer().levelTime, 100.0f);
    EXPECT_TRUE(board._endLevelRunning);
    EXPECT_TRUE(board._stopTime);
    const float stoppedAt = board._elapsed;
    Observe(board, 1.0f);
    EXPECT_EQ(board._elapsed, stoppedAt) << "the stopped clock stands";
}

TEST_F(BoardClockTest, ALevelWithoutTimeHasNoClockAndNoTimeOut)
{
    // Set before the board is made, so the board takes no time limit from the player.
    ActivePlayer().timeToLevel = 0.0f;
    WatchedField& board = MakeLevelBoard();
    board._levelTime = 0.0f;
    Observe(board, 2.0f);
    EXPECT_EQ(board._elapsed, 0.0f);
    EXPECT_FALSE(board._endLevelRunning);
}

TEST_F(BoardClockTest, PastHalfTheTimeTheLeaveQuestionFollowsTheLivesOnEveryFrameOfPlay)
{
    std::vector<std::string> texts;
    // Removes the sender when the test leaves by any path, since the lambda holds a reference to
    // the local vector.
    struct SenderGone {
        ~SenderGone() { gameInfo.SetConfirmationTextSender(nullptr); }
    } senderGone;
    gameInfo.SetConfirmationTextSender([&texts](const std::string& layer, const std::string&,
                                                const std::string& id) {
        if (layer == "ExitGame")
            texts.push_back(id);
    });
    // With one life, leaving past half the time would cost the last life.
    ActivePlayer().lives = 1;
    WatchedField& board = MakeLevelBoard();
    board._shownLives = 1;
    // 40 of 100 seconds is under half, so no question is sent.
    board._elapsed = 40.0f;
    Observe(board, 1.0f);
    EXPECT_TRUE(texts.empty()) << "less than half the time is gone";

    // Exactly half is enough; over 3 frames the same id arrives 3 times.
    board._elapsed = 50.0f;
    Observe(board, 3 * kFrameStep);
    // Sent on every frame, the same text each time.
    EXPECT_EQ(texts, std::vector<std::string>(3, "EndGameAndLostLastLife"));
    EXPECT_TRUE(gameInfo.NeedDecLivesOnExit());

    // A life bonus on the last life: leaving no longer costs the last one,
    // and the next frame says so.
    texts.clear();
    // Making and deleting a LifeBonus is all that is needed here: the next check shows the lives
    // raised from 1 to 2.
    delete new LifeBonus(&board);
    EXPECT_EQ(ActivePlayer().lives, 2);
    Observe(board, kFrameStep);
    EXPECT_EQ(texts, std::vector<std::string>{"EndGameAndLostLife"});

    // Not while a move runs, the clock stands or the board takes no mouse.
    for (const int pause : {0, 1, 2}) {
        texts.clear();
        board._isBlocked = pause == 0;
        board._stopTime = pause == 1;
        board._canAcceptMouse = pause != 2;
        Observe(board, 3 * kFrameStep);
        EXPECT_TRUE(texts.empty()) << "pause " << pause;
    }
}

TEST_F(BoardClockTest, TheHurryWarningComesOnceBelowATenthAndNotDuringATimeBonus)
{
    SampleRecorder samples;
    // The warning's sound is loaded so that the warning can play it. The recorder catches what is
    // played.
    g_sound.LoadSample("TimeUp", "TimeUp.wav", 1000);
    for (const bool timeBonus : {false, true}) {
        WatchedField& board = MakeLevelBoard();
        board._timeBonusRunning = timeBonus;
        // 10.5 of 100 seconds are left, more than a tenth. After 0.4 s, 10.1 remain; after 3 s
        // more, 7.1, below the tenth. Only one LetterText may come in all those frames.
        board._elapsed = 89.5f;
        Observe(board, 0.4f);
        EXPECT_TRUE(board.Calls("LetterText").empty()) << "more than a tenth is left";
        Observe(board, 3.0f);
        EXPECT_EQ(board.Calls("LetterText").size(), timeBonus ? 0u : 1u);
        EXPECT_EQ(board._hurryShown, !timeBonus);
        if (!timeBonus) {
            EXPECT_EQ(board.Calls("LetterText")[0], "LetterText " + board._timeOutText);
        }
    }
}

TEST_F(BoardClockTest, TheDrawnScoreClimbsATenthOfTheGapEveryTwentiethOfASecondThenByOne)
{
    WatchedField& board = MakeLevelBoard();
    board._score = 1000;
    board._shownScore = 0;
    // Two steps of 0.02 s make 0.04 s, short of the 0.05 s interval, so the drawn score has not
    // moved.
    Observe(board, 0.04f, 0.02f);
    EXPECT_EQ(board._shownScore, 0) << "not before 0.05 s";
    // Each step adds a tenth of the gap: 1000 / 10 = 100, then 100 + 900 / 10 = 190, then 190 +
    // 810 / 10 = 271.
    const int expected[] = {100, 190, 271};
    for (const int value : expected) {
        Observe(board, 0.05f, 0.05f);
        EXPECT_EQ(board._shownScore, value);
    }
    std::vector<int> seen;
    // The 200-step cap turns a drawn score that never arrives into a failure instead of an endless
    // loop.
    for (int i = 0; i < 200 && board._shownScore != board._score; ++i) {
        Observe(board, 0.05f, 0.05f);
        seen.push_back(board._shownScore);
    }
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.back(), 1000);
    EXPECT_EQ(seen[seen.size() - 1] - seen[seen.size() - 2], 1) << "the last steps are of 1";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));

    // Down as well, never past the score.
    board._score = 0;
    // Down from 1000 toward 0: a tenth of the 1000 gap takes it to 900.
    Observe(board, 0.05f, 0.05f);
    EXPECT_EQ(board._shownScore, 900);
}

TEST_F(BoardClockTest, TheArtefactFlashRepeatsEveryFifthOfTheTimeLeftButNotSoonerThanThirtySeconds)
{
    struct Case {
        float allowed, used, next;
    };
    // Each case is allowed, used and the expected wait. 400 and 50 leave 350, and a fifth is 70.
    // 400 and 300 leave 100, a fifth of 20, raised to 30. 100 and 0 give 20, also raised to 30.
    const Case cases[] = {{400.0f, 50.0f, 70.0f}, {400.0f, 300.0f, 30.0f}, {100.0f, 0.0f, 30.0f}};
    int boardNumber = 0;
    for (const Case& c : cases) {
        ActivePlayer().timeToLevel = c.allowed;
        ActivePlayer().levelTime = c.used;
        // Each case's board gets a name of its own. Its two artefact pieces, kClockPiece and
        // kClockPiece + 1, give two flash controllers.
        GameField& board = MakeLiveBoard({{0, kClockPiece, 2}, {1, 2, kClockPiece + 1}}, "Field" + std::to_string(++boardNumber));
        board.StartArtefactFlash();
        EXPECT_FLOAT_EQ(board._artefactFlashTime, c.next) << c.allowed << " " << c.used;
        EXPECT_EQ(Controllers<ArtefactFlash>(board, "ArtefactFlash").size(), 2u);
    }

    // The observer starts it when its time has run down, and again after
    // the interval.
    ActivePlayer().timeToLevel = 100.0f;
    ActivePlayer().levelTime = 0.0f;
    GameField& board = MakeLiveBoard({{0, kClockPiece, 2}}, "Watched");
    // The countdown runs out between 0.9 s and 1.1 s. The restarted wait is the 30-second floor,
    // since a fifth of 100 is 20; a frame may already have passed, hence the check that it is over
    // 29.
    board._artefactFlashTime = 1.0f;
    Observe(board, 0.9f);
    EXPECT_TRUE(Controllers(board, "ArtefactFlash").empty());
    Observe(board, 0.2f);
    EXPECT_EQ(Controllers(board, "ArtefactFlash").size(), 1u);
    EXPECT_GT(board._artefactFlashTime, 29.0f);
}

TEST_F(BoardClockTest, APieceGlowsAfterItsDelayAndReturnsToRest)
{
    GameField& board = MakeLiveBoard({{0, kClockPiece, 2}});
    board._artefactFlashTime = 1000.0f;
    // Every glow starts at the rest value, which the checks below show is 2.0.
    std::fill(std::begin(board._pieceGlow), std::end(board._pieceGlow), ArtefactFlash::kRestGlow);
    // A fixed seed makes the flash's random delay and rate the same on every run.
    SeedRandom(7);
    auto* flash = new ArtefactFlash(&board, kClockPiece - kKindArtefact);
    // The flash's clock starts below zero, so its delay is that time with its sign turned.
    const float delay = -flash->_time;
    EXPECT_GE(delay, 0.8f);
    EXPECT_LE(delay, 1.7f);
    EXPECT_GE(flash->Rate(), 0.5f);
    EXPECT_LE(flash->Rate(), 0.8f);
    board.AddController(flash);

    float& glow = board._pieceGlow[kClockPiece - kKindArtefact];
    // Runs to 0.05 s before the delay ends, when the glow must still be at rest.
    Frames(delay - 0.05f);
    EXPECT_FLOAT_EQ(glow, 2.0f) << "still waiting";
    float peak = 0.0f;
    // The cap of 300 frames makes a flash that never ends fail rather than hang.
    for (int i = 0; i < 300 && !Controllers(board, "ArtefactFlash").empty(); ++i) {
        Frames(kFrameStep);
        peak = std::max(peak, glow);
    }
    EXPECT_TRUE(Controllers(board, "ArtefactFlash").empty());
    EXPECT_GT(peak, 6.5f);
    EXPECT_FLOAT_EQ(glow, 2.0f);
}

TEST_F(BoardClockTest, TheTimerBarFillsInTwoAndAHalfSecondsAfterASecond)
{
    GameField& board = MakeLiveBoard({{0, 1, 2}});
    board._stopTime = true; // as at a level's start, until the first move
    board._timerVisible = false;
    board.AddController(new FillTimer(&board));
    // The _elapsed value counts time used, so 100 of 100 draws an empty bar.
    EXPECT_EQ(board._elapsed, 100.0f) << "the bar starts empty";
    EXPECT_TRUE(board._timerVisible);
    EXPECT_TRUE(board._fillTimerStarted);

    const struct {
        float at, elapsed;
    } checks[] = {{0.9f, 100.0f}, {2.25f, 50.0f}, {3.4f, 4.0f}};
    float now = 0.0f;
    for (const auto& check : checks) {
        Frames(check.at - now, 0.01f);
        now = check.at;
        EXPECT_NEAR(board._elapsed, check.elapsed, 1.0f) << check.at;
    }
    // By 3.6 s the fill is over: the controller has removed itself and the bar is full.
    Frames(0.2f, 0.01f);
    EXPECT_TRUE(Controllers(board, "FillTimer").empty());
    EXPECT_EQ(board._elapsed, 0.0f);
}

TEST_F(BoardClockTest, IceSpreadsAtMostOnceASecondAndWaitsWhileTheBoardIsBlocked)
{
    WatchedField& board = MakeLevelBoard();
    // One iced square, kKindIce + 4, in the middle row, among plain kinds 0 to 4.
    LayOut(board, {{0, 1, 2, 3, 4, 0, 1}, {1, 2, 3, kKindIce + 4, 0, 1, 2}, {2, 3, 4, 0, 1, 2, 3}});
    board._iceClock = 0.0f;
    const auto iced = [&board] {
        // Masking with 0xF0 keeps the high nibble, so an iced square counts whatever colour its
        // low nibble holds.
        return std::count_if(board._squares.begin(), board._squares.end(),
                             [](const std::unique_ptr<Square>& s) { return (s->kind & 0xF0) == kKindIce; });
    };
    // The ice clock starts at zero: nothing spreads by 0.9 s, and one square is taken by 1.1 s.
    // Another 0.7 s is still short of the next second.
    Observe(board, 0.9f);
    EXPECT_EQ(iced(), 1);
    Observe(board, 0.2f);
    EXPECT_EQ(iced(), 2);
    Observe(board, 0.7f);
    EXPECT_EQ(iced(), 2) << "not twice within a second";

    // Due while the board is blocked: it spreads as soon as the board is free.
    board._isBlocked = true;
    // 1.5 s blocked takes the clock past the due time. The spread waits, then comes on the first
    // frame after unblocking.
    Observe(board, 1.5f);
    EXPECT_EQ(iced(), 2);
    board._isBlocked = false;
    Observe(board, kFrameStep);
    EXPECT_EQ(iced(), 3);
}

TEST_F(BoardClockTest, TheHintComesAfterTheIdleTimeAndThenOnlyAfterAnotherOne)
{
    SampleRecorder samples;
    ActivePlayer().level = 2; // past the first level's own tip
    // The layout must hold a move, otherwise no hint could be shown; this is checked below.
    GameField& board = MakeLiveBoard({{1, 2, 3, 4}, {0, 1, 0, 0}, {2, 3, 4, 1}});
    board._tipTime = 10.0f;
    board._idleTime = 0.0f;
    ASSERT_FALSE(board.FindMoves().empty());

    // The tip time is 10 s: at 9.9 s there is no hint, and at 10.1 s there is one. The idle time
    // then starts again, so 9.6 s later no second hint has come, but 0.5 s more brings it.
    Observe(board, 9.9f);
    EXPECT_EQ(samples.Count("Hint"), 0);
    Observe(board, 0.2f);
    EXPECT_EQ(samples.Count("Hint"), 1);
    EXPECT_LT(board._idleTime, 0.2f) << "the idle time starts again";
    Observe(board, 9.6f);
    EXPECT_EQ(samples.Count("Hint"), 1);
    Observe(board, 0.5f);
    EXPECT_EQ(samples.Count("Hint"), 2);

    // No hint over a tip, while the board moves, or with "msg_3" held back.
    struct Case {
        const char* why;
        bool tipShown, blocked, msg3Blocked;
    };
    const Case cases[] = {{"a tip", true, false, false}, {"blocked", false, true, false}, {"msg_3", false, false, true}};
    for (const Case& c : cases) {
        board._isShowMessage = c.tipShown;
        board._isBlocked = c.blocked;
        board._msg3Blocked = c.msg3Blocked;
        // Each case's idle time is past the 10 s tip time, so only its named condition keeps the
        // hint away.
        board._idleTime = 10.5f;
        Observe(board, kFrameStep);
        EXPECT_EQ(samples.Count("Hint"), 2) << c.why;
    }
}
