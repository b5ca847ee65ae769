#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAvatar.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DFrame.h"
#include "framework/data/rows/DStarLevel.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/time/TimeToolkit.h"

namespace {

constexpr int firstFish = 1;
/// The reward kinds of a road step that the adornment record holds.
constexpr int adornCoinReward = 26;
constexpr int adornReward = 27;

/// The frames that are due by a claimed road step, by the star level, or from the start.
constexpr int frameByRoadStep = 8;
constexpr int frameByStarLevel = 4;
constexpr int freeFrame = 0;
constexpr int freeAvatar = 0;

/// A stored time as a local date. A spoilt one far outside the calendar is held at its last second, so that no
/// arithmetic on it overflows.
DateTime localTime(std::int64_t unixSeconds) {
    constexpr std::int64_t lastSecondOfTheCalendar = 253'402'300'799;  // 9999-12-31T23:59:59 UTC.
    return DateTime::local(std::min(unixSeconds, lastSecondOfTheCalendar));
}

}  // namespace

UDFish UserData::newFish(const std::string& key, int fishId, bool isUnlock) {
    UDFish fish;
    fish.key = key;
    fish.fishId = fishId;
    const DFish* row = DataManage::Instance().getData<DFish>(fishId);
    fish.buyNumber = (row ? BigInt(row->baseConsume) : BigInt()).ToString();
    fish.isUnlocking = isUnlock;
    return fish;
}

std::unique_ptr<UDData> UserData::newRecord() {
    auto record = std::make_unique<UDData>();
    DefaultInitData(*record);
    return record;
}

void UserData::DefaultInitData(UDData& record) {
    record.name = "Player";
    setDefaultData(record);
    initCountry(record);
    // A new player has nothing to be paid again, and road rewards claimed before the first load must not be.
    record.isCurrencyAdorn = true;
}

void UserData::setDefaultData(UDData& record) {
    record.playGameNumber = 0;
    record.currentRoleId = firstFish;
    record.curremtMaxRoleId = firstFish;
    record.fishNestGear = 1;
    record.diamonds = 0;
    record.segmentExp = 0;
    record.useTalentNumber = 0;
    record.buyTalentNumber = 0;
    record.openBuyTalent = 0;
    record.mainSpeedUpIncomeTimer = 0;
    record.luckTimeRewardIncome = "0";
    record.money = "30000";
    record.uDFishs = {};
    record.uDFishs.findOrAdd(newFish(fishKey(firstFish), firstFish, true));
    record.uDNests = UDNest::emptyBoard();
    record.uDNests[0].useFishId = firstFish;
    record.uDNests[0].countTime = 0;
    record.passCheckMoney = 0;
}

void UserData::initCountry(UDData& record) {
    // By the language part of the locale, "zh_TW" and "zh-Hans" alike.
    const std::string& locale = Device::current().locale;
    const std::string language = locale.substr(0, locale.find_first_of("_-."));
    static constexpr std::pair<std::string_view, int> countries[] = {
        {"zh", 7}, {"fr", 2}, {"de", 5}, {"ja", 25}, {"ko", 13}, {"es", 28}, {"vi", 12},
    };
    record.country = 1;
    for (const auto& [code, country] : countries) {
        if (language == code) record.country = country;
    }
}

void UserData::setAllData() {
    UDData& record = data();
    record.playGameNumber = 43;
    record.currentRoleId = 43;
    record.curremtMaxRoleId = 43;
    record.fishNestGear = 9;
    setDiamonds(10000);
    setSegmentExp(40000);
    record.useTalentNumber = 0;
    record.buyTalentNumber = 0;
    record.openBuyTalent = 0;
    record.mainSpeedUpIncomeTimer = 0;
    record.luckTimeRewardIncome = "0";
    setPartyMoney(10000);
    setMoney(BigInt("90000000#10"));
    fillBoard();
    record.uDNests[0].useFishId = 43;
    record.uDNests[0].countTime = 0;
    record.playGameOverNumber = 10;
    record.pearlNumber = 1000;
    record.skinCrad = 10000;
    record.passCheckMoney = 100;
    for (int fishId = 1; fishId <= 43; ++fishId) addFishData(fishKey(fishId), fishId, true);
}

