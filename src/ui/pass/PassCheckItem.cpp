/*
 * Shows one level of the pass with its free and its paid reward, and hands them out. initItem ties
 * the item to a level and its table row, and showAll redraws it from the user record after each
 * claim or unlock. A claim is checked against the record, marked and saved, and only then granted,
 * either through the reward list or by a path of its own for a cosmetic. Buying a level raises an
 * event, by which the items it concerns redraw themselves.
 */
#include "ui/pass/PassCheckItem.h"

#include <fmt/format.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/data/rows/DPassCheck.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/pass/UIPassCheck.h"

REGISTER_COMPONENT(PassCheckItem);

namespace {

// Items with a way of their own to be granted; other rewards go to the reward list.
constexpr int headFrameItem = 20;
constexpr int effectItem = 22;
constexpr int skinItem = 23;
constexpr int adornItem = 27;
constexpr int splitPicture = 8;
constexpr int firstSplitPicture = 18;
constexpr int lastSplitPicture = 23;
constexpr const char* lockedToast = "ui_battlepass_34";

// Looked up at each use instead of being kept, since the window may be gone when a callback runs;
// callers test for null.
UIPassCheck* window() {
    return WindowManage::Instance().getWindow<UIPassCheck>();
}

/// The reward list over the pass window, which steps aside until the list closes.
void showList(const PropInfo& items) {
    UIPassCheck* pass = window();
    if (pass) pass->stepAside(true);
    Screens::current().showItems(items, [] {
        if (UIPassCheck* back = window()) back->stepAside(false);
    });
}

}  // namespace

// The picture, not the reward text, decides whether the amounts are split: payIcon 8 or 20 asks
// for it, 17 or 24 does not.
PropInfo PassCheckItem::payRewardOf(const DPassCheck& row) {
    const bool split =
        row.payIcon == splitPicture || (row.payIcon >= firstSplitPicture && row.payIcon <= lastSplitPicture);
    return MyGlobal::getPropInfo(row.PayReward, split);
}

// True only if OnClickPay can grant the item by itself. The amounts required here are the ones it
// then reads by index, so the two must change together; a skin with a single amount goes to the
// reward list instead.
bool PassCheckItem::isSingleCosmetic(const PropInfo& items) {
    // A split two-number amount stays one item with two amounts.
    if (items.rewardIds.size() != 1) return false;
    const std::size_t amounts = items.rewardAmount.size();
    switch (items.rewardIds[0]) {
        case headFrameItem: return amounts >= 1;
        case effectItem:
        case skinItem:
        case adornItem: return amounts >= 2;
        default: return false;
    }
}

// initItem may run again on the same item, and a second subscription would handle each click
// twice. The handlers read the current row and index when they run, so one binding serves whatever
// level the item shows.
void PassCheckItem::bind() {
    if (bound_) return;
    bound_ = true;
    node().child<Button>("Free").onClick.subscribe(this, [this] { OnClickFree(); });
    node().child<Button>("Pay").onClick.subscribe(this, [this] { OnClickPay(); });
    node().child<Button>("NextCost/CostBtn").onClick.subscribe(this, [this] {
        if (UIPassCheck* pass = window())
            pass->showNextCostPanle(curDPassCheck_->NextCost, [this](bool paid) {
                if (paid) OnClickUnlockNext();
            });
    });
    GameEvents::OnPassCheckItemUnlockChange.subscribe(this, [this](int level) { onUnlockChange(level); });
}

// The index counts from 0 and the level from 1, so index 4 is level 5. Claims are recorded under
// the index, while comparisons with the user's level take passcheckId_.
void PassCheckItem::initItem(int index) {
    bind();
    UserData& user = UserData::Manage();
    const std::string table = DPassCheck::tableOf(user.curPassCheckSeason(), user.currentUsePassCheckId());
    itemIndex_ = index;
    passcheckId_ = index + 1;
    maxCount_ = DataManage::Instance().getDataCount(table);
    curDPassCheck_ = DataManage::Instance().getData<DPassCheck>(table, passcheckId_);
    // Without a row the item hides, and the null row makes claims and unlock events return at
    // once.
    node().setActive(curDPassCheck_ != nullptr);
    if (curDPassCheck_) showAll();
}

