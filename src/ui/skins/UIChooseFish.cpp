/*
 * Lets the player browse fish and make one the current role. showChoose checks the id, opens the
 * window and calls refreshAll, which redraws the arrows, the texts, the showcase and the reward
 * boxes from currentFishId_. The arrows change that id through moveTo and touch no saved data; the
 * role is stored in btnCallBack_choose. close restores the lobby state that showChoose changed,
 * apart from the road, which the back and choose buttons reopen themselves.
 */
#include "ui/skins/UIChooseFish.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DSkin.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/showcase/FishModel.h"

REGISTER_COMPONENT(UIChooseFish);

namespace {

constexpr std::string_view notOwned = "ui_Prompt_6";
constexpr std::array<std::string_view, 4> bubblePaths{"Bg/CloseCheckBox/First/Bubble", "Bg/CloseCheckBox/Second/Bubble",
                                                      "Bg/CloseCheckBox/Third/Bubble",
                                                      "Bg/CloseCheckBox/Fourth/Bubble"};

bool owns(int fishId) {
    return UserData::Manage().getFishIsUnlocking(fishId);
}

/// A limited-term special fish is for SVIP holders only.
bool mayPlay(int fishId) {
    const DSkin* row = DataManage::Instance().getData<DSkin>(MyGlobal::getDSkinId(fishId));
    // A fish without a DSkin row, or with isTerm below 1, is open to everybody.
    return !row || row->isTerm < 1 || MyGlobal::getIsHaveNoAds();
}

}  // namespace

void UIChooseFish::fields(Fields& fields) {
    UIWindow::fields(fields);
    // Exposes the browsing order as a field. Both arrow handlers and the left arrow's visibility
    // depend on that order.
    fields("specialFishs", specialFishs);
}

void UIChooseFish::init() {
    UIWindow::init();
    onClick("Bg/backBtn", [this] { btnCallBack_back(); });
    onClick("Bg/ChooseBtn", [this] { btnCallBack_choose(); });
    onClick("Bg/BlackBg/LeftBtn", [this] { btnCallBack_left(); });
    onClick("Bg/BlackBg/RightBtn", [this] { btnCallBack_right(); });
    LevelRewardBoxes::Parts parts;
    parts.levelText = child("Bg/BarExp/LvlIcon/LvlText");
    parts.barFill = child("Bg/BarExp/Fill");
    for (int box = 0; box < 4; ++box) {
        parts.boxes[box] = child(fmt::format("Bg/Boxs/{}", box + 1));
        parts.bubbles[box] = child(bubblePaths[box]);
        // The nodes are named 1 to 4 while pressBox expects 0 to 3. box is captured by value, so
        // each handler keeps its own index after the loop has moved on.
        onClick(fmt::format("Bg/Boxs/{}", box + 1), [this, box] { boxes_.pressBox(box); });
    }
    parts.panel = child("Bg/RewardUnit");
    boxes_.setParts(std::move(parts));
    onClick("Bg/RewardUnit/ClickBtn", [this] { boxes_.claim(); });
    // Both panel buttons lead to the same claim, which also closes the panel when there is nothing
    // to grant.
    onClick("Bg/RewardUnit/SkinBtn", [this] { boxes_.claim(); });
}

void UIChooseFish::showChoose(int fishId) {
    if (!isInit()) init();
    // Ordinary ids must lie within the DFish count, and 0 or below must map to a skin row. An
    // unknown id returns before any state or event has changed, so the lobby stays as it was.
    const bool known = fishId > 0 ? fishId <= DataManage::count<DFish>() : MyGlobal::getDSkinId(fishId) != 0;
    if (!known) {
        Log::warning("no fish {} to choose", fishId);
        return;
    }
    currentFishId_ = fishId;
    GameEvents::OnOpenRoad.raise(false);
    show();
    // The panel may still be open from the last visit, and its band would belong to another fish.
    boxes_.hidePanel();
    GameConfig::isMainTipsOpen = false;
    GameEvents::DoUIMianFade.raise(0);
    // The lobby's currency bars would lie over the window's title.
    GameEvents::OnOpenSkinUI.raise(false);
    refreshAll();
}

