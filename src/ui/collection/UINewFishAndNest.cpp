/*
 * Shows the merge that led to a new record fish, offers diamonds for a video and then opens what
 * comes next. Show fills the window and starts the animation, and offerChoices reveals the texts
 * and buttons step by step. From there the player goes straight to goOn, or through watchVideo and
 * collectReward, which pays and then calls goOn itself. isCanClickAni holds back the video and
 * goOn until the animation is over, and rewardNumber carries the diamonds from Show to
 * collectReward.
 */
#include "ui/collection/UINewFishAndNest.h"

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Animation.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DRole.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/record/UserData.h"
#include "services/adverts/AfterVideo.h"
#include "ui/collection/VideoIcons.h"

REGISTER_COMPONENT(UINewFishAndNest);

namespace {

// The picture's name joins the level and the skin in use: level 12 with skin 3 is "12_3".
const Picture* iconOf(int fishId) {
    return Res::getFishIcon(fmt::format("{}_{}", fishId, UserData::Manage().getUseSkinIdForFishId(fishId)));
}

}  // namespace

void UINewFishAndNest::init() {
    UIWindow::init();
    onClick("Window/NewFish/LookAdBtn", [this] { watchVideo(); });
    onClick("Window/NewFish/ContinueBtn", [this] { goOn(); });
    onClick("Window/Rewarded/BtnClose", [this] { collectReward(); });
}

void UINewFishAndNest::Show(bool nestGained) {
    if (!isInit()) init();
    // In this class only the last branch of goOn raises the matching true; the other branches
    // leave that to what they open.
    GameEvents::OnOpenRoad.raise(false);
    node().child("Window/NewFish").setActive(true);
    node().child("Window/Rewarded").setActive(false);
    show();
    gridId = nestGained;
    isCanClickAni = false;
    for (const char* path : {"Window/NewFish/LookAdBtn", "Window/NewFish/ContinueBtn", "Window/NewFish/Explain",
                             "Window/NewFish/FishName"}) {
        node().child(path).setActive(false);
    }
    // The record must already be raised when Show is called: at record 7, two pictures of fish 6
    // merge into fish 7. At record 1 the old fish is held at 1.
    const int record = UserData::Manage().curremtMaxRoleId();
    const DFish* fish = DataManage::Instance().getData<DFish>(record);
    // Without a table row the reward is 0, and offerChoices then leaves the video button hidden.
    rewardNumber = fish ? fish->reward : 0;
    node().child<Label>("Window/NewFish/LookAdBtn/adNumber").setText(fmt::format("+{}", rewardNumber));
    for (const char* path : {"Window/NewFish/NewFishAni/qian", "Window/NewFish/NewFishAni/qian_02"}) {
        node().child<Image>(path).setPicture(iconOf(std::max(record - 1, 1)));
    }
    node().child<Image>("Window/NewFish/NewFishAni/hou").setPicture(iconOf(record));
    showVideoIcons(node().child("Window/NewFish/LookAdBtn"));
    Node& merging = node().child("Window/NewFish/NewFishAni");
    for (ParticleSystem* particles : merging.allBelow<ParticleSystem>()) particles->play();
    merging.get<Animation>().play(mergeClip);
    SoundManager::Manage().playEffect(SoundName::NewCompose);
    RefreshRedDot.raise(false);
    run(offerChoices());
}

// With a reward, the video button comes after 4 seconds and the continue button one second later;
// without one, the continue button comes at 4 seconds.
Routine UINewFishAndNest::offerChoices() {
    co_await waitSeconds(animationSeconds);
    const int record = UserData::Manage().curremtMaxRoleId();
    if (const DRole* role = DataManage::Instance().getData<DRole>(record)) {
        node().child<LocalizationConfig>("Window/NewFish/Explain").SetKey(role->synthesisText);
        node().child<LocalizationConfig>("Window/NewFish/FishName").SetKey(role->name);
    }
    node().child("Window/NewFish/Explain").setActive(true);
    node().child("Window/NewFish/FishName").setActive(true);
    isCanClickAni = true;
    if (rewardNumber > 0) {
        node().child("Window/NewFish/LookAdBtn").setActive(true);
        co_await waitSeconds(continueAfterVideoButton);
    }
    node().child("Window/NewFish/ContinueBtn").setActive(true);
}

void UINewFishAndNest::watchVideo() {
    if (!isCanClickAni) return;
    // The callback only swaps the panels; the diamonds are paid when the player closes the reward
    // panel.
    afterVideo(this, "diamond_synthesis", [this] {
        node().child("Window/NewFish").setActive(false);
        node().child("Window/Rewarded").setActive(true);
        node().child<Label>("Window/Rewarded/Content/Item/TxtAmount").setText(std::to_string(rewardNumber));
    });
}

void UINewFishAndNest::collectReward() {
    UserData& user = UserData::Manage();
    user.setDiamonds(user.diamonds() + rewardNumber);
    // Cleared once paid, so another click on the close button adds no diamonds.
    rewardNumber = 0;
    GameEvents::OnCanvasMainFlyImage.raise(10, Vec3(0), true);
    // goOn refuses to run while this flag is down.
    isCanClickAni = true;
    goOn();
}

void UINewFishAndNest::goOn() {
    // Once the window is closed, a second click ends here and opens nothing twice.
    if (!isCanClickAni || !IsShow()) return;
    const DFish* fish = DataManage::Instance().getData<DFish>(UserData::Manage().curremtMaxRoleId());
    const int unlock = fish ? fish->systemUnlock : 0;
    close();
    // The new-nest notice brings the feature notice after it, so a widening leaves both to it.
    if (gridId && openReward) {
        openReward(newNestPopup);
    } else if (!gridId && unlock > 0 && openReward) {
        openReward(unlock);
    } else if (UserData::Manage().openBuyTalent() > 0) {
        GameEvents::additionalTalent.raise();
    } else {
        GameEvents::OnOpenRoad.raise(true);
    }
}
