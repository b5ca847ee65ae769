#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "FrameBudget.h"
#include "MatchSession.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/core/Device.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "game/GameConfig.h"

namespace {

using namespace frames;

constexpr const char* fightButton = "UIMain/Group/DataPanel/GameMode/FightBtn";

void holdShield() {
    if (PlayerBase* player = RoleManage::Instance()->MyControlPlayer.get()) player->OpenHarpoonWd(true);
}

/// A party harpoon match of the whole game, entered as an enrolled player from the lobby, measured once the first
/// harpoon boss is out: ten fish and a boss with their harpoons and trophies, the meat of the kills, the party map's
/// floor, its six schools and the battle interface with the bosses' arrows; 540 x 960. "running" is the share of
/// measured frames in which the match ran.
void partyHarpoonFrame(benchmark::State& state) {
    Device::current().screenSize = phoneScreen;
    MatchSession& session = MatchSession::instance();
    session.run({"until", fightButton});
    session.run({"dismiss"});
    session.run({"open", "UIBattle"});
    session.run({"until", "UIBattle/BackBtn", "10"});
    session.run({"steer", "0", "1"});
    // The player's shield is held open, a fixed step at a time, so that the match still runs when the boss is out.
    constexpr int stepsToFirstBoss = 31 * 50;
    for (int step = 0; step < stepsToFirstBoss && GameConfig::GameOngoing; ++step) {
        holdShield();
        session.run({"wait", "0.02"});
    }
    static const RenderTarget target(phoneScreen);
    for (int frame = 0; frame < warmUpFrames; ++frame) frameMilliseconds(target);
    if (const char* file = std::getenv("GULPMAW_BENCH_SHOT")) Renderer::screenshot(file);

    int ongoing = 0;
    const std::vector<double> times = measure(state, target, [&ongoing] {
        holdShield();
        ongoing += GameConfig::GameOngoing;
    });
    const frames::Figures figures = frames::report(state, times);
    state.counters["running"] = static_cast<double>(ongoing) / static_cast<double>(times.size());
    std::fprintf(stderr,
                 "renderer %s\nmedian %.2f ms (budget %.1f), p99 %.2f ms (budget %.1f), %d draw calls (budget %d), "
                 "%d triangles\n",
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)), figures.median, medianBudgetMs, figures.p99,
                 p99BudgetMs, figures.drawCalls, drawCallBudget, figures.triangles);
    GameConfig::GameOngoing ? session.leaveMatch() : session.run({"until", fightButton, "30"});
}

BENCHMARK(partyHarpoonFrame)
    ->Name("PartyHarpoonFrame")
    ->UseManualTime()
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
