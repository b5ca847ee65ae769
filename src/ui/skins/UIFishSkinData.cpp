// The skin on show: what it costs or where it comes from, putting it on and unlocking it.

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/popups/UIGetFish.h"
#include "ui/skins/UIFishSkin.h"

namespace {

// Every lookup through at() hangs off this path; the reward panel sits outside it and is looked up
// by its own full path.
constexpr std::string_view info = "Bg/ShowMain/Info";

// Joins a child name to the info path, so at("Unlcok/2") yields "Bg/ShowMain/Info/Unlcok/2".
std::string at(std::string_view child) {
    return fmt::format("{}/{}", info, child);
}

}  // namespace

// Works out what a press on unlock leads to without changing anything, so the balances come in as
// arguments. Each currency condition must be met, and the first one that falls short ends the
// search. With 50 pearls and 3 cards asked, holding 60 and 2 gives NoCards, while 60 and 3 gives
// Pay with both prices filled in.
UIFishSkin::UnlockPlan UIFishSkin::planUnlock(const DFishSkin::Conditions& conditions, int pearlsHeld, int cardsHeld) {
    UnlockPlan plan;
    bool priced = false;
    for (const auto& [kind, value] : conditions) {
        switch (kind) {
            case Pearls:
                // A balance of zero or less is refused even when the asked value is zero, so the
                // first test is not covered by the second.
                if (pearlsHeld <= 0 || pearlsHeld < value) return {UnlockPlan::Outcome::NoPearls};
                plan.pearls = value;
                priced = true;
                break;
            case SkinCards:
                if (cardsHeld <= 0 || cardsHeld < value) return {UnlockPlan::Outcome::NoCards};
                plan.cards = value;
                priced = true;
                break;
            // A pass or festival condition wins at once and drops any price gathered so far; the
            // fourth field carries the pass track for goToPass.
            case PassSeason: return {UnlockPlan::Outcome::Pass, 0, 0, value};
            case Festival: return {UnlockPlan::Outcome::Festival};
            // Other kinds, ReachFish among them, neither block nor price the skin. If nothing else
            // is listed, the outcome is Nothing and the press has no effect.
            default: break;
        }
    }
    plan.outcome = priced ? UnlockPlan::Outcome::Pay : UnlockPlan::Outcome::Nothing;
    return plan;
}

// Marks the avatar tied to a look as owned and puts it on in the same step, replacing the one worn
// before.
int UIFishSkin::grantSkinAvatar(const std::string& look) {
    // A look without an avatar answers 0, which is no avatar to own or wear.
    const int avatar = MyGlobal::getHeadIdForFishSkinId(look);
    if (avatar == 0) return 0;
    UserData& user = UserData::Manage();
    user.SetUdHeadInfo(avatar, true, 0);
    user.setCurHeadInfoIcon(avatar);
    return avatar;
}

// The page counts skins from 0 while the user record counts them from 1, hence index + 1. With a
// record of 10, skin 0 of fish 12 is refused here, but skin 1 of the same fish is still looked up.
// Fish ids of 0 or below skip the record test.
bool UIFishSkin::isOwned(int index) const {
    const UserData& user = UserData::Manage();
    // The first skin of a fish beyond the record is never owned yet, whatever the roster says.
    if (index == 0 && currentFishId_ > 0 && currentFishId_ > user.curremtMaxRoleId()) return false;
    return user.curFishIsHaveSomeSkin(currentFishId_, index + 1);
}

// Redraws the info panel for one skin. The index is stored before the row check because the button
// handlers and showOwned read it from the member.
void UIFishSkin::ShowFishData(int index) {
    curFishSkinIndex_ = index;
    if (!dFishSkin_) return;
    child<LocalizationConfig>(at("FishName")).SetKey(dFishSkin_->getNameToIndex(index));
    child<LocalizationConfig>(at("FishDes")).SetKey(dFishSkin_->getDesToIndex(index));
    // These three are cleared up front because showConditions switches them on for some kinds and
    // does not clear them in every branch.
    child(at("UnlockPassCheck")).setActive(false);
    child(at("Unlcok/1")).setActive(false);
    child(at("UnlockFestival")).setActive(false);
    if (isOwned(index)) {
        showOwned(true);
        return;
    }
    // Sets the not-owned state first, with no button showing; showConditions then decides on the
    // unlock button. A skin without conditions stays in that state.
    showOwned(false);
    if (const auto conditions = dFishSkin_->getUnlock(index)) showConditions(*conditions);
}

