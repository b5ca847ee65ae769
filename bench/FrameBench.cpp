/*
 * Measures whole frames of the battle stage and reports them against the shared budgets. The
 * screen size and the GL context come first, then the stage and the target, then unmeasured frames
 * to warm up, and only then the timed loop. Stage and target are static, so repeated runs reuse
 * them.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BattleStage.h"
#include "FrameBudget.h"
#include "engine/core/Device.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {

using namespace frames;

void busiestBattleFrame(benchmark::State& state) {
    Device::current().screenSize = phoneScreen;
    GameWindow::requireContext();
    // Built once, so that repetitions measure the same stage rather than one stage on top of another.
    static const BattleStage stage = BattleStage::build();
    static const RenderTarget target(phoneScreen);
    for (int frame = 0; frame < warmUpFrames; ++frame) frameMilliseconds(target);
    // To see what is measured.
    if (const char* file = std::getenv("GULPMAW_BENCH_SHOT")) Renderer::screenshot(file);

    // measure runs first, as its result is an argument of report. The draw calls and triangles
    // that report reads are therefore those of the last timed frame.
    const frames::Figures figures = frames::report(state, frames::measure(state, target));
    state.counters["fish"] = stage.fishCount();
    state.counters["fish_triangles"] = stage.fishTriangles();
    // Names the GL renderer beside the figures, since times from different renderers cannot be
    // compared directly.
    std::fprintf(stderr,
                 "renderer %s\nmedian %.2f ms (budget %.1f), p99 %.2f ms (budget %.1f), %d draw calls (budget %d), "
                 "%d triangles of which %d are fish\n",
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)), figures.median, medianBudgetMs, figures.p99,
                 p99BudgetMs, figures.drawCalls, drawCallBudget, figures.triangles, stage.fishTriangles());
}

BENCHMARK(busiestBattleFrame)
    ->Name("BusiestBattleFrame")
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
