/*
 * Rolls one reel with two tables indexed by slot: the prize a slot shows, fixed after the shuffle,
 * and the position it stands on, which grows by one each step. Frames only slide the slots between
 * two positions; the position table changes when a whole step is done. InitRaffleItem must come
 * first, then GotoRun, then SlowDown, since GotoRun clears an earlier slow-down order.
 */
#include "ui/games/RaffleItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/core/Clock.h"
#include "engine/core/Fault.h"
#include "engine/scene/Node.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DTurntable.h"
#include "framework/localization/LocalizationConfig.h"
#include "game/rules/Global.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(RaffleItem);

namespace {

constexpr std::string_view slotsPath = "Mask/Slots";

}  // namespace

void RaffleItem::findSlots() {
    // The places must be read before placeSlots first moves a slot, and only once: a second
    // reading would append duplicates.
    if (!raffItemTransforms_.empty()) return;
    Node& slots = child(slotsPath);
    if (slots.childCount() != SlotCount) fail("a raffle reel needs {} slots, not {}", SlotCount, slots.childCount());
    for (Node* slot : slots.children()) {
        raffItemTransforms_.emplace_back(slot);
        initialItemPositions_.push_back(slot->anchoredPosition());
    }
}

void RaffleItem::InitRaffleItem(int raffleId) {
    findSlots();
    raffleId_ = raffleId;
    curRaffleOrder_ = MyGlobal::RaffleOutOfOrder();
    raffleRates_.assign(SlotCount, 0);
    for (int slot = 0; slot < SlotCount; ++slot) {
        raffleRates_[slot] = slot;
        showSlot(slot);
    }
    aniRunTime_ = 0;
    isTurn_ = false;
    placeSlots(0);
}

void RaffleItem::showSlot(int slot) {
    const DTurntable& prize = DataManage::row<DTurntable>(curRaffleOrder_[slot]);
    Node& node = *raffItemTransforms_[slot];
    Global::LoadItemIcon(node.child<Image>("Icon"), MyGlobal::getPropInfo(prize.reward).rewardIds.at(0));
    node.child<LocalizationConfig>("Name").SetKey(prize.name);
}

void RaffleItem::GotoRun(int rewardId) {
    // From here the reel follows the slot, not the prize: if the order begins 5, 2, 7 and the
    // prize is 7, slot 2 is watched.
    const auto found = std::ranges::find(curRaffleOrder_, rewardId);
    if (found == curRaffleOrder_.end()) fail("reel {} has no prize {}", raffleId_, rewardId);
    curRewardIndex_ = static_cast<int>(found - curRaffleOrder_.begin());
    isTurn_ = true;
    isSlowDown_ = false;
    isStop_ = false;
}

void RaffleItem::SlowDown(std::function<void(int)> overCallBack) {
    onRaffleOver_ = std::move(overCallBack);
    isSlowDown_ = true;
}

int RaffleItem::prizeAt(int position) const {
    const auto found = std::ranges::find(raffleRates_, position);
    return found == raffleRates_.end() ? 0 : curRaffleOrder_[found - raffleRates_.begin()];
}

void RaffleItem::update() {
    if (isTurn_) step(Clock::deltaTime());
}

void RaffleItem::step(float seconds) {
    if (!isTurn_) return;
    // The speed changes per frame, not per second: up by 1 to at most 20, or down by 2 to no less
    // than 5 while the prize stays on position 1. An order given with the prize on position 2
    // waits seven steps for it to come round.
    if (!isSlowDown_) {
        runSpeed_ = std::clamp(runSpeed_ + 1, MinSpeed, MaxSpeed);
    } else if (raffleRates_[curRewardIndex_] == BrakePosition) {
        runSpeed_ = std::clamp(runSpeed_ - 2, BrakingSpeed, MaxSpeed);
        isStop_ = true;
    }
    aniRunTime_ += seconds * runSpeed_;
    placeSlots(std::clamp(aniRunTime_, 0.f, 1.f));
    if (aniRunTime_ >= 1) completeStep();
}

void RaffleItem::placeSlots(float fraction) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int position = raffleRates_[slot];
        // The last position wraps to the first at once: it lies outside the reel's window.
        const Vec2 place = position == SlotCount - 1 ? initialItemPositions_[0]
                                                     : glm::mix(initialItemPositions_[position],
                                                                initialItemPositions_[position + 1], fraction);
        raffItemTransforms_[slot]->setAnchoredPosition(place);
    }
}

void RaffleItem::completeStep() {
    for (int& position : raffleRates_) position = position == SlotCount - 1 ? 0 : position + 1;
    // Time beyond the full step is dropped, so a slow frame advances the reel by one position at
    // most and cannot jump the braking or stop position.
    aniRunTime_ = 0;
    placeSlots(0);
    if (isStop_ && raffleRates_[curRewardIndex_] == StopPosition) {
        isTurn_ = false;
        // The callback is taken out before it runs, so it fires once and may set a new one.
        if (auto over = std::exchange(onRaffleOver_, {})) over(raffleId_);
    }
}
