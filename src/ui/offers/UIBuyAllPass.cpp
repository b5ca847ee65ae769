/*
 * Dresses the all-tracks offer for the current season, then leaves opening and both exits to the
 * base class.
 */
#include "ui/offers/UIBuyAllPass.h"

#include <string>

#include "engine/scene/Node.h"
#include "framework/data/rows/DPassCheck.h"
#include "framework/widgets/VeyImageState.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(UIBuyAllPass);

void UIBuyAllPass::init() {
    UIWindow::init();
    bindButtons("Window/GotoBuy");
}

void UIBuyAllPass::Show(bool shopOpen, bool isPush) {
    if (!isInit()) init();
    const int season = UserData::Manage().curPassCheckSeason();
    for (int s = 1; s <= DPassCheck::Seasons; ++s) node().child("Window/bg" + std::to_string(s)).setActive(s == season);
    // Seasons count from 1 but the image states from 0, so season 2 takes state 1.
    node().child<VeyImageState>("Window/costCardImage").setStateIndex(season - 1);
    showFrom(shopOpen, isPush);
}

int UIBuyAllPass::offerId() const {
    return GameConfig::PassCheckAllBuyId;
}
