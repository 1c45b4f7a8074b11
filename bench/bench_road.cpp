// The longest frame on the player's road (bench/road.scn, headless at
// 540 x 960): the whole game started as the executable starts it, the
// script's commands run through the scenario runner, every loop step from
// the home menu on timed (the loading screen before it is not the road).
// The goal is no frame over 33 ms; it is printed, not asserted.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/BenchSetup.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

void BM_RoadLongestFrame(benchmark::State& state) {
    for (auto _ : state) {
        bench::Game game("road");
        if (!game.ok()) {
            state.SkipWithError("no headless frame");
            return;
        }
        std::ifstream script(std::string(DOLLIVO_BENCH_DIR) + "/road.scn");
        double longest = 0;
        bool timed = false;
        std::string where, line, failed;
        while (std::getline(script, line)) {
            if (line.rfind("# road:", 0) == 0) {
                timed = true;
                eng::Engine::Get().TakeLongestStep();
            }
            if (line.empty() || line[0] == '#') continue;
            if (!game.Run(line) && failed.empty()) failed = line;
            const double step = eng::Engine::Get().TakeLongestStep();
            if (!timed) continue;
            if (step > longest) {
                longest = step;
                where = line;
            }
        }
        state.counters["longest_ms"] = longest * 1000;
        std::printf("road: longest frame %.1f ms (goal <= 33 ms) at \"%s\"%s%s\n", longest * 1000,
                    where.c_str(), failed.empty() ? "" : "; a command failed: ", failed.c_str());
    }
}
BENCHMARK(BM_RoadLongestFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
