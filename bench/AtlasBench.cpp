/*
 * Times the atlas window in the running game, in three stages that build on each other. The lobby
 * is brought up on a temporary profile, the window is then created and unfolded in one timed frame
 * each, and at last its list is scrolled once per benchmark iteration. The stages time their
 * frames with frameMilliseconds, so the figures include the scene update and the finished drawing
 * as well as the atlas's own work.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FrameBudget.h"
#include "app/GameRoot.h"
#include "app/StartOptions.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Device.h"
#include "engine/core/Fault.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/windows/WindowManage.h"
#include "game/record/RecordOverlay.h"
#include "services/standins/StandIns.h"
#include "ui/atlas/UIAtlas.h"
#include "ui/showcase/FishModel.h"

namespace {

using namespace frames;

constexpr double firstOpenBudgetMs = 30;
// 60 * 20 is 1200 frames, or 20 seconds of game time at the 1/60 step used below.
constexpr int mostStartFrames = 60 * 20;
constexpr int scrollFrames = 600;

void enterLobby() {
    static const std::filesystem::path profile = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "gulpmaw-bench-XXXXXX").string();
        // mkdtemp writes the final name over the six X characters in place, so it needs the
        // string's own writable buffer, and it returns null when no directory could be made.
        if (!mkdtemp(pattern.data())) fail("no temporary profile");
        return std::filesystem::path(pattern);
    }();
    // Registered after `profile` is constructed, so at exit the handler runs before that static is
    // destroyed and can still read the path.
    std::atexit([] { std::filesystem::remove_all(profile); });
    GameRoot::prepare({.profile = profile}, StandIns::Pace::Lockstep);
    overlayStoredRecord(R"({"curremtMaxRoleId":20,"currentRoleId":20,"playGameNumber":120})");
    Device::current().screenSize = phoneScreen;
    GameWindow::requireContext();
    GameRoot::enterFirstScene();
    // Stops at the first frame on which FishModel has an instance, which is the sign that the
    // lobby is there. The check after the loop tells that apart from running out of frames.
    for (int frame = 0; frame < mostStartFrames && !FishModel::Instance(); ++frame) Scene::runFrame(1.0 / 60);
    if (!FishModel::Instance()) fail("the lobby did not come");
}

/// The atlas made and shown for the first time, then unfolded to every card and scrolled up and down.
void atlasOpenAndScroll(benchmark::State& state) {
    enterLobby();
    static const RenderTarget target(phoneScreen);
    // Lets the lobby settle and draw first, so that work left over from its start is not charged
    // to the first opening.
    for (int frame = 0; frame < 30; ++frame) frameMilliseconds(target, [] {});
    UIAtlas* atlas = nullptr;
    const double firstOpen = frameMilliseconds(target, [&] {
        atlas = WindowManage::Instance().getWindow<UIAtlas>();
        atlas->show();
    });
    const double unfold = frameMilliseconds(target, [&] {
        atlas->OnClickdefaultMore();
        atlas->OnClickspecialMore();
    });
    auto& scroll = atlas->node().child<ScrollView>("Window/Bg/AtlasContent");
    std::vector<double> times;
    int frame = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts
        // Down over the whole list and back, a full sweep every two seconds.
        const float phase = static_cast<float>(frame++ % 120) / 120.0f;
        // The position runs from 1 to 0 and back: frame 0 gives 1, frame 30 (phase 0.25) gives
        // 0.5, frame 60 gives 0 and frame 90 gives 0.5 again.
        const double ms = frameMilliseconds(target, [&] { scroll.setVerticalPosition(std::abs(1 - 2 * phase)); });
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
    }
    const double median = percentile(times, 0.5);
    const double p99 = percentile(times, 0.99);
    state.counters["first_open_ms"] = firstOpen;
    state.counters["unfold_ms"] = unfold;
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    // The unfolding is reported as a counter but has no budget, so it does not affect the label.
    const bool within = firstOpen <= firstOpenBudgetMs && median <= medianBudgetMs && p99 <= p99BudgetMs;
    state.SetLabel(within ? "within budget" : "over budget");
    std::fprintf(stderr, "first open %.2f ms (budget %.0f), unfold %.2f ms, scroll median %.2f ms, p99 %.2f ms\n",
                 firstOpen, firstOpenBudgetMs, unfold, median, p99);
}

BENCHMARK(atlasOpenAndScroll)
    ->Name("AtlasOpenAndScroll")
    ->UseManualTime()
    ->Iterations(scrollFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
