/*
 * Lists won items, grants them on opening and plays their fly-in when the player closes the list.
 * Show() fills a pool of cells that grows as needed and is kept between openings; the grant and
 * the fly-in both walk that pool and ask counts() which cells take part. BtnCallBack_Close()
 * starts the fly-in, then calls close(), which runs the caller's callback, and only then picks the
 * next window. The flags in GameConfig decide that last step.
 */
#include "ui/popups/UIItemShow.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/popups/OneKeyBuyManage.h"
#include "game/popups/PushManage.h"
#include "game/record/UserData.h"
#include "game/rules/Global.h"
#include "game/rules/ItemId.h"
#include "ui/popups/UIGetFish.h"

REGISTER_COMPONENT(UIItemShow);

namespace {

constexpr int secondsAMinute = 60;

/// A card in the colour of its counter: gold for gold, purple for gems, blue for the rest.
std::string_view cardOf(int itemId) {
    switch (itemId) {
        case ItemId::Gold:
        case ItemId::LuckTime: return "Theme/CardGold";
        case ItemId::Diamonds: return "Theme/CardPurple";
        default: return "Theme/CardBlue";
    }
}

/// Minutes of the board's income.
BigInt minutesOfIncome(int minutes) {
    // Income is held per second, so 5 minutes are worth 300 times allPerSecondIncome.
    return GameConfig::allPerSecondIncome * BigInt(static_cast<double>(minutes) * secondsAMinute);
}

}  // namespace

void UIItemShow::UIItem::SetData(int id, int amount, const std::string& rewardDes) {
    itemID = id;
    itemAmount = amount;
    // The cell starts hidden and is shown only by the last line, so the early return for an amount
    // of zero or less leaves it hidden.
    uiEntity->setActive(false);
    Global::LoadItemIcon(*imgIcon, id);
    uiEntity->get<Image>().setPicture(cardOf(id));
    if (amount <= 0) {
        IsSkin = true;
        txtAmount->setText("1");
        return;
    }
    IsSkin = false;
    switch (id) {
        case ItemId::LuckTime:
            // The stored luck-time income is added to the minutes' worth, so the text can exceed
            // what the amount alone gives.
            txtAmount->setText(
                MyTools::GetUnitText(UserData::Manage().getLuckTimeIncome() + minutesOfIncome(amount), 4));
            break;
        case ItemId::SpeedUp: txtAmount->setText(fmt::format("{}m", amount)); break;
        case ItemId::Gold: txtAmount->setText(MyTools::GetUnitText(minutesOfIncome(amount), 4)); break;
        // One rewardDes serves the whole list: when given, it replaces the number on each item
        // that reaches this case.
        default: txtAmount->setText(rewardDes.empty() ? std::to_string(amount) : rewardDes); break;
    }
    uiEntity->setActive(true);
}

bool UIItemShow::UIItem::counts() const {
    // IsSkin keeps hidden entries in, while cells left over from a longer list have both marks off
    // and drop out.
    return uiEntity && (uiEntity->activeSelf() || IsSkin);
}

void UIItemShow::init() {
    UIWindow::init();
    container_ = &node().child("Window/Content");
    // The layout's first child is both the first cell and the pattern the others are cloned from.
    firstItem_ = container_->children().front();
    showPassReissue_ = &node().child("Window/PassCheckDes");
    onClick("Window/BtnClose", [this] { BtnCallBack_Close(); });
}

// A new cell is appended at the end, so indexes must be asked for in rising order without gaps.
// The returned reference holds only until the pool next grows.
UIItemShow::UIItem& UIItemShow::cellAt(std::size_t index) {
    if (index < items_.size()) return items_[index];
    Node& entity = index == 0 ? *firstItem_ : firstItem_->clone(container_.get());
    UIItem& cell = items_.emplace_back();
    cell.uiEntity = &entity;
    cell.imgIcon = &entity.child<Image>("Icon");
    cell.txtAmount = &entity.child<Label>("TxtAmount");
    return cell;
}

void UIItemShow::Show(int id, int amount, const std::string& rewardDes, std::function<void()> onClose) {
    Show(std::vector{id}, std::vector{amount}, rewardDes, false, false, std::move(onClose));
}

void UIItemShow::Show(const std::vector<int>& ids, const std::vector<int>& amounts, const std::string& rewardDes,
                      bool isCloseLast, bool isHavePass, std::function<void()> onClose) {
    if (!isInit()) init();
    // When the two lists differ in length, the surplus entries are ignored.
    const std::size_t count = std::min(ids.size(), amounts.size());
    CloseLastWindow = isCloseLast;
    isPassReissue_ = isHavePass;
    showPassReissue_->setActive(isHavePass);
    show();
    GameEvents::OnOpenRoad.raise(false);
    SoundManager::Manage().playEffect(SoundName::Unlock);

    // After a list of 5, a list of 2 fills cells 0 and 1 and blanks cells 2 to 4. Clearing IsSkin
    // there matters, as counts() would otherwise grant the old items again.
    const std::size_t cells = std::max(items_.size(), count);
    for (std::size_t i = 0; i < cells; ++i) {
        if (i >= count) {
            items_[i].uiEntity->setActive(false);
            items_[i].IsSkin = false;
        } else {
            cellAt(i).SetData(ids[i], amounts[i], rewardDes);
        }
    }
    onClose_ = std::move(onClose);
    // Paid here, not on closing: a player who leaves the game with the list open keeps what it showed.
    for (std::size_t i = 0; i < count; ++i) {
        if (items_[i].counts()) Global::ItemGetReward(items_[i].itemID, items_[i].itemAmount, false);
    }
}

void UIItemShow::BtnCallBack_Close() {
    if (!IsShow()) return;
    for (const UIItem& cell : items_) {
        if (cell.counts()) Global::ItemBehavior(cell.itemID, cell.itemAmount);
    }
    // The caller's callback runs inside this call, so the flags below are read after it.
    close();
    // A one-key purchase takes precedence and leaves the special-fish flag as it is.
    if (GameConfig::OpenOneKeyRewarding) {
        OneKeyBuyManage::Instance()->popupOneKey();
    } else if (GameConfig::isGetSpecialFish && UserData::Manage().currentRoleId() > 0) {
        // A special fish granted without its window leaves the flag behind, but the fish in use is an ordinary one:
        // there is nothing to announce.
        GameConfig::isGetSpecialFish = false;
        GameEvents::OnPushRun.raise();
    } else if (GameConfig::isGetSpecialFish) {
        WindowManage::Instance().getWindow<UIGetFish>()->Show(true, Screens::currentFish, {});
    } else {
        GameEvents::OnPushRun.raise();
    }
}

void UIItemShow::close() {
    if (!IsShow()) return;
    UIWindow::close();
    if (isPassReissue_) {
        GameConfig::pushPassCheckBuy = true;
        // Queued during closing, so the offer is already waiting if the button handler then runs
        // the queue.
        PushManage::Instance()->addPushConcent(PushData(PushId::PassTrackChooser, 0));
    }
    GameEvents::OnOpenRoad.raise(true);
    // The member is emptied before the call, so a callback that opens this list again can store
    // its own without losing it.
    if (std::function<void()> onClose = std::exchange(onClose_, {})) onClose();
}
