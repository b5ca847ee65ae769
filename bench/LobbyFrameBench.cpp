#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRoot.h"
#include "app/StartOptions.h"
#include "engine/core/Device.h"
#include "engine/core/Fault.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/record/RecordOverlay.h"
#include "services/standins/StandIns.h"
#include "ui/showcase/FishModel.h"

namespace {

constexpr glm::ivec2 phoneScreen{540, 960};
constexpr double medianBudgetMs = 12;
constexpr double p99BudgetMs = 16.7;
constexpr int drawCallBudget = 100;
constexpr int warmUpFrames = 60;
/// Long enough for the loading screen to hand over to the lobby.
constexpr int mostStartFrames = 60 * 20;

/// A far advanced player: the record fish on the showcase, a full board of high fish, and every system open.
std::string fullLobbyRecord() {
    std::string nests;
    constexpr int fish[] = {19, 18, 18, 17, 16, 17, 15, 14, 16, 12, 13, 11};
    for (int nest = 1; nest <= 12; ++nest) {
        nests += (nest > 1 ? "," : "") + std::string(R"({"key":"FishNest_)") + std::to_string(nest) + R"(","nestId":)" +
                 std::to_string(nest) + R"(,"useFishId":)" + std::to_string(fish[nest - 1]) + R"(,"countTime":0})";
    }
    return R"({"money":"987650000000.000000#0","diamonds":4820,"curremtMaxRoleId":20,"currentRoleId":20,)"
           R"("fishNestGear":12,"segmentExp":4200,"playGameNumber":120,"uDNests":[)" +
           nests + "]}";
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

double frameMilliseconds(const RenderTarget& target) {
    const auto start = std::chrono::steady_clock::now();
    Scene::runFrame(1.0 / 60);
    Renderer::drawInto(target);
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The whole game from its first scene to the lobby, on a profile of its own that goes when the run ends.
void enterFullLobby() {
    static const std::filesystem::path profile = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "gulpmaw-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) fail("no temporary profile");
        return std::filesystem::path(pattern);
    }();
    std::atexit([] { std::filesystem::remove_all(profile); });
    GameRoot::prepare({.profile = profile}, StandIns::Pace::Lockstep);
    overlayStoredRecord(fullLobbyRecord());
    Device::current().screenSize = phoneScreen;
    GameWindow::requireContext();
    GameRoot::enterFirstScene();
    for (int frame = 0; frame < mostStartFrames && !FishModel::Instance(); ++frame) Scene::runFrame(1.0 / 60);
    if (!FishModel::Instance()) fail("the lobby did not come");
}

void fullLobbyFrame(benchmark::State& state) {
    static const bool entered = (enterFullLobby(), true);
    (void)entered;
    static const RenderTarget target(phoneScreen);
    for (int frame = 0; frame < warmUpFrames; ++frame) frameMilliseconds(target);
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
    state.counters["triangles"] = stats.triangles;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    const bool withinBudget = median <= medianBudgetMs && p99 <= p99BudgetMs && stats.drawCalls <= drawCallBudget;
    state.SetLabel(withinBudget ? "within budget" : "over budget");
    std::fprintf(stderr,
                 "renderer %s\nmedian %.2f ms (budget %.1f), p99 %.2f ms (budget %.1f), %d draw calls (budget %d), "
                 "%d triangles\n",
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)), median, medianBudgetMs, p99, p99BudgetMs,
                 stats.drawCalls, drawCallBudget, stats.triangles);
}

BENCHMARK(fullLobbyFrame)->Name("FullLobbyFrame")->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
