#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "FrameBudget.h"
#include "MatchSession.h"
#include "battle/live/ElementsManage.h"
#include "engine/core/Device.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

namespace {

using frames::phoneScreen;

/// Enough of the segment ladder for the lobby to open survival.
constexpr int survivalSegmentExp = 12000;

/// A frame of a survival run well under way, with its mines, sharks and gem clusters out and the boss about to be
/// announced: the game's work and the drawing at a phone's size, through to the last pixel.
void survivalFrame(benchmark::State& state) {
    Device::current().screenSize = phoneScreen;
    MatchSession& session = MatchSession::instance();
    UserData::Manage().setSegmentExp(survivalSegmentExp);
    session.run({"until", "UIMain/Group/DataPanel/GameMode/LiveBtn"});
    session.run({"dismiss"});
    session.run({"tap", "UIMain/Group/DataPanel/GameMode/LiveBtn"});
    session.run({"until", "UIBattle/BackBtn", "10"});
    session.run({"autoplay", "24"});
    static const RenderTarget target(phoneScreen);
    state.counters["obstacles"] = static_cast<double>(ElementsManage::Instance()->obstacles().size());
    int ongoing = 0;
    const std::vector<double> times =
        frames::measure(state, target, [&ongoing] { ongoing += GameConfig::GameOngoing; });
    frames::report(state, times);
    state.counters["running"] = static_cast<double>(ongoing) / static_cast<double>(times.size());
}

}  // namespace

BENCHMARK(survivalFrame)->Name("SurvivalFrame")->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
