/*
 * Pays a one-time compensation as the window opens, not when the button is pressed. show() chooses
 * between the fish bundle and diamonds alone, records the payment and saves; collect() then closes
 * the window and hands the pop-up queue on.
 */
#include "ui/popups/UICompensate.h"

#include "engine/scene/Node.h"
#include "framework/events/GameEvents.h"
#include "game/Screens.h"
#include "game/record/UserData.h"
#include "game/rules/ItemId.h"

REGISTER_COMPONENT(UICompensate);

void UICompensate::init() {
    UIWindow::init();
    onClick("Window/GetBtn", [this] { collect(); });
}

void UICompensate::show() {
    if (!isInit()) init();
    if (IsShow()) return;
    UserData& user = UserData::Manage();
    if (user.compensateVIPOneSixEight()) {
        // Paid once already: a second entry in the queue must not pay again.
        GameEvents::OnPushRun.raise();
        return;
    }
    // A festival count above zero means diamonds only; giveFish() raises that count itself.
    const bool withFish = user.getBuyNumberForFestival(festivalOffer) <= 0;
    node().child("Window/HaveFish").setActive(withFish);
    node().child("Window/OnlyGem").setActive(!withFish);
    if (withFish) {
        giveFish();
    } else {
        user.setDiamonds(user.diamonds() + onlyGems);
    }
    UIWindow::show();
    GameEvents::OnOpenRoad.raise(false);
    // The flag is set after the rewards and before Save(), so one save holds both.
    user.setCompensateVIPOneSixEight(true);
    user.Save();
}

void UICompensate::giveFish() {
    UserData& user = UserData::Manage();
    user.setDiamonds(user.diamonds() + fishGems);
    user.setCurrentRoleId(fish);
    user.setUseSkinIdToFish(fish, skin, true);
    Screens::current().showcaseFish(fish);
    user.setBuyNumberToFestival(festivalOffer, user.getBuyNumberForFestival(festivalOffer) + 1);
    // A player who already has the avatar keeps the icon currently chosen.
    if (!user.GetUdHeadInfo(avatar).isHave) {
        user.SetUdHeadInfo(avatar, true, 0);
        user.setCurHeadInfoIcon(avatar);
    }
}

void UICompensate::collect() {
    if (!IsShow()) return;
    close();
    // The diamonds were added in show(), so nothing is credited here.
    GameEvents::OnCanvasMainFlyImage.raise(FlyKind::Diamonds, Vec3(0), true);
    GameEvents::OnPushRun.raise();
}

void UICompensate::close() {
    if (!IsShow()) return;
    UIWindow::close();
    // However it is closed, the lobby behind takes touches again.
    GameEvents::OnOpenRoad.raise(true);
}