// When level 5 is unlocked, item 5 opens and takes over the cost button, and item 6 starts to show
// its bar.
void PassCheckItem::onUnlockChange(int level) {
    // The event carries the level just unlocked: it and the level after it change.
    if (curDPassCheck_ && (passcheckId_ == level || passcheckId_ == level + 1)) showAll();
}

void PassCheckItem::showAll() {
    UserData& user = UserData::Manage();
    const DPassCheck& row = *curDPassCheck_;
    const int level = user.getLevelForPasscheck();
    const bool premium = user.getIsUnlcokPayContent();
    isUnlock_ = level >= passcheckId_;
    node().child("NotUnlocked").setActive(!isUnlock_);

    // A side that is not open shows neither mark; an open one shows exactly one of them. The free
    // and the paid claim are kept apart under the same index.
    const auto side = [&](const char* name, int icon, const std::string& label, bool open, bool isFree) {
        Node& group = node().child(name);
        Image& picture = group.child<Image>("Icon");
        picture.setPicture(Res::GetPassCheckPath(icon));
        picture.setNativeSize();
        group.child<LocalizationConfig>("Number").SetKey(label);
        const bool claimed = user.getIsOverForPasscheck(itemIndex_, isFree);
        group.child("Received").setActive(open && claimed);
        group.child("Claim").setActive(open && !claimed);
    };
    side("Free", row.freeIcon, row.freeName, isUnlock_, true);
    side("Pay", row.payIcon, row.payName, isUnlock_ && premium, false);
    node().child("Pay/NotPay").setActive(!premium);

    // The button for buying the next level sits on the item of the level already reached and shows
    // that row's cost. At the last level no item shows it.
    const bool nextHere = passcheckId_ == level && level < maxCount_;
    node().child("NextCost").setActive(nextHere);
    if (nextHere) node().child<Label>("NextCost/CostBtn/CostNumber").setText(std::to_string(row.NextCost));

    node().child<Label>("Content/Incomplete/PassId").setText(std::to_string(passcheckId_));
    // At level 4, items 1 to 4 have a full bar, item 5 shows the experience gained as a share of
    // passCheckMaxExp, and later items have none.
    node().child("Content/Incomplete/BarIcon").setActive(passcheckId_ <= level + 1);
    node()
        .child<Image>("Content/Incomplete/BarIcon/Fill")
        .setFillAmount(
            passcheckId_ <= level ? 1.0f : static_cast<float>(user.getExpForPasscheck()) / GameConfig::passCheckMaxExp);
    const bool bothClaimed =
        user.getIsOverForPasscheck(itemIndex_, true) && user.getIsOverForPasscheck(itemIndex_, false);
    node().child("Content/Incomplete").setActive(!bothClaimed);
}

void PassCheckItem::OnClickFree() {
    UserData& user = UserData::Manage();
    // A reward already claimed is passed over silently, while a locked level answers with a toast.
    if (!curDPassCheck_ || user.getIsOverForPasscheck(itemIndex_, true)) return;
    if (user.getLevelForPasscheck() < passcheckId_) return MyTools::sendGaomeTips(lockedToast);
    const PropInfo items = MyGlobal::getPropInfo(curDPassCheck_->freeReward, false);
    // Marked first, so that a window opened by the grant finds the level claimed.
    markClaimed(true);
    if (!items.empty() && items.rewardIds[0] == headFrameItem) {
        grantHeadFrame(items.rewardAmount[0]);
    } else if (!items.empty()) {
        showList(items);
    }
}