void UserData::InitData() {
    UDData& record = data();
    initRoadOfEvolution();

    const DateTime now = WallClock::now();
    setLastOffLineTime(record.lastOffLineTime < 1 ? DateTime() : localTime(record.lastOffLineTime));
    // A save made after midnight hides a day whose reset never ran; the noted date of the last reset does not.
    if (missedDailyReset()) isLeaveOneDay_ = true;
    offlineRevenueTime_ = record.offlineRevenueStartTime < 1 ? 0 : now - localTime(record.offlineRevenueStartTime);

    // The lists are their own lookup tables. The board always has its twelve slots, whatever was stored.
    fillBoard();

    setMoney(BigInt(record.money));
    setPerSecondMaxIncome(BigInt(record.perSecondMaxIncome));
    setDiamonds(record.diamonds);
    UpdateSegmentData();
    initFishHead();

    InitPassCheck();
    initFestival();
    TimeToolkit::OnInitialize();
}

void UserData::fillBoard() {
    std::vector<UDNest>& board = data().uDNests;
    const std::vector<UDNest> empty = UDNest::emptyBoard();
    for (std::size_t slot = board.size(); slot < empty.size(); ++slot) board.push_back(empty[slot]);
    board.resize(empty.size());
}

void UserData::initRoadOfEvolution() {
    EntryList<UDStarLevel>& steps = data().uDStarLevels;
    // A list of one step or none is taken for a record that never had its road; a longer one is kept, and gains the
    // steps that the table has grown since.
    if (steps.size() <= 1) steps = {};
    const int rows = DataManage::count<DStarLevel>();
    for (int id = 1; id <= rows; ++id) steps.findOrAdd(UDStarLevel{id, false});
}

void UserData::initFishHead() {
    for (const DAvatar& row : DataManage::rows<DAvatar>()) {
        if (row.getType != freeAvatar) {
            const bool claimed = getFishRewardIsGet(row.avatarId, row.avatarConsume - 1) == UDFish::Claimed;
            if (!GetUdHeadInfo(row.avatarId).isHave && claimed) SetUdHeadInfo(row.avatarId, true, 0);
        } else if (!GetUdHeadInfo(row.avatarId).isHave) {
            SetUdHeadInfo(row.avatarId, true, 0);
            data().curHeadInfoIcon = row.avatarId;
        }
    }
    initHeadFrame();
}

void UserData::initHeadFrame() {
    for (const DFrame& row : DataManage::rows<DFrame>()) {
        const UDHeadFrame& frame = GetUdHeadFrame(row.frameId);
        const bool due = (row.getType == frameByRoadStep && roadOfEvolutionIsFinish(row.avatarConsume)) ||
                         (row.getType == frameByStarLevel && starLevel_ >= row.avatarConsume) ||
                         row.getType == freeFrame;
        if (due && !frame.isHave) SetUdHeadFrame(row.frameId, true, 0, true);
    }
}

void UserData::initCurrency() {
    if (data().isCurrencyAdorn) return;
    bool anyReward = false;
    for (const DStarLevel& row : DataManage::rows<DStarLevel>()) {
        if (row.star > starLevel_) break;
        if (!roadOfEvolutionIsFinish(row.id)) continue;
        const std::vector<std::string> parts = split(row.reward, ':');
        if (parts.size() != 2) continue;
        anyReward = true;
        // A cell that is no number grants nothing rather than stopping the load.
        const int kind = static_cast<int>(tryParseInt(parts[0]).value_or(0));
        const int amount = static_cast<int>(tryParseInt(parts[1]).value_or(0));
        UserAdorn& adorn = UserAdorn::Manage();
        if (kind == adornReward && !adorn.getUdAdornInfo(amount).isUnlock) adorn.setUdAdornInfo(amount, true, false);
        if (kind == adornCoinReward) adorn.setHaveAdornMoney(adorn.HaveAdornMoney() + amount);
    }
    if (anyReward) data().isCurrencyAdorn = true;
}
