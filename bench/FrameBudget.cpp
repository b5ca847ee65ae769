/*
 * Supplies the timing and the statistics that the frame benchmarks share. measure collects one
 * frameMilliseconds result per iteration, and report condenses them with percentile and judges
 * them against the budgets.
 */
#include "FrameBudget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace frames {

// Takes its own copy, so sorting leaves the caller's order alone. The values must not be empty. Of
// 600 values, a share of 0.99 gives 593.01 and picks index 593, and 0.5 gives 299.5, which rounds
// up to 300.
double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

double frameMilliseconds(const RenderTarget& target, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    // Calling an empty std::function throws, and the default argument is an empty one.
    if (work) work();
    Scene::runFrame(1.0 / 60);
    Renderer::drawInto(target);
    // Waits until the GL commands are complete; without it the clock could stop while drawing is
    // still queued.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> measure(benchmark::State& state, const RenderTarget& target, const std::function<void()>& work) {
    std::vector<double> times;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts
        const double milliseconds = frameMilliseconds(target, work);
        state.SetIterationTime(milliseconds / 1000);
        times.push_back(milliseconds);
    }
    return times;
}

Figures report(benchmark::State& state, const std::vector<double>& times) {
    const RenderStats& stats = Renderer::stats();
    Figures figures{.median = percentile(times, 0.5),
                    .p99 = percentile(times, 0.99),
                    .drawCalls = stats.drawCalls,
                    .triangles = stats.triangles};
    figures.withinBudget =
        figures.median <= medianBudgetMs && figures.p99 <= p99BudgetMs && figures.drawCalls <= drawCallBudget;
    state.counters["median_ms"] = figures.median;
    state.counters["p99_ms"] = figures.p99;
    state.counters["draw_calls"] = figures.drawCalls;
    state.counters["triangles"] = figures.triangles;
    state.SetLabel(figures.withinBudget ? "within budget" : "over budget");
    return figures;
}

}  // namespace frames
