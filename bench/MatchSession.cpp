/*
 * Runs the game through a scripted driver so that benchmarks can play battles by command. The
 * constructor prepares the profile and the game and waits for the lobby. From there enterMatch
 * leads into a match, and either leaveMatch or finishBattle leads back, so calls can follow one
 * another.
 */
#include "MatchSession.h"

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "app/GameRoot.h"
#include "app/StartOptions.h"
#include "drive/Driver.h"
#include "drive/Frames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/platform/GameWindow.h"
#include "game/record/RecordOverlay.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t seed = 1;
constexpr const char* fightButton = "UIMain/Group/DataPanel/GameMode/FightBtn";

}  // namespace

MatchSession& MatchSession::instance() {
    static MatchSession session;
    return session;
}

MatchSession::MatchSession() {
    std::string pattern = (fs::temp_directory_path() / "gulpmaw-bench-XXXXXX").string();
    // Without a profile directory no session can be built, so the process ends here.
    if (!mkdtemp(pattern.data())) std::abort();
    profile_ = pattern;
    Log::setEnabled(false);
    StartOptions options;
    options.profile = profile_;
    GameRoot::prepare(options, StandIns::Pace::Lockstep);
    overlayStoredRecord("{}");  // a returning player, past the first-run match
    // The same fixed seed goes to the game's random numbers here and to the driver below.
    Random::seed(seed);
    WallClock::setUnixSeconds(WallClock::unixSeconds());
    GameWindow::requireContext();
    Frames::watchResources();
    GameRoot::enterFirstScene();
    Frames::run();
    // Static, so the pointer kept in the session stays valid after the constructor returns. It
    // must be set before the first call to run, which goes through it.
    static Driver driver(std::cerr, seed);
    driver_ = &driver;
    run({"until", fightButton});
}

void MatchSession::run(const std::vector<std::string>& words) {
    driver_->execute(words);
}

void MatchSession::enterMatch() {
    run({"until", fightButton});
    // The lobby of a returning player opens its day's pop-ups first, as it would for a player.
    run({"dismiss"});
    run({"tap", fightButton});
    run({"until", "UIBattle/BackBtn", "10"});
}

void MatchSession::leaveMatch() {
    run({"tap", "UIBattle/BackBtn"});
    run({"until", fightButton, "20"});
}

double MatchSession::playBattle() {
    enterMatch();
    return finishBattle();
}

double MatchSession::finishBattle() {
    const auto play = std::chrono::steady_clock::now();
    run({"autoplay"});
    // Read before the windows after the battle are handled, so the result covers the autoplay
    // alone.
    const double match = std::chrono::duration<double>(std::chrono::steady_clock::now() - play).count();
    run({"until", "UIContinue/Window/NoBtn", "5"});
    run({"tap", "UIContinue/Window/NoBtn"});
    run({"until", "UISettlement/SettlementBg/NoBtn", "20"});
    run({"tap", "UISettlement/SettlementBg/NoBtn"});
    run({"until", "UIMain", "20"});
    return match;
}