void PassCheckItem::OnClickPay() {
    UserData& user = UserData::Manage();
    if (!curDPassCheck_ || user.getIsOverForPasscheck(itemIndex_, false)) return;
    // The paid side needs both the paid content and the level; one toast serves for either lack.
    if (!user.getIsUnlcokPayContent() || user.getLevelForPasscheck() < passcheckId_)
        return MyTools::sendGaomeTips(lockedToast);
    const PropInfo items = payRewardOf(*curDPassCheck_);
    markClaimed(false);
    // Bundles and plain items end here. Below this line there is exactly one id, with as many
    // amounts as its case reads.
    if (!isSingleCosmetic(items)) {
        if (!items.empty()) showList(items);
        return;
    }
    const int id = items.rewardIds[0];
    const int first = items.rewardAmount[0];
    switch (id) {
        case headFrameItem: grantHeadFrame(first); return;
        case effectItem: {
            user.setPassCheckEffect(first, items.rewardAmount[1]);
            Screens::current().showcaseFish(user.currentRoleId());
            PropInfo shown;
            // The effect's two amounts are settings, not a quantity, so the list is given a plain
            // count of 1.
            shown.add(effectItem, 1);
            showList(shown);
            return;
        }
        case skinItem: grantSkin(first, items.rewardAmount[1]); return;
        // Only adornItem gets here, as isSingleCosmetic lets no other id through.
        default:
            // An adornment is written "27:id,0": the first number is the adornment.
            UserAdorn::Manage().setUdAdornInfo(first, true, false);
            MyGlobal::GetAdornReward(first, true, false);
            return;
    }
}

// Serves both the free and the paid side. The frame is recorded and made the current one even if
// the pass window is gone; only the display needs the window.
void PassCheckItem::grantHeadFrame(int frameId) {
    UserData& user = UserData::Manage();
    user.SetUdHeadFrame(frameId, true, 0, true);
    user.setCurHeadFrameIcon(frameId);
    if (UIPassCheck* pass = window()) pass->showGetHeadFrame(frameId);
}

// Also makes the fish the current one, so the player's choice changes together with the skin.
void PassCheckItem::grantSkin(int fishId, int index) {
    UserData& user = UserData::Manage();
    user.setCurrentRoleId(fishId);
    const DFishSkin* skins = MyGlobal::getDFishSkin(fishId);
    user.setUseSkinIdToFish(fishId, index, false);
    const std::string cardId = MyGlobal::getFishSkinCardId(fishId);
    // A skin without an avatar of its own grants none: 0 is the lookup's "none", not an avatar.
    if (const int avatar = MyGlobal::getHeadIdForFishSkinId(cardId); avatar != 0) {
        user.SetUdHeadInfo(avatar, true, 0);
        user.setCurHeadInfoIcon(avatar);
    }
    GameEvents::OnHeadRedTipsChange.raise();
    Screens::current().showcaseFish(fishId);
    // The skin index counts from 1, but the name and description are looked up from 0: index 2
    // reads entry 1. If the fish has no skin row, both texts are empty.
    if (UIPassCheck* pass = window())
        pass->showGetFish(skins, cardId, skins ? skins->getNameToIndex(index - 1) : std::string(),
                          skins ? skins->getDesToIndex(index - 1) : std::string());
}

// The claim is saved before the reward is handed out, and the redraw takes the Claim mark away; a
// second press then stops at the claimed test.
void PassCheckItem::markClaimed(bool isFree) {
    UserData::Manage().setIsOverToPasscheck(itemIndex_, isFree);
    UserData::Manage().Save();
    SoundManager::Manage().playEffect(SoundName::GetGold);
    showAll();
}

// Runs once the cost is paid. The new level is stored before the event is raised, because the
// items redraw from the record.
void PassCheckItem::OnClickUnlockNext() {
    UserData& user = UserData::Manage();
    const int next = user.getLevelForPasscheck() + 1;
    user.setLevelToPasscheck(next);
    user.Save();
    // The event for level 5 redraws items 5 and 6 only, so item 4, where the button was pressed,
    // has to hide it itself.
    node().child("NextCost").setActive(false);
    SoundManager::Manage().playEffect(SoundName::Unlock);
    GameEvents::OnPassCheckItemUnlockChange.raise(next);
}