// Picks between the "in use" mark and the choose button. A skin counts as in use when its fish is
// the current one and that fish wears this very skin, so the worn skin of another fish still
// offers the choose button.
void UIFishSkin::showOwned(bool owned) {
    UserData& user = UserData::Manage();
    child(at("Unlcok")).setActive(!owned);
    const bool inUse = owned && currentFishId_ == user.currentRoleId() &&
                       curFishSkinIndex_ + 1 == user.getUseSkinIdForFishId(currentFishId_);
    child(at("Already")).setActive(inUse);
    child(at("ChooseBtn")).setActive(owned && !inUse);
    child(at("UnlockBtn")).setActive(false);
}

// Shows what the skin asks for and whether the unlock button appears. It reads dFishSkin_
// unchecked, so the caller must have tested it, as ShowFishData does.
void UIFishSkin::showConditions(const DFishSkin::Conditions& conditions) {
    Node& rows = child(at("Unlcok"));
    rows.setActive(true);
    auto price = [this](std::string_view row, int value) {
        child(at(row)).setActive(true);
        child<Label>(fmt::format("{}/{}/Number", info, row)).setText(fmt::format("{}", value));
    };
    bool unlockShown = false;
    if (conditions.size() >= 2) {
        for (const auto& [kind, value] : conditions) {
            // Overwritten on each pass, so the last condition listed decides the button.
            unlockShown = kind != ReachFish;
            if (kind == ReachFish) {
                // Reaching a fish clears both price rows, so a price has to come after it in the
                // list to stay visible.
                child(at("Unlcok/2")).setActive(false);
                child(at("Unlcok/3")).setActive(false);
                child(at("Unlcok/1")).setActive(true);
            } else if (kind == Pearls) {
                price("Unlcok/2", value);
            } else if (kind == SkinCards) {
                price("Unlcok/3", value);
            }
        }
    } else if (!conditions.empty()) {
        const auto [kind, value] = *conditions.begin();
        unlockShown = kind != ReachFish;
        child(at("Unlcok/1")).setActive(kind == ReachFish);
        child(at("Unlcok/2")).setActive(false);
        child(at("Unlcok/3")).setActive(false);
        if (kind == Pearls) price("Unlcok/2", value);
        if (kind == SkinCards) price("Unlcok/3", value);
        if (kind == PassSeason) {
            rows.setActive(false);
            // The pass row shows either way, but the button needs the skin's season to be the
            // running one; goToPass makes the same test again.
            unlockShown = dFishSkin_->howPassCheck == UserData::Manage().curPassCheckSeason();
            child(at("UnlockPassCheck")).setActive(true);
        } else if (kind == Festival) {
            rows.setActive(false);
            unlockShown = GameConfig::IsHaveFestival;
            const std::string note = dFishSkin_->getFestivalDes(curFishSkinIndex_);
            // A note of "0" means there is no text for this skin, and the festival row stays
            // hidden.
            if (note != "0") {
                child(at("UnlockFestival")).setActive(true);
                child<LocalizationConfig>(at("UnlockFestival")).SetKey(note);
            }
        }
    }
    child(at("UnlockBtn")).setActive(unlockShown);
    child(at("ChooseBtn")).setActive(false);
    child(at("Already")).setActive(false);
}

// Stores the fish and its skin before redrawing and raising the event, so the panel and the
// listeners read the new choice. The page closes last.
void UIFishSkin::OnClickChoose() {
    UserData& user = UserData::Manage();
    user.setCurrentRoleId(currentFishId_);
    user.setUseSkinIdToFish(currentFishId_, curFishSkinIndex_ + 1, false);
    ShowFishData(curFishSkinIndex_);
    GameEvents::OnFishSkinChange.raise(currentFishId_);
    btnCallBack_back();
}

