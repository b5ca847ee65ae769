/*
 * Measures frames of the lobby as a far advanced player would see it. A stored record is composed
 * as JSON and laid over a fresh profile, the game is run from its first scene until the lobby
 * appears, and frames are then warmed up, timed and reported through the shared helpers. The
 * record has to be in place before the first scene is entered.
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

using namespace frames;

/// Long enough for the loading screen to hand over to the lobby.
constexpr int mostStartFrames = 60 * 20;

/// A far advanced player: the record fish on the showcase, a full board of high fish, and every system open.
std::string fullLobbyRecord() {
    std::string nests;
    // One entry for each of the twelve nests, read with nest - 1, so the list and the loop's upper
    // bound must change together.
    constexpr int fish[] = {19, 18, 18, 17, 16, 17, 15, 14, 16, 12, 13, 11};
    for (int nest = 1; nest <= 12; ++nest) {
        // The first nest yields {"key":"FishNest_1","nestId":1,"useFishId":19,"countTime":0}, and
        // each later one is preceded by a comma, which keeps the array valid. The std::string in
        // the middle is needed because two character pointers cannot be added.
        nests += (nest > 1 ? "," : "") + std::string(R"({"key":"FishNest_)") + std::to_string(nest) + R"(","nestId":)" +
                 std::to_string(nest) + R"(,"useFishId":)" + std::to_string(fish[nest - 1]) + R"(,"countTime":0})";
    }
    return R"({"money":"987650000000.000000#0","diamonds":4820,"curremtMaxRoleId":20,"currentRoleId":20,)"
           R"("fishNestGear":12,"segmentExp":4200,"playGameNumber":120,"uDNests":[)" +
           nests + "]}";
}

/// The whole game from its first scene to the lobby, on a profile of its own that goes when the run ends.
void enterFullLobby() {
    static const std::filesystem::path profile = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "gulpmaw-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) fail("no temporary profile");
        return std::filesystem::path(pattern);
    }();
    // The lambda can use `profile` without a capture because it is static. The directory goes at a
    // normal exit, when atexit handlers run.
    std::atexit([] { std::filesystem::remove_all(profile); });
    GameRoot::prepare({.profile = profile}, StandIns::Pace::Lockstep);
    overlayStoredRecord(fullLobbyRecord());
    Device::current().screenSize = phoneScreen;
    GameWindow::requireContext();
    GameRoot::enterFirstScene();
    // Game time advances by a fixed 1/60 s a frame whatever the real speed, so a slow machine gets
    // the same number of frames to reach the lobby.
    for (int frame = 0; frame < mostStartFrames && !FishModel::Instance(); ++frame) Scene::runFrame(1.0 / 60);
    if (!FishModel::Instance()) fail("the lobby did not come");
}

void fullLobbyFrame(benchmark::State& state) {
    // The comma expression runs enterFullLobby once per process and stores true, so repetitions
    // measure the lobby already entered instead of starting the game again.
    static const bool entered = (enterFullLobby(), true);
    (void)entered;
    static const RenderTarget target(phoneScreen);
    for (int frame = 0; frame < warmUpFrames; ++frame) frameMilliseconds(target);
    if (const char* file = std::getenv("GULPMAW_BENCH_SHOT")) Renderer::screenshot(file);

    const frames::Figures figures = frames::report(state, frames::measure(state, target));
    std::fprintf(stderr,
                 "renderer %s\nmedian %.2f ms (budget %.1f), p99 %.2f ms (budget %.1f), %d draw calls (budget %d), "
                 "%d triangles\n",
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)), figures.median, medianBudgetMs, figures.p99,
                 p99BudgetMs, figures.drawCalls, drawCallBudget, figures.triangles);
}

BENCHMARK(fullLobbyFrame)->Name("FullLobbyFrame")->UseManualTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
