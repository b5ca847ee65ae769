#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BattleStage.h"
#include "engine/core/Device.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {

// The budgets of a frame on a cheap phone, for which Mesa's software renderer at 540 x 960 stands in.
constexpr glm::ivec2 phoneScreen{540, 960};
constexpr double medianBudgetMs = 12;
constexpr double p99BudgetMs = 16.7;
constexpr int drawCallBudget = 100;
/// Frames that load textures and compile shaders before the measuring starts.
constexpr int warmUpFrames = 60;

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

/// A frame is the game's work and the drawing, through to the last pixel.
double frameMilliseconds(const RenderTarget& target) {
    const auto start = std::chrono::steady_clock::now();
    Scene::runFrame(1.0 / 60);
    Renderer::drawInto(target);
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void busiestBattleFrame(benchmark::State& state) {
    Device::current().screenSize = phoneScreen;
    GameWindow::requireContext();
    // Built once, so that repetitions measure the same stage rather than one stage on top of another.
    static const BattleStage stage = BattleStage::build();
    static const RenderTarget target(phoneScreen);
    for (int frame = 0; frame < warmUpFrames; ++frame) frameMilliseconds(target);
    // To see what is measured.
    if (const char* file = std::getenv("GULPMAW_BENCH_SHOT")) Renderer::screenshot(file);

    std::vector<double> times;
    for (auto _ : state) {
        const double milliseconds = frameMilliseconds(target);
        state.SetIterationTime(milliseconds / 1000);
        times.push_back(milliseconds);
    }

    const double median = percentile(times, 0.5);
    const double p99 = percentile(times, 0.99);
    const RenderStats& stats = Renderer::stats();
    state.counters["fish"] = stage.fishCount();
    state.counters["fish_triangles"] = stage.fishTriangles();
    state.counters["triangles"] = stats.triangles;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    const bool withinBudget = median <= medianBudgetMs && p99 <= p99BudgetMs && stats.drawCalls <= drawCallBudget;
    state.SetLabel(withinBudget ? "within budget" : "over budget");
    std::fprintf(stderr,
                 "renderer %s\nmedian %.2f ms (budget %.1f), p99 %.2f ms (budget %.1f), %d draw calls (budget %d), "
                 "%d triangles of which %d are fish\n",
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)), median, medianBudgetMs, p99, p99BudgetMs,
                 stats.drawCalls, drawCallBudget, stats.triangles, stage.fishTriangles());
}

BENCHMARK(busiestBattleFrame)
    ->Name("BusiestBattleFrame")
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
