/*
 * Pays out a reward string: a lone adornment or head frame is unlocked by its id, and other
 * non-empty rewards go to the current screen to be shown.
 */
#include "ui/road/RoadReward.h"

#include "framework/windows/WindowManage.h"
#include "game/Screens.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/avatars/UIHeadReward.h"

namespace RoadReward {

void grant(std::string_view reward) {
    if (reward == "0") return;
    const PropInfo items = MyGlobal::getPropInfo(reward);
    if (items.empty()) return;
    if (items.rewardIds.size() == 1 && items.rewardIds[0] == adornmentItem) {
        // For these two items the amount is an id, not a quantity: an amount of 5 unlocks
        // adornment 5.
        const int adornId = items.rewardAmount[0];
        UserAdorn::Manage().setUdAdornInfo(adornId, true, false);
        MyGlobal::GetAdornReward(adornId, true, false);
        return;
    }
    if (items.rewardIds.size() == 1 && items.rewardIds[0] == headFrameItem) {
        const int frameId = items.rewardAmount[0];
        UserData& user = UserData::Manage();
        user.SetUdHeadFrame(frameId, true, 0, true);
        user.setCurHeadFrameIcon(frameId);
        // The frame is already unlocked and current by now, so a null popup only skips the
        // display.
        if (UIHeadReward* popup = WindowManage::Instance().getWindow<UIHeadReward>()) popup->ShowHead(frameId, false);
        return;
    }
    Screens::current().showItems(items, {});
}

}  // namespace RoadReward
