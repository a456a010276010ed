// Benchmarks run headless on the machine's GL unless a display is asked for.
// --busy N runs N busy threads beside them.

#include "tests/support/BusyLoops.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const BusyLoops busy(TakeBusyArgument(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::AddCustomContext("busy_threads", std::to_string(busy.Threads()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
