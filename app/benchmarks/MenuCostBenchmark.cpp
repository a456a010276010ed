// The CPU the still main menu costs per second of wall time (the goal: under
// 0.6 of one core on a software renderer). The built game runs in the
// bundled game folder under the display driver of the environment (the
// offscreen one when none is set), with a fresh save folder and no sound
// device. Once the menu has come up after the splashes (the frame it was put
// up at is marked by the library preloaded into the game, which counts the
// frames at the buffer swap) and its fade is over, the process's CPU time,
// the part of it spent in the system, its minor page faults and the frames
// it shows are read over the measured seconds; after SIGTERM, its peak
// memory and how long it took to end.
// VELMORA_BINARY and VELMORA_GAME_DIR name another build's program and game
// folder to measure instead of this build's. --busy N runs N busy threads
// beside the game.
//
//   menu_benchmarks [--busy N]      offscreen
//   xvfb-run -a -s "-screen 0 1024x768x24" env SDL_VIDEODRIVER=x11 menu_benchmarks [--busy N]

#include "app/benchmarks/BuiltGameProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace benchmarks;
using Clock = std::chrono::steady_clock;

// The menu is put up at the middle of a fade: the fade's second half and a
// second and a half more, counted in the frames the game shows (60 a second
// at its own pace), so that a slow machine only waits longer.
constexpr std::uint64_t kMenuSettleFrames = 120;
const auto kStartLimit = std::chrono::seconds(180);

struct MenuRun {
    std::string error;
    double cpuPerWallSecond = 0.0;
    double systemPerWallSecond = 0.0;
    double faultsPerSecond = 0.0;
    double framesPerSecond = 0.0;
    double load = 0.0;
    double peakMegabytes = 0.0;
    double shutdownMilliseconds = 0.0;
};

struct ProcessTimes {
    bool running = false;
    double userSeconds = 0.0;
    double systemSeconds = 0.0;
    double minorFaults = 0.0;
};

// A running process's CPU time and minor page faults so far.
ProcessTimes ReadProcessTimes(pid_t pid)
{
    ProcessTimes times;
    const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
    // The name in parentheses may hold spaces: fields are counted after it.
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return times;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // State is field 3; minflt is field 10, utime and stime 14 and 15.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 10)
            times.minorFaults = std::stod(field);
        else if (i == 14)
            times.userSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
        else if (i == 15) {
            times.systemSeconds = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
            times.running = true;
        }
    }
    return times;
}

// The counter file the preloaded library writes: the frames the game has
// shown, then the frame it put the main menu up at (0 until then).
constexpr off_t kFramesShownAt = 0;
constexpr off_t kMenuFrameAt = sizeof(std::uint64_t);
constexpr off_t kCounterFileSize = 2 * sizeof(std::uint64_t);

std::uint64_t ReadCounter(int counterFile, off_t at)
{
    std::uint64_t value = 0;
    return pread(counterFile, &value, sizeof value, at) == sizeof value ? value : 0;
}

std::uint64_t FramesShown(int counterFile)
{
    return ReadCounter(counterFile, kFramesShownAt);
}

bool StillRunning(pid_t pid)
{
    return kill(pid, 0) == 0 && ReadFile("/proc/" + std::to_string(pid) + "/stat").find(") Z") == std::string::npos;
}

pid_t StartGame(const std::string& dataHome, const std::string& counterPath)
{
    const std::string preloaded = FromEnvironment("LD_PRELOAD", "");
    return StartBuiltGame(FromEnvironment("VELMORA_BINARY", VELMORA_BINARY),
                          FromEnvironment("VELMORA_GAME_DIR", VELMORA_GAME_DIR) + "/data", dataHome,
                          {{"LD_PRELOAD", std::string(VELMORA_SWAP_COUNTER_LIBRARY) +
                                              (preloaded.empty() ? "" : " " + preloaded)},
                           {"VELMORA_SWAP_COUNTER", counterPath}});
}

MenuRun RunStillMainMenu(std::chrono::seconds measured)
{
    MenuRun run;
    char dataHome[] = "/tmp/velmora-menu-XXXXXX";
    if (!mkdtemp(dataHome)) {
        run.error = "no temporary folder";
        return run;
    }
    const std::string log = std::string(dataHome) + "/Tovarin Entertainment/Velmora Ascendant/log.htm";
    const std::string counterPath = std::string(dataHome) + "/frames";
    const int counterFile = open(counterPath.c_str(), O_RDWR | O_CREAT, 0600);
    if (counterFile < 0 || ftruncate(counterFile, kCounterFileSize) != 0) {
        run.error = "no frame counter";
        return run;
    }
    const pid_t pid = StartGame(dataHome, counterPath);

    // However slow the start: the menu up, then its fade over.
    const auto limit = Clock::now() + kStartLimit;
    const auto menuSettled = [counterFile] {
        const std::uint64_t menu = ReadCounter(counterFile, kMenuFrameAt);
        return menu != 0 && FramesShown(counterFile) >= menu + kMenuSettleFrames;
    };
    while (Clock::now() < limit && StillRunning(pid) && !menuSettled())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!menuSettled()) {
        if (FramesShown(counterFile) == 0)
            run.error = "no frame was counted (was the swap counter preloaded?)";
        else if (ReadFile(log).find("Start main loop") == std::string::npos)
            run.error = "the main loop never started";
        else
            run.error = "the main menu never came up";
    }

    if (run.error.empty()) {
        const ProcessTimes before = ReadProcessTimes(pid);
        const std::uint64_t framesBefore = FramesShown(counterFile);
        const auto wallBefore = Clock::now();
        std::this_thread::sleep_for(measured);
        const ProcessTimes after = ReadProcessTimes(pid);
        const std::uint64_t framesAfter = FramesShown(counterFile);
        const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
        run.load = LoadAverage();
        if (!before.running || !after.running) {
            run.error = "the game ended while it was measured";
        } else {
            run.cpuPerWallSecond =
                (after.userSeconds + after.systemSeconds - before.userSeconds - before.systemSeconds) / wall;
            run.systemPerWallSecond = (after.systemSeconds - before.systemSeconds) / wall;
            run.faultsPerSecond = (after.minorFaults - before.minorFaults) / wall;
            run.framesPerSecond = static_cast<double>(framesAfter - framesBefore) / wall;
        }
    }
    close(counterFile);

    const auto killed = Clock::now();
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    pid_t ended = 0;
    while ((ended = wait4(pid, &status, WNOHANG, &usage)) == 0 && Clock::now() - killed < std::chrono::seconds(60))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (ended == 0) {
        kill(pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
        if (run.error.empty())
            run.error = "the game did not end within a minute of SIGTERM";
    }
    run.shutdownMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - killed).count();
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(dataHome);
    return run;
}

void BM_StillMainMenu(benchmark::State& state)
{
    state.SetLabel(FromEnvironment("SDL_VIDEODRIVER", ""));
    for (auto _ : state) {
        const MenuRun run = RunStillMainMenu(std::chrono::seconds(state.range(0)));
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        state.SetIterationTime(static_cast<double>(state.range(0)));
        state.counters["cpu_cores"] = run.cpuPerWallSecond;
        state.counters["system_cores"] = run.systemPerWallSecond;
        state.counters["faults_per_s"] = run.faultsPerSecond;
        state.counters["fps"] = run.framesPerSecond;
        state.counters["load"] = run.load;
        state.counters["peak_MB"] = run.peakMegabytes;
        state.counters["shutdown_ms"] = run.shutdownMilliseconds;
    }
}
BENCHMARK(BM_StillMainMenu)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