void UIFishSkin::OnClicjUnlock() {
    // A skin just paid for is owned: a second press on the way out buys nothing again.
    if (!dFishSkin_ || isOwned(curFishSkinIndex_)) return;
    const auto conditions = dFishSkin_->getUnlock(curFishSkinIndex_);
    if (!conditions) return;
    const UserData& user = UserData::Manage();
    // Planned from the balances at the moment of the press, not from what the panel showed when it
    // was drawn.
    const UnlockPlan plan = planUnlock(*conditions, user.pearlNumber(), user.skinCrad());
    switch (plan.outcome) {
        case UnlockPlan::Outcome::NoPearls: MyTools::sendGaomeTips("ui_pea_no"); break;
        case UnlockPlan::Outcome::NoCards: MyTools::sendGaomeTips("ui_cou_no"); break;
        case UnlockPlan::Outcome::Pass: goToPass(plan.passTrack); break;
        case UnlockPlan::Outcome::Festival: goToFestival(); break;
        case UnlockPlan::Outcome::Pay: unlockPaid(plan); break;
        case UnlockPlan::Outcome::Nothing: break;
    }
}

// Leads to the pass that grants the skin. Below the required record level, or in another season,
// it returns before closing anything, so the page stays open.
void UIFishSkin::goToPass(int passTrack) {
    UserData& user = UserData::Manage();
    if (user.curremtMaxRoleId() < GameConfig::passCheckUnlockLevel ||
        user.curPassCheckSeason() != dFishSkin_->howPassCheck)
        return;
    // The event goes out just when the track really changes, so reopening the same track does not
    // stir its listeners.
    if (user.currentUsePassCheckId() != passTrack) {
        user.setCurrentUsePassCheckId(passTrack);
        GameEvents::OnPassCheckLevelChange.raise();
    }
    btnCallBack_back();
    // The hook set from outside comes first; without one the window is looked up by name, and
    // nothing opens if that gives null.
    if (openPassCheck) {
        openPassCheck();
    } else if (UIWindow* pass = WindowManage::Instance().getWindow("UIPassCheck")) {
        pass->show();
    }
}

void UIFishSkin::goToFestival() {
    btnCallBack_back();
    if (openShop) {
        // The hook can go straight to the festival panel, while the fallback below shows the shop
        // without choosing a panel.
        openShop(festivalShopPanel);
    } else if (UIWindow* shop = WindowManage::Instance().getWindow("UIShop")) {
        shop->show();
    }
}

// Takes the price and puts the skin on. It does not check the balances itself: the plan must come
// from planUnlock with the outcome Pay, worked out just before.
void UIFishSkin::unlockPaid(const UnlockPlan& plan) {
    UserData& user = UserData::Manage();
    user.setPearlNumber(user.pearlNumber() - plan.pearls);
    user.setSkinCrad(user.skinCrad() - plan.cards);
    user.setCurrentRoleId(currentFishId_);
    // An ordinary fish not on the roster yet keeps the skin all the same: it was paid for.
    user.setUseSkinIdToFish(currentFishId_, curFishSkinIndex_ + 1, currentFishId_ > 0);
    ShowFishData(curFishSkinIndex_);
    // Set before the reward panel opens, which draws its picture from it; OnClickGetSkin reads it
    // again later to find the avatar.
    forSkinId_ = MyGlobal::getFishSkinCardId(currentFishId_);
    grantSkinAvatar(forSkinId_);
    GameEvents::OnHeadRedTipsChange.raise();
    refreshMoney();
    openNewSkinPanel();
}

// Fills the reward panel from two members: the picture from forSkinId_, the texts from
// curFishSkinIndex_. Both must still belong to the skin just bought.
void UIFishSkin::openNewSkinPanel() {
    SoundManager::Manage().playEffect(SoundName::Unlock);
    Node& panel = child("Bg/GetNewSkin");
    panel.setActive(true);
    panel.child<Image>("RewardFishHead").setPicture(Res::getFishIcon(forSkinId_));
    panel.child<LocalizationConfig>("FishName").SetKey(dFishSkin_->getNameToIndex(curFishSkinIndex_));
    panel.child<LocalizationConfig>("FishDes").SetKey(dFishSkin_->getDesToIndex(curFishSkinIndex_));
}

// Closes the reward panel. The skin change is announced here and not in unlockPaid, so listeners
// hear of a bought skin once the player has dismissed the panel. The avatar reward opens last,
// after the page has closed, and is skipped for a look without an avatar.
void UIFishSkin::OnClickGetSkin() {
    child("Bg/GetNewSkin").setActive(false);
    GameEvents::OnFishSkinChange.raise(currentFishId_);
    btnCallBack_back();
    const int avatar = MyGlobal::getHeadIdForFishSkinId(forSkinId_);
    if (avatar != 0 && UIGetFish::openAvatarReward) UIGetFish::openAvatarReward(avatar);
}
