// The party revive at a first death, offering the video; a match is running behind it.
#include "drive/WindowSamples.h"
#include "game/GameConfig.h"
#include "ui/partyresult/UIPartyRevive.h"

namespace {

const bool registered = WindowSamples::add("UIPartyRevive", [] {
    GameConfig::OnGameOver = false;
    WindowSamples::window<UIPartyRevive>().Show(UIPartyRevive::videoOffer);
});

}  // namespace
