#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <cstdio>
#include <fstream>
#include <string>

#include "FrameBudget.h"
#include "MatchSession.h"
#include "engine/core/Device.h"
#include "engine/core/Fault.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

namespace {

using namespace frames;

constexpr double peakBudgetMb = 190;
constexpr double growthBudgetMb = 5;

/// A line of /proc/self/status, such as "VmHWM", in megabytes.
double statusMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
    }
    fail("the system does not report {}", key);
}

/// What the program holds through malloc now, in megabytes: the heap in use, which leaves out what the allocator keeps
/// free for later, so a growth here is the game's own (or its libraries').
double heapMb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

/// Draws what is on the screen now, so that its pictures and meshes are on the drawing side too, as in the game.
void drawOnce() {
    static const RenderTarget target(phoneScreen);
    Renderer::drawInto(target);
    glFinish();
}

/// A returning player's battles one after another, each played to the whistle and settled, with the lobby and the
/// match drawn at 540 x 960 in each. "peak_mb" is the most the process held at once; "growth_mb" is what it holds
/// after the last battle beyond what it held after the first; "heap_growth_mb" is the same for the heap in use alone.
void memoryOverMatches(benchmark::State& state) {
    const auto matches = static_cast<int>(state.range(0));
    MatchSession& session = MatchSession::instance();
    Device::current().screenSize = phoneScreen;
    double afterFirst = 0;
    double afterLast = 0;
    double heapAfterFirst = 0;
    double heapAfterLast = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts
        for (int match = 0; match < matches; ++match) {
            session.enterMatch();
            drawOnce();
            session.run({"autoplay"});
            // Whatever the battle brought after the whistle (the overtime, the settlement, a level's reward), tapped
            // through as a player in a hurry would.
            session.run({"dismiss"});
            drawOnce();
            if (match == 0) {
                afterFirst = statusMb("VmRSS");
                heapAfterFirst = heapMb();
            }
        }
        afterLast = statusMb("VmRSS");
        heapAfterLast = heapMb();
        state.SetIterationTime(1);
    }
    const double peak = statusMb("VmHWM");
    const double growth = afterLast - afterFirst;
    state.counters["matches"] = matches;
    state.counters["peak_mb"] = peak;
    state.counters["growth_mb"] = growth;
    state.counters["first_mb"] = afterFirst;
    state.counters["heap_growth_mb"] = heapAfterLast - heapAfterFirst;
    state.SetLabel(peak <= peakBudgetMb && growth < growthBudgetMb ? "within budget" : "over budget");
    std::fprintf(stderr, "peak %.1f MB (budget %.0f), %.1f MB after the first battle, %.1f MB after battle %d\n", peak,
                 peakBudgetMb, afterFirst, afterLast, matches);
}

BENCHMARK(memoryOverMatches)
    ->Name("MemoryOverMatches")
    ->Arg(100)
    ->Arg(10)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
