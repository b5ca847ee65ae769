#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

// The game's events that some of these setters raise (the role, the highest fish, avatar and frame, the lobby's
// effects, subscriptions, the online gift), the analytics of the highest fish and the spending tasks of
// `consumeDiamonds` are still to be wired; each setter below stores its value and notes where it raises.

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
    // To be wired: MyGlobal::setTaskProgress(TaskType::DiamondsSpent, value).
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
    starLevel_ = data().segmentExp / expPerStar;
    segmentLevel_ = MyGlobal::getSegmentLevel(starLevel_);
}

void UserData::setCurrentRoleId(int fishId) {
    data().currentRoleId = fishId;
    // Raises GameEvents::OnCurrentRoleChange(fishId) once wired.
}

void UserData::setCurremtMaxRoleId(int fishId) {
    data().curremtMaxRoleId = fishId;
    // Raises GameEvents::OnMaxLevelChange, then reports to MyAnalytic::composeAnalytics, once wired.
}

int& UserData::stageCounter(bool isStart, int type) const {
    UDData& record = data();
    if (type == MatchType::Survival) return isStart ? record.liveStartNumber : record.liveEndNumber;
    return isStart ? record.battleStartNumber : record.battleEndNumber;
}

void UserData::setMainSpeedUpIncomeTimer(int seconds) {
    if (seconds > 0) {
        data().mainSpeedUpIncomeTimer = seconds;
        return;
    }
    data().mainSpeedUpIncomeTimer = 0;
    GameConfig::mainIncomeSpeedUpOn = false;
    // Raises GameEvents::OnMainShowEffects(MainEffect speed-up, false, 0) once wired.
}

bool UserData::isOpenTalentLeadBattle(int talentId) const {
    static constexpr std::array hinted{1, 2, 5, 7};
    return data().getTalentLeadBattle >= 0 && std::ranges::find(hinted, talentId) != hinted.end();
}

void UserData::setCurHeadInfoIcon(int avatarId) {
    data().curHeadInfoIcon = avatarId;
    // Raises GameEvents::OnRoleHeadInfoChange(avatarId) once wired.
}

void UserData::setCurHeadFrameIcon(int frameId) {
    data().curHeadFrameIcon = frameId;
    // Raises GameEvents::OnHeadFrameChange(frameId) once wired.
}

void UserData::setHeadRedTips(bool value) {
    data().headRedTips = value;
    // Raises GameEvents::OnHeadRedTipsChange once wired.
}

void UserData::setAndSave(bool& flag, bool value) {
    flag = value;
    Save();
}

void UserData::setIsBuyVip(bool value) {
    data().isBuyVip = value;
    // Raises GameEvents::OnSubscribeChange once wired.
}

void UserData::setIsBuySvip(bool value) {
    data().isBuySvip = value;
    // Raises GameEvents::OnSubscribeChange once wired.
}

void UserData::setCumulativeAtLineGift(int value) {
    data().cumulativeAtLineGift = value;
    // Raises GameEvents::OnRefreshCNAtLintTime once wired.
}

namespace {

/// The entries of a CountText, "id:count;id:count", in order. A spoilt entry counts for nothing.
std::vector<std::pair<int, int>> readCounts(const std::string& text) {
    std::vector<std::pair<int, int>> counts;
    if (text.empty()) return counts;
    for (const std::string& entry : split(text, ';')) {
        const std::vector<std::string> parts = split(entry, ':');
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
    for (const auto& [offer, count] : counts) text += fmt::format("{}{}:{}", text.empty() ? "" : ";", offer, count);
    data().offerTakenCounts = text;
}
