/*
 * Announces a newly won fish or skin and, when the player continues, decides what comes next.
 * Show() settles which fish is meant, opens the window and fills it through showSkin() or
 * showFish(), depending on whether a skin name was passed. The continue button closes the window
 * and then follows one of three routes, chosen from the one-key purchase flag in GameConfig and
 * the stored skin name. The special-fish flag in GameConfig is shared with other windows, so each
 * route clears it.
 */
#include "ui/popups/UIGetFish.h"

#include <charconv>

#include "engine/canvas/Image.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/data/rows/DRole.h"
#include "framework/data/rows/DSkin.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/popups/OneKeyBuyManage.h"
#include "game/popups/PushManage.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "game/tutorial/GuideManage.h"

REGISTER_COMPONENT(UIGetFish);

namespace {

constexpr int specialFishLesson = 17;

/// The skin index after the "_" of "fish_skin", counting from 1; 0 when there is none.
int skinIndexOf(const std::string& look) {
    // For "17_2" the underscore is at position 2, parsing starts at the next character and the
    // result is 2. Text that is not a number leaves index at 0.
    const std::size_t at = look.find('_');
    int index = 0;
    if (at != std::string::npos) std::from_chars(look.data() + at + 1, look.data() + look.size(), index);
    return index;
}

}  // namespace

void UIGetFish::init() {
    UIWindow::init();
    onClick("Window/NewFish/ContinueBtn", [this] { btnCallBack_newFish(); });
}

void UIGetFish::Show(bool isClser, int fishId, const std::string& isSkin) {
    if (!isInit()) init();
    GameEvents::OnForceCloseNoStack.raise();
    pushIsClear = isClser;
    // The placeholder is replaced by a real id here, because both fill methods look up rows by
    // fishId_.
    fishId_ = fishId == Screens::currentFish ? UserData::Manage().currentRoleId() : fishId;
    isFishSkin = isSkin;
    show();
    SoundManager::Manage().playEffect(SoundName::Unlock);
    if (isFishSkin.empty()) {
        showFish();
    } else {
        showSkin();
    }
    // The size is taken from the picture just set, so this has to follow showSkin() or showFish().
    node().child<Image>("Window/NewFish/Icon").setNativeSize();
    if (isClser) PushManage::Instance()->clearPushData();
}

void UIGetFish::showSkin() {
    // Skins count from 1 in the name but from 0 in the row, so "17_2" reads name and description
    // 1.
    const int index = skinIndexOf(isFishSkin);
    node().child<Image>("Window/NewFish/Icon").setPicture(Res::getFishIcon(isFishSkin));
    node().child<LocalizationConfig>("Window/NewFish/Title").SetKey("ui_getfish_skin");
    if (const DFishSkin* skins = MyGlobal::getDFishSkin(fishId_)) {
        node().child<LocalizationConfig>("Window/NewFish/FishName").SetKey(skins->getNameToIndex(index - 1));
        node().child<LocalizationConfig>("Window/NewFish/Explain").SetKey(skins->getDesToIndex(index - 1));
    }
}

void UIGetFish::showFish() {
    node().child<LocalizationConfig>("Window/NewFish/Title").SetKey("ui_getfish_title");
    auto& name = node().child<LocalizationConfig>("Window/NewFish/FishName");
    auto& explain = node().child<LocalizationConfig>("Window/NewFish/Explain");
    // A special fish is described by its DSkin row, and its icon comes from that row's preId
    // instead of fishId_.
    if (const DSkin* row = DataManage::Instance().getData<DSkin>(MyGlobal::getDSkinId(fishId_))) {
        node()
            .child<Image>("Window/NewFish/Icon")
            .setPicture(Res::getFishIcon(MyGlobal::getFishSkinIconId(row->preId)));
        name.SetKey(row->name);
        explain.SetKey(row->synthesisText);
        return;
    }
    // An ordinary fish has no special-fish row: its own row names it.
    node().child<Image>("Window/NewFish/Icon").setPicture(Res::getFishIcon(MyGlobal::getFishSkinIconId(fishId_)));
    if (const DRole* role = DataManage::Instance().getData<DRole>(fishId_)) {
        name.SetKey(role->name);
        explain.SetKey(role->synthesisText);
    }
}

void UIGetFish::btnCallBack_newFish() {
    // A second press finds the window closed and cannot move the queue on twice.
    if (!IsShow()) return;
    close();
    // The one-key purchase comes first, even when a skin was announced, and the queue is not run
    // on this route.
    if (GameConfig::OpenOneKeyRewarding) {
        GameConfig::isGetSpecialFish = false;
        OneKeyBuyManage::Instance()->popupOneKey();
    } else if (!isFishSkin.empty()) {
        GameConfig::isGetSpecialFish = false;
        const int avatar = MyGlobal::getHeadIdForFishSkinId(isFishSkin);
        // Without an avatar window to hand over to, nothing else would let the queue go on.
        if (avatar == 0 || !openAvatarReward || !openAvatarReward(avatar)) GameEvents::OnPushRun.raise();
    } else {
        GameEvents::OnPushRun.raise();
        // The lesson needs both the flag and a Show() that asked for the queue to be emptied. The
        // flag is lowered before the lesson starts.
        if (GameConfig::isGetSpecialFish && pushIsClear) {
            GameConfig::isGetSpecialFish = false;
            GuideManage::Instance().TryDoGuide(specialFishLesson, true);
        }
        GameConfig::isGetSpecialFish = false;
    }
}

void UIGetFish::show() {
    UIWindow::show();
    GameEvents::OnOpenRoad.raise(false);
}

void UIGetFish::close() {
    // Closing a hidden window raises nothing, so the lobby is not opened by a window that was not
    // covering it.
    if (!IsShow()) return;
    UIWindow::close();
    // However it is closed, the lobby behind takes touches again.
    GameEvents::OnOpenRoad.raise(true);
}
