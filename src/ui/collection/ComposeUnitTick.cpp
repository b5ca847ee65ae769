// The merge board's side that runs on the lobby's second: boxes arriving on their timers and after a match, the
// gold every fish pays, and the hint to recycle when nothing can merge. Placing, dragging and merging are in
// ComposeUnit.cpp.

#include <algorithm>

#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MatchType.h"
#include "game/rules/MyGlobal.h"
#include "ui/collection/ComposeItem.h"
#include "ui/collection/ComposeUnit.h"

namespace {

constexpr int boxSeconds = 30;  // Played seconds a box after a match.
// Gap in seconds before the recycling hint may be raised again.
constexpr float rubbishHintSeconds = 10;

}  // namespace

// Turns the length of the finished match into boxes, dropping the rest: 95 seconds give 3 boxes,
// 29 give none. Boxes that find no nest stay counted in ordinaryBoxNumber until a later
// placeWaitingBoxes.
void ComposeUnit::boxesAfterMatch() {
    UserData& user = UserData::Manage();
    if (user.curremtMaxRoleId() < GameConfig::ordinaryBoxLimitLvl) return;
    // A survival run counts only its own time: a short one gives no box, and never an earlier battle's.
    const int seconds = GameConfig::gameType == MatchType::Survival ? static_cast<int>(GameConfig::liveThisGameTime)
                                                                    : GameConfig::battleThisGameTime;
    if (seconds < boxSeconds) return;
    ordinaryBoxNumber += seconds / boxSeconds;
    placeWaitingBoxes();
}

// Takes the first unused slot in array order. With skipReserved, the two slots kept for pending
// offers count as taken; an index of -1 matches no slot, so nothing is held back then.
ComposeItem* ComposeUnit::freeSlot(bool skipReserved) const {
    for (size_t i = 0; i < composeItemArray.size(); ++i) {
        const int index = static_cast<int>(i);
        if (skipReserved && (index == otherCauseUseIndex || index == doubleUseIndex)) continue;
        if (!composeItemArray[i]->isUseing) return composeItemArray[i];
    }
    return nullptr;
}

bool ComposeUnit::hasFreeSlot() const {
    return freeSlot(true) != nullptr;
}

// Each call uses up one rare prize while some are left, so call it only once a slot is found.
// Without a prize the level is ten below the record, at least 1: record 25 gives 15, record 8
// gives 1.
int ComposeUnit::nextBoxLevel() {
    int level = UserData::Manage().curremtMaxRoleId() - 10;
    if (rareBoxNumer > 0) {
        --rareBoxNumer;
        if (rareBoxId > 0) level = rareBoxId;
    }
    return std::max(level, 1);
}

// The slot is looked up before the count drops, so a full board keeps its waiting boxes. The loop
// relies on addOrdinaryBox marking the slot as used; otherwise freeSlot would return the same one
// again.
void ComposeUnit::placeWaitingBoxes() {
    while (ordinaryBoxNumber > 0) {
        ComposeItem* slot = freeSlot(true);
        if (!slot) break;
        --ordinaryBoxNumber;
        const int level = nextBoxLevel();
        slot->addOrdinaryBox(level);
        UserData::Manage().setFishNestUseFish(slot->composeId, level, 0);
    }
}

// Levels come from nextBoxLevel here too, so a carnival box also uses up a rare prize while some
// are left.
void ComposeUnit::placeCarnivalBoxes() {
    while (GameConfig::carnivalAwardNumber > 0) {
        ComposeItem* slot = freeSlot(false);
        if (!slot) break;
        --GameConfig::carnivalAwardNumber;
        const int level = nextBoxLevel();
        slot->addOrdinaryBox(level, true);
        UserData::Manage().setFishNestUseFish(slot->composeId, level, 0);
    }
}

void ComposeUnit::sendComposeTimer() {
    const int record = UserData::Manage().curremtMaxRoleId();
    // The increment stands last in the condition, so the timer runs only once the record is high
    // enough and stands still while newFishTips is set.
    if (record >= GameConfig::ordinaryBoxLimitLvl && !newFishTips &&
        ++GameConfig::ordinaryBoxTime >= GameConfig::ordinaryBoxLimitTime) {
        // Reset before the look for a slot: a box that comes due on a full board is dropped, and
        // the next waits a whole interval.
        GameConfig::ordinaryBoxTime = 0;
        if (!hasFreeSlot()) {
            MyTools::sendGaomeTips("ui_Prompt_5");
            return;
        }
        ++ordinaryBoxNumber;
        placeWaitingBoxes();
    }
    if (record >= GameConfig::specialBoxLimitLvl && !newFishTips &&
        ++GameConfig::specialBoxTime >= GameConfig::specialBoxLimitTime) {
        GameConfig::specialBoxTime = 0;
        if (!hasFreeSlot()) {
            MyTools::sendGaomeTips("ui_Prompt_5");
            return;
        }
        if (ComposeItem* slot = freeSlot(true)) slot->addSpecialBox();
    }
    if (GameConfig::mainBoxRewardOn) {
        // Counting from 0, 29 ticks each add a box; the thirtieth raises the event instead and
        // starts over.
        if (++GameConfig::treasureBoxTime >= 30) {
            GameConfig::treasureBoxTime = 0;
            GameEvents::OnMainShowEffects.raise(2, false, 0);
        } else {
            if (!hasFreeSlot()) {
                MyTools::sendGaomeTips("ui_Prompt_5");
                return;
            }
            ++ordinaryBoxNumber;
            placeWaitingBoxes();
        }
    }
    placeCarnivalBoxes();
    // Special boxes owed by OnSpecialBoxReward; those without a free slot wait for a later tick.
    while (specialBoxNumber > 0) {
        ComposeItem* slot = freeSlot(true);
        if (!slot) break;
        slot->addSpecialBox();
        --specialBoxNumber;
    }
    for (ComposeItem* slot : composeItemArray) {
        // An empty result means this slot pays nothing on this tick.
        if (MaybeBigInt amount = slot->incomeCount()) {
            paid(*amount);
            slot->showIncome(*amount);
        }
    }
    // Runs last, so nests filled by boxes on this same tick already count.
    hintRecycling();
}

