// The quit of a game whose save holds many profiles, not part of the tests.
// The built program runs on a fresh save folder holding a save of that many
// new profiles (70,000 by default: some 190 MB) and is asked to end with
// SIGTERM once its main loop runs; then it is started and ended so again on
// the same folder, as many runs as asked. The first run finds no backup and
// makes one; every later run finds the backup the run before it left. For
// each run it prints the time from the launch to the main loop and the
// start's peak memory, the time from SIGTERM to the end and the peak memory
// of the quit alone (the process's peak is reset once the main loop runs),
// and the load average. Exits 1 when a run failed or the save after it does
// not hold every profile.
// VELMORA_BINARY and VELMORA_GAME_DIR name another build's program and game
// folder to measure instead of this build's.
//
//   large_save_quit [profiles] [runs]

#include "app/benchmarks/BuiltGameProcess.h"
#include "engine/util/FileSystem.h"
#include "game/state/GameInfoFile.h"
#include "game/state/LevelMapFile.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace benchmarks;
using Clock = std::chrono::steady_clock;

// A running process's peak resident memory so far, in MB; -1 when it cannot
// be read.
double PeakMegabytes(pid_t pid)
{
    std::istringstream status(ReadFile("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return -1.0;
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    const long profiles = argc > 1 ? std::atol(argv[1]) : 70000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 2;
    const std::string program = FromEnvironment("VELMORA_BINARY", VELMORA_BINARY);
    const std::string folder = FromEnvironment("VELMORA_GAME_DIR", VELMORA_GAME_DIR) + "/data";
    if (profiles < 1 || runs < 1) {
        std::fprintf(stderr, "usage: large_save_quit [profiles] [runs]\n");
        return 2;
    }

    char dataHome[] = "/tmp/velmora-large-save-XXXXXX";
    if (!mkdtemp(dataHome)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string saves = std::string(dataHome) + "/Tovarin Entertainment/Velmora Ascendant";
    std::filesystem::create_directories(saves);
    const std::string live = saves + "/GameInfo.xml";
    const std::string log = saves + "/log.htm";

    {
        std::vector<LevelMapStage> stages;
        if (!LoadLevelMapFile(folder + "/LevelMap.xml", stages)) {
            std::fprintf(stderr, "no level map in %s\n", folder.c_str());
            return 1;
        }
        std::map<std::string, Player> players;
        char name[32];
        for (long i = 0; i < profiles; ++i) {
            std::snprintf(name, sizeof name, "Player %06ld", i);
            players.emplace(name, Player(name));
        }
        GameInfoWithoutProfiles rest;
        rest.activePlayer = players.begin()->first;
        // Written before the program is started: the child the fork makes
        // does not hold the text.
        if (!WriteFileAtomically(live, WriteGameInfoText(rest, players, 1, stages))) {
            std::perror(live.c_str());
            return 1;
        }
    }
    std::printf("save: %ld profiles, %.1f MB, in %s\n", profiles,
                static_cast<double>(std::filesystem::file_size(live)) / (1024.0 * 1024.0), saves.c_str());
    std::printf("run  main loop s  start peak MB  quit s  quit peak MB  load\n");

    bool failed = false;
    for (int run = 1; run <= runs && !failed; ++run) {
        std::filesystem::remove(log);
        const auto launched = Clock::now();
        const pid_t pid = StartBuiltGame(program, folder, dataHome,
                                         {{"SDL_VIDEODRIVER", FromEnvironment("SDL_VIDEODRIVER", "offscreen")}});
        int early = 0;
        pid_t ended = 0;
        while (ReadFile(log).find("Start main loop") == std::string::npos &&
               Clock::now() - launched < std::chrono::minutes(5) && (ended = waitpid(pid, &early, WNOHANG)) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const double toLoop = std::chrono::duration<double>(Clock::now() - launched).count();
        if (ReadFile(log).find("Start main loop") == std::string::npos) {
            if (ended == pid) {
                std::fprintf(stderr, "run %d: the program ended with status %d before its main loop\n", run, early);
            } else {
                std::fprintf(stderr, "run %d: the main loop never started\n", run);
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
            }
            failed = true;
            break;
        }
        // The start's last frees given back, then the quit's peak alone.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double startPeak = PeakMegabytes(pid);
        std::ofstream(("/proc/" + std::to_string(pid) + "/clear_refs").c_str()) << "5";
        const double load = LoadAverage();
        const auto asked = Clock::now();
        kill(pid, SIGTERM);
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        const double quit = std::chrono::duration<double>(Clock::now() - asked).count();
        const double quitPeak = static_cast<double>(usage.ru_maxrss) / 1024.0;
        std::printf("%3d  %11.2f  %13.1f  %6.2f  %12.1f  %5.1f\n", run, toLoop, startPeak, quit, quitPeak, load);
        std::fflush(stdout);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "run %d: the program ended with status %d\n", run, status);
            failed = true;
        }
        const std::size_t saved = Count(ReadFile(live), "<Player ");
        if (saved != static_cast<std::size_t>(profiles)) {
            std::fprintf(stderr, "run %d: the save holds %zu profiles, not %ld\n", run, saved, profiles);
            failed = true;
        }
    }
    std::filesystem::remove_all(dataHome);
    return failed ? 1 : 0;
}
