/*
 * Keeps the player's currencies, segment levels, looks, subscriptions and offer counts in the
 * record behind data(), and tells listeners of many of the changes. A setter with an event stores
 * the new value first and raises the event after, so a listener that reads the record finds the
 * new value. Money and the income figures live twice, as a BigInt member and as text in the
 * record, and the star and segment levels are derived from the segment experience. Changing the
 * record's fields directly would leave those members behind.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/ItemId.h"
#include "game/rules/MyGlobal.h"
#include "game/rules/TaskType.h"

// Several setters tell the game of their change through `GameEvents` (the role, the highest fish, avatar and frame,
// the lobby's effects, subscriptions, the online gift); the record cannot reach the analytics itself, which hear
// `OnMaxLevelChange` instead.

void UserData::setMoney(BigInt value) {
    money_ = value;
    data().money = money_.ToString();
    OnMoneyChange.raise(money_);
}

void UserData::addCoin(const BigInt& bigInt, std::string_view) {
    setMoney(money_ + bigInt);
}

void UserData::consumeCoin(const BigInt& bigInt, std::string_view) {
    setMoney(money_ - bigInt);
}

void UserData::setDiamonds(int value) {
    data().diamonds = value;
    OnDiamondsChange.raise(value);
}

void UserData::addDiamonds(int value, std::string_view) {
    setDiamonds(diamonds() + value);
}

void UserData::consumeDiamonds(int value, std::string_view) {
    setDiamonds(diamonds() - value);
    // Spending through here also counts towards the DiamondsSpent task, which a plain setDiamonds
    // call leaves alone.
    MyGlobal::setTaskProgress(TaskType::DiamondsSpent, value);
}

void UserData::setPerSecondMaxIncome(const BigInt& value) {
    perSecondMaxIncome_ = value;
    data().perSecondMaxIncome = value.ToString();
}

void UserData::setGoldYieldAddition(const BigInt& value) {
    goldYieldAddition_ = value;
    data().goldYieldAddition = value.ToString();
}

BigInt UserData::getLuckTimeIncome() const {
    return BigInt(data().luckTimeRewardIncome);
}

void UserData::setPartyMoney(int value) {
    data().partyMoney = value;
    OnPartyMoneyChange.raise(value);
}

void UserData::setADShopNum(int value) {
    data().adShopNum = value;
    OnAdShopNumChange.raise(value);
}

void UserData::setSegmentExp(int value) {
    data().segmentExp = value;
    UpdateSegmentData();
}

void UserData::UpdateSegmentData() {
    constexpr int expPerStar = 100;
    // Integer division drops the star that is only begun: 250 experience gives star 2, and 300
    // gives star 3.
    starLevel_ = data().segmentExp / expPerStar;
    segmentLevel_ = MyGlobal::getSegmentLevel(starLevel_);
}

void UserData::setCurrentRoleId(int fishId) {
    data().currentRoleId = fishId;
    GameEvents::OnCurrentRoleChange.raise(fishId);
}

void UserData::setCurremtMaxRoleId(int fishId) {
    data().curremtMaxRoleId = fishId;
    // The analytics hear this event too, since the record cannot reach the services itself.
    GameEvents::OnMaxLevelChange.raise();
}

// Returns the counter itself, so a caller can change it in place. Types other than Survival share
// the battle counters.
int& UserData::stageCounter(bool isStart, int type) const {
    UDData& record = data();
    if (type == MatchType::Survival) return isStart ? record.liveStartNumber : record.liveEndNumber;
    return isStart ? record.battleStartNumber : record.battleEndNumber;
}

void UserData::setMainSpeedUpIncomeTimer(int seconds) {
    // A positive time is only stored. Zero or less ends the speed-up: -3 is stored as 0, the flag
    // goes off and the lobby is told to drop the effect.
    if (seconds > 0) {
        data().mainSpeedUpIncomeTimer = seconds;
        return;
    }
    data().mainSpeedUpIncomeTimer = 0;
    GameConfig::mainIncomeSpeedUpOn = false;
    GameEvents::OnMainShowEffects.raise(LobbyEffect::IncomeSpeedUp, false, 0);
}

bool UserData::isOpenTalentLeadBattle(int talentId) const {
    static constexpr std::array hinted{1, 2, 5, 7};
    // A negative getTalentLeadBattle turns this off for each talent; otherwise only the four
    // listed ids answer true.
    return data().getTalentLeadBattle >= 0 && std::ranges::find(hinted, talentId) != hinted.end();
}

void UserData::setCurHeadInfoIcon(int avatarId) {
    data().curHeadInfoIcon = avatarId;
    GameEvents::OnRoleHeadInfoChange.raise(avatarId);
}

void UserData::setCurHeadFrameIcon(int frameId) {
    data().curHeadFrameIcon = frameId;
    GameEvents::OnHeadFrameChange.raise(frameId);
}

void UserData::setHeadRedTips(bool value) {
    data().headRedTips = value;
    GameEvents::OnHeadRedTipsChange.raise();
}

// Takes the flag by reference, so that one helper serves different flags. The flag must be a field
// of the record, or the save that follows at once would not hold it.
void UserData::setAndSave(bool& flag, bool value) {
    flag = value;
    Save();
}

void UserData::setIsBuyVip(bool value) {
    data().isBuyVip = value;
    GameEvents::OnSubscribeChange.raise();
}

void UserData::setIsBuySvip(bool value) {
    data().isBuySvip = value;
    GameEvents::OnSubscribeChange.raise();
}

void UserData::setCumulativeAtLineGift(int value) {
    data().cumulativeAtLineGift = value;
    GameEvents::OnRefreshCNAtLintTime.raise();
}

namespace {

/// The entries of a CountText, "id:count;id:count", in order. A spoilt entry counts for nothing.
std::vector<std::pair<int, int>> readCounts(const std::string& text) {
    std::vector<std::pair<int, int>> counts;
    if (text.empty()) return counts;
    for (const std::string& entry : split(text, ';')) {
        const std::vector<std::string> parts = split(entry, ':');
        // An entry needs exactly an id and a count, so "3" and "3:1:2" are both skipped.
        if (parts.size() != 2) continue;
        const auto id = tryParseInt(parts[0]);
        const auto count = tryParseInt(parts[1]);
        if (id && count) counts.emplace_back(static_cast<int>(*id), static_cast<int>(*count));
    }
    return counts;
}

}  // namespace

int UserData::getOfferTakenCount(int id) const {
    for (const auto& [offer, count] : readCounts(data().offerTakenCounts)) {
        if (offer == id) return count;
    }
    return 0;
}

void UserData::addOfferTakenCount(int id) {
    std::vector<std::pair<int, int>> counts = readCounts(data().offerTakenCounts);
    const auto found = std::ranges::find(counts, id, &std::pair<int, int>::first);
    if (found == counts.end()) {
        counts.emplace_back(id, 1);
    } else {
        ++found->second;
    }
    std::string text;
    // The text is empty only before the first entry, so ';' stands between entries and not at the
    // end: offer 3 taken once and offer 5 twice give "3:1;5:2". Entries that readCounts skipped
    // are gone from the new text.
    for (const auto& [offer, count] : counts) text += fmt::format("{}{}:{}", text.empty() ? "" : ";", offer, count);
    data().offerTakenCounts = text;
}
