#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "MatchSession.h"
#include "battle/arena/Monster.h"
#include "battle/arena/MonsterManage.h"
#include "drive/Frames.h"
#include "game/GameConfig.h"

namespace {

/// A whole battle of 90 s under the driver may take this much of the machine's time.
constexpr double battleBudgetSeconds = 1.5;
/// Frames measured at each prey count: ten seconds of a match, so all three counts fit in one.
constexpr int stepFrames = 600;

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A returning player's battle from the lobby's button to the whistle, played by the driver's autoplay as a player
/// would, then its overtime declined and its income collected. "match_s" is the battle itself, the countdown to the
/// whistle; "whole_s" adds the loading screen, the opponent cards and the settlement.
void battleUnderTheDriver(benchmark::State& state) {
    MatchSession& session = MatchSession::instance();
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts
        const auto start = std::chrono::steady_clock::now();
        const double match = session.playBattle();
        const double whole = seconds(start);
        state.SetIterationTime(match);
        state.counters["match_s"] = match;
        state.counters["whole_s"] = whole;
        state.SetLabel(match < battleBudgetSeconds ? "within budget" : "over budget");
    }
}

/// One frame of a running battle (at 60 a second, so about one fixed step of the arena) with the map's prey, four
/// times and sixteen times as many. The added prey are the map's own kinds in their proportions.
void matchFrame(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    MatchSession& session = MatchSession::instance();
    session.enterMatch();
    MonsterManage& prey = *MonsterManage::Instance();
    // The map's own count, as the first of the three found it, is the unit.
    static const size_t mapPrey = prey.monsters().size();
    std::vector<int> kinds;
    for (const auto& monster : prey.monsters()) kinds.push_back(monster->monsterId);
    for (size_t next = 0; !kinds.empty() && prey.monsters().size() < mapPrey * times; ++next) {
        prey.setUpSingleFish(1, kinds[next % kinds.size()]);
    }
    session.run({"wait", "1"});
    state.counters["prey"] = static_cast<double>(prey.monsters().size());
    std::vector<double> frames;
    int ongoing = 0;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts
        const auto start = std::chrono::steady_clock::now();
        Frames::run();
        const double took = seconds(start);
        state.SetIterationTime(took);
        frames.push_back(took * 1000);
        ongoing += GameConfig::GameOngoing;
    }
    state.counters["median_ms"] = median(frames);
    state.counters["running"] = static_cast<double>(ongoing) / stepFrames;
    session.leaveMatch();
}

}  // namespace

BENCHMARK(battleUnderTheDriver)
    ->Name("Battle90sUnderTheDriver")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(matchFrame)
    ->Name("MatchFrameByPrey")
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->UseManualTime()
    ->Iterations(stepFrames)
    ->Unit(benchmark::kMicrosecond);
