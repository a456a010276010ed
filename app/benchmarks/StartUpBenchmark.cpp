// Start-up to the first frame of the main menu: settings, log, profiles,
// window, resources, scripts and layers, then the menu put up at once (the
// splashes skipped) and one frame drawn. The script binding registers its
// classes once a process, so each start runs in a child process of its own,
// which reports its time through a pipe; the shut-down is not timed. The
// first start warms the files, later ones are warm.
//
// The start puts off the uploads of the pictures its first frame does not
// draw to their first use or the frames after it. The second benchmark, with
// those uploads put off (deferred:1) and without (deferred:0), times what
// follows the menu's first frame: its next two seconds of frames (the worst
// frame and all of them together) and then the way to the first board (from
// the call that starts it until the board stands, the worst frame and all).

#include "app/benchmarks/InProcessGame.h"
#include "engine/resources/ResourceManager.h"
#include "engine/script/ScriptHost.h"
#include "game/state/GameInfo.h"
#include "game/state/Player.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Seconds from the start to the menu's first frame, or a negative value.
double StartOnce()
{
    const auto begin = std::chrono::steady_clock::now();
    InProcessGame game(VELMORA_GAME_DIR);
    if (!game.Start())
        return -1.0;
    game.ToMainMenu();
    game.Frames(1);
    if (game.TopLayer() != "MainMenu")
        return -1.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point begin)
{
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// What follows the menu's first frame, in seconds; all negative when the
// game did not get there.
struct AfterTheStart {
    double menuWorstFrame = -1.0;
    double menuFrames = -1.0;
    double boardWorstFrame = -1.0;
    double boardWay = -1.0;
};

AfterTheStart AfterTheStartOnce()
{
    AfterTheStart figures;
    InProcessGame game(VELMORA_GAME_DIR);
    if (!game.Start())
        return figures;
    game.ToMainMenu();
    game.Frames(1);
    if (game.TopLayer() != "MainMenu")
        return figures;
    double worst = 0.0, all = 0.0;
    for (int frame = 0; frame < 120; ++frame) {
        const auto begin = Clock::now();
        game.Frames(1);
        const double seconds = Since(begin);
        worst = std::max(worst, seconds);
        all += seconds;
    }
    figures.menuWorstFrame = worst;
    figures.menuFrames = all;

    gameInfo.AddNewPlayer("Bench");
    Player& player = gameInfo.GetPlayer("Bench");
    player.viewHistory = true;
    player.firstMultIsShow = true;
    player.ignoreShowHints = true;
    player.stage = player.maxStage = 1;
    player.level = player.maxLevel = 1;
    worst = 0.0;
    const auto way = Clock::now();
    CallScriptFunction("StartStageLevel");
    for (int frame = 0; frame < 600 && game.TopLayer() != "StageLayer_1"; ++frame) {
        const auto begin = Clock::now();
        game.Frames(1);
        worst = std::max(worst, Since(begin));
    }
    if (game.TopLayer() == "StageLayer_1") {
        figures.boardWay = Since(way);
        figures.boardWorstFrame = worst;
    }
    return figures;
}

// Runs the measure in a child process and reads back what it wrote.
template <typename Figures>
Figures InAChild(Figures (*measure)(), Figures failed)
{
    int channel[2];
    if (pipe(channel) != 0)
        return failed;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Figures figures = measure();
        const ssize_t written = write(channel[1], &figures, sizeof figures);
        _exit(written == sizeof figures ? 0 : 1);
    }
    close(channel[1]);
    Figures figures = failed;
    if (child < 0 || read(channel[0], &figures, sizeof figures) != sizeof figures)
        figures = failed;
    close(channel[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return figures;
}

double StartInAChild()
{
    return InAChild(&StartOnce, -1.0);
}

void BM_StartUpToTheMainMenusFirstFrame(benchmark::State& state)
{
    StartInAChild(); // the cold start, not counted
    for (auto _ : state) {
        const double seconds = StartInAChild();
        if (seconds < 0.0) {
            state.SkipWithError("the game did not reach its main menu");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartUpToTheMainMenusFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_AfterTheMenusFirstFrame(benchmark::State& state)
{
    DeferUploadsAtNextStart(state.range(0) != 0);
    StartInAChild(); // the cold start, not counted
    AfterTheStart sum{0.0, 0.0, 0.0, 0.0};
    for (auto _ : state) {
        const AfterTheStart figures = InAChild(&AfterTheStartOnce, AfterTheStart{});
        if (figures.boardWay < 0.0) {
            state.SkipWithError("the game did not reach its first board");
            return;
        }
        sum.menuWorstFrame += figures.menuWorstFrame;
        sum.menuFrames += figures.menuFrames;
        sum.boardWorstFrame += figures.boardWorstFrame;
        sum.boardWay += figures.boardWay;
        state.SetIterationTime(figures.menuFrames);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["menu_worst_ms"] = 1000.0 * sum.menuWorstFrame / runs;
    state.counters["menu_2s_ms"] = 1000.0 * sum.menuFrames / runs;
    state.counters["board_worst_ms"] = 1000.0 * sum.boardWorstFrame / runs;
    state.counters["board_way_ms"] = 1000.0 * sum.boardWay / runs;
    DeferUploadsAtNextStart(true);
}
BENCHMARK(BM_AfterTheMenusFirstFrame)
    ->ArgName("deferred")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace
