/*
 * Runs a league of made-up rivals around the player, with its state kept in the UserData record.
 * The first RefreshPartyRank after enrolment fills the ladder, and later calls catch the rivals up
 * by the three-hour ticks passed since, so no timer is needed. Once the end has passed,
 * OnPartySettlement turns the player's place into a stored reward, OnGrantPartyReward hands it out
 * through Screens, and clearPartyRankData empties the record for the next enrolment. Placing sorts
 * the ladder itself, so asking for a rank also reorders the record.
 */
#include "game/league/MyPartyLogic.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/WallClock.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DCountryName.h"
#include "framework/data/rows/DPartyReward.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/record/UserData.h"
#include "game/rules/ItemId.h"

namespace {

constexpr int tickSeconds = 3 * 3600;
/// The ladder holds the player and at most this many rivals.
constexpr int mostRivals = 48;
constexpr int notOnLadder = 50;
constexpr int playerRow = -1;

std::vector<UDPartyRank>& ladder() {
    return UserData::Manage().uDPartyRanks();
}

// Draws until it hits a free id, so the count check must come before the loop: with every id taken
// it would never end. Rivals' ids are above 0, which keeps them apart from the player's row.
int freshRivalId() {
    const int ids = DataManage::count<DCountryName>() - 1;
    const auto taken = [](int id) {
        return std::ranges::any_of(ladder(), [id](const UDPartyRank& row) { return row.playerId == id; });
    };
    if (std::ranges::count_if(ladder(), [](const UDPartyRank& row) { return row.playerId > 0; }) >= ids) {
        fail("the league has run out of rival names: the table has {}", ids + 1);
    }
    int id = 0;
    do {
        id = Random::range(1, ids + 1);
    } while (taken(id));
    return id;
}

// The sort is stable, so of two rows with equal scores the one that stood ahead stays ahead. Gives
// -1 when the ladder has no player row.
int placeFromZero() {
    std::vector<UDPartyRank>& rows = ladder();
    std::ranges::stable_sort(rows, std::greater{}, &UDPartyRank::partyScore);
    const auto player = std::ranges::find_if(rows, [](const UDPartyRank& row) { return row.playerId < 0; });
    return player == rows.end() ? -1 : static_cast<int>(player - rows.begin());
}

// Both ends count: "4#10" holds places 4 to 10, while a region without '#', such as "1", holds
// that place alone.
bool bandHolds(const std::string& region, int place) {
    const std::vector<std::string> ends = split(region, '#');
    if (ends.size() == 2) return parseInt(ends[0]) <= place && place <= parseInt(ends[1]);
    return parseInt(region) == place;
}

}  // namespace

void MyPartyLogic::savePartyEnrollInformation(int partyType) {
    UserData& user = UserData::Manage();
    user.setPartyEnrollType(partyType);
    user.setPartyEnrollTime(WallClock::unixSeconds());
    // Comes after the enrolment time is stored, because getPartySettlementTime reads it back from
    // the record.
    user.setPartySettlementTime(getPartySettlementTime());
}

void MyPartyLogic::RefreshPartyRank() {
    UserData& user = UserData::Manage();
    if (ladder().empty()) initPartyRanks();
    // Nothing happens in a league after its end, however late the player comes back.
    const std::int64_t end = user.partySettlementTime();
    const std::int64_t until = std::min(WallClock::unixSeconds(), end);
    // The end less the league's length is its start, so ticks count from there and not from
    // enrolment. A player who enrols 36 hours into a 48-hour league has 129600 / 10800 = 12 ticks
    // due at once.
    const auto ticks = static_cast<int>((user.thistimePartyAllTime() + until - end) / tickSeconds);
    if (user.partyRefreshTab() >= ticks) return;
    const int tab = ticks - user.partyRefreshTab();
    if (std::ssize(ladder()) <= mostRivals) {
        for (int i = 0; i < tab; ++i) AddRefreshPartyRank();
    }
    // Comes after the newcomers have joined, so they too get points for all the ticks being caught
    // up.
    RefreshPartyRankData(tab);
    user.setPartyRefreshTab(ticks);
}

// The player's row holds a copy of the score, which RefreshPartyRank leaves as it is once the
// ladder exists; this brings it up to the record.
void MyPartyLogic::RefreshMyPartyRank() {
    for (UDPartyRank& row : ladder()) {
        if (row.playerId < 0) row.partyScore = UserData::Manage().partyHarpoonsScore();
    }
}

int MyPartyLogic::getPlayerPartyRank() {
    return ladder().empty() ? -1 : placeFromZero();
}

int MyPartyLogic::getPartyRank() {
    const int place = placeFromZero();
    return place < 0 ? notOnLadder : place + 1;
}

void MyPartyLogic::OnPartySettlement() {
    UserData& user = UserData::Manage();
    if (user.partyEnrollType() <= 0) return;
    // A ticket type other than 0 marks a reward already settled, which a second call must not
    // replace.
    if (user.uDPartyReward().ticketType != 0 || user.partyEnrollTime() <= 0) return;
    if (WallClock::unixSeconds() <= user.partySettlementTime()) return;
    // Brings the rivals up to the league's last tick before the place is read.
    RefreshPartyRank();
    const int place = getPartyRank();
    for (const DPartyReward& row : DataManage::rows<DPartyReward>()) {
        if (row.type != user.partyEnrollType() || !bandHolds(row.rewardRegion, place)) continue;
        const std::vector<std::string> ticket = split(row.rewardTicket, '#');
        user.setUDPartyReward(
            UDPartyReward{parseInt(ticket.at(0)), parseInt(ticket.at(1)), row.rewardMoney, row.rewardGem});
        return;
    }
}

void MyPartyLogic::OnGrantPartyReward() {
    const UDPartyReward reward = UserData::Manage().uDPartyReward();
    PropInfo items;
    if (reward.ticketType > 0) items.add(getPartyRewardToPropId(reward.ticketType), reward.ticketReward);
    if (reward.moneyReward > 0) items.add(ItemId::PartyCoins, reward.moneyReward);
    if (reward.gemReward > 0) items.add(ItemId::Diamonds, reward.gemReward);
    Screens::current().showItems(items, {});
}

void MyPartyLogic::clearPartyRankData() {
    UserData& user = UserData::Manage();
    if (user.partyEnrollType() == 0) return;
    user.setPartyEnrollType(0);
    user.setPartyHarpoonsScore(0);
    user.setPartySharkScore(0);
    user.setPartyStarScore(0);
    user.setPartyOnceMaxScore(0);
    // Left at the old count, this would hold the next league's rivals still until its own ticks
    // passed that count.
    user.setPartyRefreshTab(0);
    user.setPartyEnrollTime(0);
    user.setPartySettlementTime(0);
    user.setThistimePartyAllTime(0);
    ladder().clear();
    user.setUDPartyReward({});
}

int MyPartyLogic::getPartyRewardToPropId(int type) {
    switch (type) {
        case LeagueType::Silver: return ItemId::SilverTicket;
        case LeagueType::Gold: return ItemId::GoldTicket;
        default: return ItemId::BronzeTicket;
    }
}

std::int64_t MyPartyLogic::getPartySettlementTime() {
    // The local date and weekday, as the league ends at local midnight: by the UTC date, a player east of UTC who
    // enrols early in the day would enter a league that is over already.
    const DateTime enrolled = DateTime::local(UserData::Manage().partyEnrollTime());
    const int days = getNextSettlementDay(enrolled.weekday());
    return DateTime(enrolled.year(), enrolled.month(), enrolled.day() + days, 23, 59, 59).unixFromLocal();
}

// Also stores the league's length, from which RefreshPartyRank finds the start. Leagues run Monday
// to Tuesday, Wednesday to Thursday and Friday to Sunday: a Friday gives 2 days and 72 hours.
int MyPartyLogic::getNextSettlementDay(Weekday today) {
    int days = 0;
    int length = GameConfig::fehour;
    switch (today) {
        case Weekday::Monday: days = 1; break;
        case Weekday::Tuesday: break;
        case Weekday::Wednesday: days = 1; break;
        case Weekday::Thursday: break;
        case Weekday::Friday: days = 2, length = GameConfig::swhour; break;
        case Weekday::Saturday: days = 1, length = GameConfig::swhour; break;
        case Weekday::Sunday: length = GameConfig::swhour; break;
    }
    UserData::Manage().setThistimePartyAllTime(length);
    return days;
}

int MyPartyLogic::getPartyRankInitScore(int type) {
    switch (type) {
        case LeagueType::Bronze: return 10 * Random::range(0, 5);
        case LeagueType::Silver: return 10 * Random::range(5, 20);
        case LeagueType::Gold: return 10 * Random::range(10, 40);
        default: return 0;
    }
}

int MyPartyLogic::getPartyRankScore(int type) {
    switch (type) {
        case LeagueType::Bronze: return 10 * Random::range(35, 45);
        case LeagueType::Silver:
        case LeagueType::Gold: return 10 * Random::range(35, 65);
        default: return 0;
    }
}

void MyPartyLogic::initPartyRanks() {
    const int type = UserData::Manage().partyEnrollType();
    const int rivals = Random::range(5, 11);
    for (int i = 0; i < rivals; ++i) {
        const int id = freshRivalId();
        ladder().push_back({id, getPartyRankInitScore(type)});
    }
    ladder().push_back({playerRow, UserData::Manage().partyHarpoonsScore()});
}

void MyPartyLogic::AddRefreshPartyRank() {
    const int type = UserData::Manage().partyEnrollType();
    const int joining = Random::range(0, 5);
    for (int i = 0; i < joining; ++i) {
        // The size includes the player's row, so the ladder stops at 49 rows: 48 rivals and the
        // player.
        if (std::ssize(ladder()) > mostRivals) return;
        const int id = freshRivalId();
        ladder().push_back({id, getPartyRankInitScore(type)});
    }
}

void MyPartyLogic::RefreshPartyRankData(int tab) {
    const int type = UserData::Manage().partyEnrollType();
    for (UDPartyRank& row : ladder()) {
        // One draw is multiplied by the ticks, rather than drawn anew for each: 3 ticks and a draw
        // of 400 add 1200.
        if (row.playerId > 0) row.partyScore += tab * getPartyRankScore(type);
    }
}