void ComposeUnit::hintRecycling() {
    if (!isCanTipsToRubbish || composeItemArray.empty()) return;
    const ComposeItem* lowest = nullptr;
    for (const ComposeItem* slot : composeItemArray) {
        // One free or boxed slot is enough to leave, so the hint needs a full board of uncovered
        // fish. Past the loop, lowest is therefore set; among equal levels it is the first slot.
        if (!slot->isUseing || slot->isOnBox()) return;
        if (!lowest || slot->fishId() < lowest->fishId()) lowest = slot;
    }
    if (FindCompoundPosition()) return;
    GameEvents::OnMainToRubbish.raise(std::vector<Vec3>{lowest->node().position(), recovery_->position()});
    // Lowered so that the hint is not raised again every second; rearmHint lifts it later.
    isCanTipsToRubbish = false;
    run(rearmHint());
}

Routine ComposeUnit::rearmHint() {
    co_await waitSeconds(rubbishHintSeconds);
    isCanTipsToRubbish = true;
}

void ComposeUnit::paid(const BigInt& amount) {
    UserData::Manage().setMoney(UserData::Manage().money() + amount);
}

// Although const, it also stores the result in GameConfig and passes it to MyGlobal. Boxed cards
// and levels without a table row add nothing.
BigInt ComposeUnit::getAllPerSecondIncome() const {
    BigInt sum;
    UserData& user = UserData::Manage();
    for (ComposeItem* slot : composeItemArray) {
        if (!slot->isUseing || slot->isOnBox() || slot->fishId() <= 0) continue;
        if (const auto* row = DataManage::Instance().getData<DFish>(slot->fishId())) sum = sum + row->addGold();
    }
    if (GameConfig::mainIncomeSpeedUpOn) sum = sum * 3;
    if (user.shopOutPutAddition()) sum = sum * 150 / 100;
    if (user.shopSVipOutPutAddition()) sum = sum * 2;
    // The talent value is a percentage on top: 50 gives 150. A sum of 10 with all three boosts on
    // becomes 30, 45, 90, then 135 with that talent.
    const int percent = static_cast<int>((user.getTalentData(8).talentValue / 100.0f + 1.0f) * 100.0f);
    if (percent > 99) sum = sum * percent / 100;
    // A card pays on every third tick, so the sum is split over three seconds: 135 becomes 45.
    sum = sum / 3;
    GameConfig::allPerSecondIncome = sum;
    MyGlobal::setPerSecondMaxIncome(sum);
    return sum;
}

// The slot is a nest's composeId, not an array index. With a count of 3, the opened box takes the
// first prize in place and the other two go to free nests. If that nest no longer holds a box, all
// three do.
void ComposeUnit::OnRareBoxReward(int slot, int count, int fishId) {
    rareBoxNumer = count;
    rareBoxId = fishId;
    ordinaryBoxNumber += count;
    if (slot > 0) {
        for (ComposeItem* item : composeItemArray) {
            if (item->composeId != slot || !item->isOnBox() || !item->isUseing) continue;
            // Both counters drop together, since this box is filled here without going through
            // nextBoxLevel.
            --ordinaryBoxNumber;
            --rareBoxNumer;
            item->addOrdinaryBox(fishId);
            UserData::Manage().setFishNestUseFish(slot, fishId, 0);
        }
    }
    placeWaitingBoxes();
}

void ComposeUnit::OnSpecialBoxReward(int count) {
    specialBoxNumber += count;
}

void ComposeUnit::checkGotoGameHaveBox() {
    for (ComposeItem* slot : composeItemArray) {
        // The fish of an ordinary box was written to the nest record when the box was placed, so
        // uncovering it needs no new record here.
        if (slot->box() == ComposeItem::BoxKind::Ordinary) slot->uncover();
        if (slot->box() == ComposeItem::BoxKind::Special) empty(*slot);
    }
}
