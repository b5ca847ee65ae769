#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "FrameBudget.h"
#include "MatchSession.h"
#include "drive/WindowSamples.h"
#include "engine/core/Device.h"
#include "engine/core/Fault.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/windows/UIWindow.h"
#include "framework/windows/WindowManage.h"

namespace {

using namespace frames;

constexpr double firstOpenBudgetMs = 30;
/// Frames between two windows, for the one closed to leave and the lobby to settle.
constexpr int settleFrames = 20;
/// The slowest windows named on the report.
constexpr size_t slowestNamed = 8;

/// The first frame of a window, in its three parts: the window made and shown, the game's frame, the drawing.
struct Split {
    double open = 0;
    double frame = 0;
    double draw = 0;
    double total() const { return open + frame + draw; }
    auto operator<=>(const Split& other) const { return total() <=> other.total(); }
    bool operator==(const Split&) const = default;
};

double since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Split timedOpen(const RenderTarget& target, const std::string& windowClass) {
    Split split;
    auto start = std::chrono::steady_clock::now();
    WindowSamples::open(windowClass);
    split.open = since(start);
    start = std::chrono::steady_clock::now();
    Scene::runFrame(1.0 / 60);
    split.frame = since(start);
    start = std::chrono::steady_clock::now();
    Renderer::drawInto(target);
    glFinish();
    split.draw = since(start);
    return split;
}

/// GULPMAW_BENCH_WINDOWS=UIShop,UIAdorn measures only those, for a profile of one window.
bool chosen(const std::string& windowClass) {
    const char* only = std::getenv("GULPMAW_BENCH_WINDOWS");
    if (!only || !*only) return true;
    return ("," + std::string(only) + ",").find("," + windowClass + ",") != std::string::npos;
}

/// Every window closed again down to the lobby.
void closeDownTo(size_t stackSize) {
    WindowManage& windows = WindowManage::Instance();
    for (int most = 20; most > 0 && windows.showStack().size() > stackSize; --most) windows.closeCurrentWindow();
}

/// Every window the game knows made and shown for the first time over a returning player's bare lobby, as the
/// driver's `open` shows it: the time from the call to the last pixel of the frame it first appears in. Each is
/// closed again before the next. A window that cannot open over the lobby (one that needs a match) is counted apart.
void everyWindowFirstOpen(benchmark::State& state) {
    MatchSession& session = MatchSession::instance();
    Device::current().screenSize = phoneScreen;
    session.run({"dismiss"});
    static const RenderTarget target(phoneScreen);
    for (int frame = 0; frame < warmUpFrames; ++frame) frameMilliseconds(target);
    const size_t lobbyStack = WindowManage::Instance().showStack().size();

    std::vector<std::pair<Split, std::string>> opened;
    std::vector<std::string> refused;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts
        for (const std::string& windowClass : WindowManage::windowClasses()) {
            if (windowClass == "UIMain") continue;  // the lobby itself, made before the first frame
            if (!chosen(windowClass)) continue;
            Split split;
            try {
                split = timedOpen(target, windowClass);
            } catch (const Fault& fault) {
                refused.push_back(windowClass + ": " + fault.what());
                continue;
            }
            opened.push_back({split, windowClass});
            closeDownTo(lobbyStack);
            if (UIWindow* window = WindowManage::Instance().getWindow(windowClass); window && window->IsShow()) {
                window->close();
            }
            for (int frame = 0; frame < settleFrames; ++frame) frameMilliseconds(target);
        }
        state.SetIterationTime(0.001);
    }
    std::ranges::sort(opened, std::greater{});
    const double slowest = opened.empty() ? 0 : opened.front().first.total();
    std::vector<double> times;
    times.reserve(opened.size());
    for (const auto& [split, windowClass] : opened) times.push_back(split.total());
    state.counters["windows"] = static_cast<double>(opened.size());
    state.counters["refused"] = static_cast<double>(refused.size());
    state.counters["slowest_ms"] = slowest;
    state.counters["median_ms"] = times.empty() ? 0 : percentile(times, 0.5);
    state.counters["over"] =
        static_cast<double>(std::ranges::count_if(times, [](double ms) { return ms > firstOpenBudgetMs; }));
    state.SetLabel(slowest <= firstOpenBudgetMs ? "within budget" : "over budget");
    std::fprintf(stderr, "%zu windows opened, slowest first (budget %.0f ms):\n", opened.size(), firstOpenBudgetMs);
    for (size_t i = 0; i < std::min(slowestNamed, opened.size()); ++i) {
        const Split& split = opened[i].first;
        std::fprintf(stderr, "  %-28s %7.2f ms: made and shown %.2f, frame %.2f, drawn %.2f\n",
                     opened[i].second.c_str(), split.total(), split.open, split.frame, split.draw);
    }
    for (const std::string& why : refused) std::fprintf(stderr, "  not opened over the lobby: %s\n", why.c_str());
}

BENCHMARK(everyWindowFirstOpen)
    ->Name("EveryWindowFirstOpen")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