void UIChooseFish::close() {
    // Mirrors showChoose: tips, fade and currency bars go back to their lobby state. OnOpenRoad is
    // left to the callers.
    UIWindow::close();
    GameConfig::isMainTipsOpen = true;
    GameEvents::DoUIMianFade.raise(1);
    GameEvents::OnOpenSkinUI.raise(true);
    GameEvents::OnPushRun.raise();
}

void UIChooseFish::refreshAll() {
    refreshLeftAndRight();
    refreshFishData();
    boxes_.refresh(currentFishId_);
}

void UIChooseFish::refreshLeftAndRight() {
    // The list runs downwards, so its last entry is the far left end: with the default list the
    // left arrow disappears at fish -4. The right one disappears at the highest ordinary fish.
    const bool atEnd = !specialFishs.empty() && currentFishId_ == specialFishs.back();
    child("Bg/BlackBg/LeftBtn").setActive(!atEnd);
    child("Bg/BlackBg/RightBtn").setActive(atEnd || currentFishId_ != DataManage::count<DFish>());
}

void UIChooseFish::refreshFishData() {
    // The showcase follows each step of the browsing, which is why btnCallBack_back has to put the
    // current role back on it.
    if (FishModel* showcase = FishModel::Instance()) showcase->Show(currentFishId_);
    auto& name = child<LocalizationConfig>("Bg/FishName");
    auto& des = child<LocalizationConfig>("Bg/FishDes");
    if (currentFishId_ > 0) {
        const DFish& fish = DataManage::row<DFish>(currentFishId_);
        name.SetKey(fish.name);
        des.SetKey(fish.synthesisText);
    } else {
        const DSkin& skin = DataManage::row<DSkin>(MyGlobal::getDSkinId(currentFishId_));
        name.SetKey(skin.name);
        des.SetKey(skin.synthesisText);
    }
}

void UIChooseFish::moveTo(int fishId) {
    currentFishId_ = fishId;
    refreshAll();
}

void UIChooseFish::btnCallBack_left() {
    const int n = currentFishId_;
    // Among ordinary fish the step goes to the direct neighbour or is refused; it doesn't skip
    // over a fish that isn't owned.
    if (n > 1) {
        if (owns(n - 1)) return moveTo(n - 1);
        return MyTools::sendGaomeTips(std::string(notOwned));
    }
    // From fish 1 downwards, fish that can't be played are skipped. The list descends, so the
    // first match is the nearest: at fish 1, with -2 the one special fish owned and playable, 0
    // and -1 are passed over and -2 is shown.
    for (int special : specialFishs) {
        if (special < n && owns(special) && mayPlay(special)) return moveTo(special);
    }
    MyTools::sendGaomeTips(std::string(notOwned));
}

void UIChooseFish::btnCallBack_right() {
    const int n = currentFishId_;
    if (n < 0) {
        // Walks the list backwards, from the lowest id up, so the first owned id above n is the
        // nearest. From -3, owning just 0 above it, -2 and -1 are skipped. If none is found the
        // step lands on fish 1.
        for (auto special = specialFishs.rbegin(); special != specialFishs.rend(); ++special) {
            if (*special > n && owns(*special)) return moveTo(*special);
        }
        return moveTo(1);
    }
    // The last ordinary fish has no right neighbour, so the press ends without a toast.
    if (n >= DataManage::count<DFish>()) return;
    if (owns(n + 1)) return moveTo(n + 1);
    MyTools::sendGaomeTips(std::string(notOwned));
}

void UIChooseFish::btnCallBack_choose() {
    close();
    GameEvents::OnOpenRoad.raise(true);
    WindowManage::Instance().closeCurrentWindow();
    // The one place in this window where the browsed fish becomes the saved role.
    UserData::Manage().setCurrentRoleId(currentFishId_);
    if (FishModel* showcase = FishModel::Instance()) showcase->Show(currentFishId_);
}

void UIChooseFish::btnCallBack_back() {
    close();
    GameEvents::OnOpenRoad.raise(true);
    // Browsing may have left another fish on the showcase, so the saved role is shown again.
    if (FishModel* showcase = FishModel::Instance()) showcase->Show(UserData::Manage().currentRoleId());
}

Vec3 UIChooseFish::getBoxPos(int index) const {
    if (index < 0 || index > 3) return Vec3(0);
    // Children are named from 1, so index 0 reads the node "1".
    return child(fmt::format("Bg/Boxs/{}", index + 1)).localPosition();
}
