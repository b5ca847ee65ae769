#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "MatchSession.h"
#include "battle/live/ElementsManage.h"
#include "engine/core/Device.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

namespace {

constexpr glm::ivec2 phoneScreen{540, 960};
constexpr double medianBudgetMs = 12;
constexpr double p99BudgetMs = 16.7;
constexpr int drawCallBudget = 100;
/// Enough of the segment ladder for the lobby to open survival.
constexpr int survivalSegmentExp = 12000;

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

/// A frame of a survival run well under way, with its mines, sharks and gem clusters out and the boss about to be
/// announced: the game's work and the drawing at a phone's size, through to the last pixel.
void survivalFrame(benchmark::State& state) {
    Device::current().screenSize = phoneScreen;
    MatchSession& session = MatchSession::instance();
    UserData::Manage().setSegmentExp(survivalSegmentExp);
    session.run({"until", "UIMain/Group/DataPanel/GameMode/LiveBtn"});
    session.run({"tap", "UIMain/Group/DataPanel/GameMode/LiveBtn"});
    session.run({"until", "UIBattle/BackBtn", "10"});
    session.run({"autoplay", "24"});
    static const RenderTarget target(phoneScreen);
    state.counters["obstacles"] = static_cast<double>(ElementsManage::Instance()->obstacles().size());
    std::vector<double> times;
    int ongoing = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Scene::runFrame(1.0 / 60);
        Renderer::drawInto(target);
        glFinish();
        const double milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(milliseconds / 1000);
        times.push_back(milliseconds);
        ongoing += GameConfig::GameOngoing;
    }
    const RenderStats& stats = Renderer::stats();
    const double median = percentile(times, 0.5);
    const double p99 = percentile(times, 0.99);
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    state.counters["running"] = static_cast<double>(ongoing) / static_cast<double>(times.size());
    const bool withinBudget = median <= medianBudgetMs && p99 <= p99BudgetMs && stats.drawCalls <= drawCallBudget;
    state.SetLabel(withinBudget ? "within budget" : "over budget");
}

}  // namespace

BENCHMARK(survivalFrame)->Name("SurvivalFrame")->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
