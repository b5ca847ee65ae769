// Growth rules of MyGlobal: stars and segments, fish experience, battle gold and talents.

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/data/Cell.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DSegment.h"
#include "framework/data/rows/DSkin.h"
#include "framework/data/rows/DStarLevel.h"
#include "framework/data/rows/DTalent.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

namespace {

// Turns stars, experience and battle results into levels, rewards and gold, with progress kept in
// the shared UserData record and the limits read from data tables. Fish experience takes the
// longest path: AddExpToFish reads level and experience, gets the cost of a level through
// getAtlasReward, stores the result and then opens the rewards whose level has been reached. Match
// income is scaled by a percentage that depends on games played and the highest role. Talent
// choices are read from the record and credited back to it.
constexpr int expPerStar = 100;
constexpr int levelsPerStep = 5;
constexpr int lastStep = 3;
/// One call raises a fish by this many levels at most.
constexpr int turnsPerCall = 6;
constexpr int kingStarLevel = 300;
constexpr int slowingTalent = 7;
constexpr int firstUnpaidTalent = 9;
/// The talents that one choice offers.
constexpr std::size_t offeredTalents = 3;

template <std::size_t N>
int entryFrom(const std::array<int, N>& table, int number) {
    // Numbers count from 1 and are clamped: 0 or less gives the first entry, anything above N the
    // last.
    return table[std::clamp(number, 1, static_cast<int>(N)) - 1];
}

// Reads a cell such as "30:500" as the pair 30 and 500.
std::pair<int, int> twoNumbers(std::string_view cell) {
    return {parseInt(cellPiece(cell, ':', 0)), parseInt(cellPiece(cell, ':', 1))};
}

// Steps are parted by commas and count from 0. With levelExp "5:100,10:200", step 1 gives expLimit
// 10 and needExp 200. The reward's type and content are the second and third pieces of its entry;
// the first is not read.
AtlasReward stepOf(std::string_view levelExp, std::string_view levelReward, int step) {
    AtlasReward reward;
    const std::string bound = cellPiece(levelExp, ',', step);
    reward.expLimit = parseInt(cellPiece(bound, ':', 0));
    reward.needExp = parseInt(cellPiece(bound, ':', 1));
    const std::string gift = cellPiece(levelReward, ',', step);
    reward.rewardType = parseInt(cellPiece(gift, ':', 1));
    reward.rewardContent = parseInt(cellPiece(gift, ':', 2));
    return reward;
}

}  // namespace

int MyGlobal::getPlayerStarLevel() {
    return UserData::Manage().StarLevel();
}

int MyGlobal::getSegmentLevel() {
    return UserData::Manage().SegmentLevel();
}

// A row's star is where that segment ends, not where it begins. With four rows and stars 10, 20,
// 30 on the first three, 9 gives 1, 10 gives 2, 25 gives 3 and 30 gives 4. Row ids must run from 1
// without gaps, with rising stars.
int MyGlobal::getSegmentLevel(int starLvl) {
    const int rows = DataManage::count<DSegment>();
    const auto star = [](int id) { return DataManage::row<DSegment>(id).star; };
    if (rows - 1 < 1) return 1;
    // The last row's own threshold is never read: reaching the one before it is enough.
    if (starLvl >= star(rows - 1)) return rows;
    for (int m = rows - 1; m >= 2; --m) {
        if (star(m - 1) <= starLvl && starLvl < star(m)) return m;
    }
    return 1;
}

// Here a row's star is where the level begins, unlike in getSegmentLevel. With stars 10, 20, 30, a
// star level of 25 gives 2 and 30 gives 3; anything below the first threshold still gives 1.
int MyGlobal::getDStarLevelToStarLvl() {
    const int rows = DataManage::count<DStarLevel>();
    const auto star = [](int id) { return DataManage::row<DStarLevel>(id).star; };
    const int level = getPlayerStarLevel();
    if (rows < 1) return 1;
    if (level >= star(rows)) return rows;
    for (int i = 1; i < rows; ++i) {
        if (star(i) <= level && level < star(i + 1)) return i;
    }
    return 1;
}

int MyGlobal::getPlayerSurplusExp() {
    return UserData::Manage().segmentExp() % expPerStar;
}

int MyGlobal::getEveryGameExp(int rank) {
    return entryFrom(expArray, rank);
}

bool MyGlobal::isHaveKing() {
    return getPlayerStarLevel() >= kingStarLevel;
}

// Levels 0 to 4 use step 0, 5 to 9 step 1, 10 to 14 step 2, and 15 upwards step 3. A skin takes
// precedence when both rows are given.
AtlasReward MyGlobal::getAtlasReward(const DFish* dFish, int fishLevel, const DSkin* dSkin) {
    const int step = std::clamp(fishLevel / levelsPerStep, 0, lastStep);
    if (dSkin) return stepOf(dSkin->levelExp, dSkin->levelReward, step);
    if (!dFish) fail("a level reward was asked for with neither a fish nor a skin");
    return stepOf(dFish->levelExp, dFish->levelReward, step);
}

// The index is the step itself, neither divided nor clamped as a fish level is in getAtlasReward.
AtlasReward MyGlobal::getAtlasRewardForIndex(std::string_view levelExp, std::string_view levelReward, int index) {
    AtlasReward reward = stepOf(levelExp, levelReward, index);
    reward.expLimit = 0;
    return reward;
}

void MyGlobal::AddExpToFish(int fishId, int addExp) {
    UserData& user = UserData::Manage();
    int level = user.getFishLevel(fishId);
    int exp = user.getFishExp(fishId);
    // Ids of zero or below belong to skins, whose row is found through preId; positive ids are
    // fish rows.
    const DSkin* skin = fishId <= 0 ? &DataManage::row<DSkin>(getDSkinId(fishId)) : nullptr;
    const DFish* fish = skin ? nullptr : &DataManage::row<DFish>(fishId);
    const auto [maxLevel, maxExp] = twoNumbers(skin ? skin->maxLevel : fish->maxLevel);

    AtlasReward step = getAtlasReward(fish, level, skin);
    const int limit = step.expLimit;
    for (int turn = 0; turn < turnsPerCall; ++turn) {
        // At the top level the rest goes into experience in one go, and is cut to maxExp after the
        // loop.
        if (level >= maxLevel) {
            exp += addExp;
            break;
        }
        if (addExp <= 0) break;
        // The limit stays that of the starting step, so once it is reached the step is looked up
        // again on each turn, which also covers crossing a further bound.
        if (level >= limit) step = getAtlasReward(fish, level, skin);
        const int need = step.needExp - exp;
        // At level 4 with 90 of 100 experience, adding 30 spends 10 to reach level 5 and leaves 20
        // for the next turn, which uses the cost of the new step.
        if (addExp >= need) {
            ++level;
            exp = 0;
            addExp -= need;
        } else {
            exp += addExp;
            addExp = 0;
        }
    }
    const bool capped = level >= maxLevel && exp >= maxExp;
    user.setFishExp(fishId, capped ? maxLevel : level, capped ? maxExp : exp);

    // The level is read back from the record, so this must follow setFishExp. The loop stops at
    // the first level not reached, which relies on barLevelValue rising.
    const int stored = user.getFishLevel(fishId);
    for (int index = 0; index < std::ssize(barLevelValue) && stored >= barLevelValue[index]; ++index) {
        // Only rewards still marked NotReached are opened; one that was already claimed is not
        // offered again.
        if (user.getFishRewardIsGet(fishId, index) == UDFish::NotReached) {
            user.setFishRewardIsGet(fishId, index, std::to_string(UDFish::Claimable));
        }
    }
}

// Stores something only when the fish is at the cap; below it the record is untouched. The
// callback, if there is one, learns whether the cap was reached.
void MyGlobal::checkFishLevel(int fishId, int fishLevel, int fishExp, const std::function<void(bool)>& callBack) {
    // A negative value means the cap isn't loaded yet. It is read once from fish row 1 and then
    // used for whichever fish is passed.
    if (GameConfig::gameFishMaxLevel < 0) {
        std::tie(GameConfig::gameFishMaxLevel, GameConfig::gameFishMaxExp) =
            twoNumbers(DataManage::row<DFish>(1).maxLevel);
    }
    const bool capped = fishLevel >= GameConfig::gameFishMaxLevel;
    if (capped) {
        UserData::Manage().setFishExp(fishId, GameConfig::gameFishMaxLevel,
                                      std::min(GameConfig::gameFishMaxExp, fishExp));
    }
    if (callBack) callBack(capped);
}

// Only an exact match counts: a level between two bar levels gives -1.
int MyGlobal::getBarIndex(int lvl) {
    const auto found = std::ranges::find(barLevelValue, lvl);
    return found == barLevelValue.end() ? -1 : static_cast<int>(found - barLevelValue.begin());
}

int MyGlobal::getEvolutionLimits(int number) {
    return entryFrom(evolutionLimits, number);
}

int MyGlobal::getEvolutionLevel(int number) {
    return entryFrom(evolutionLevels, number);
}

int MyGlobal::getEvolutionRoles(int number) {
    return entryFrom(evolutionRoles, number);
}

// The gold bonus is a percentage. With 3 kills, 20 food and a bonus of 200, the base is (30 + 20)
// * 100 = 5000 and the income 10000.
BigInt MyGlobal::getSettlementIncome(int foodNumber, int killNumber) {
    const int base = (killNumber * 10 + foodNumber) * 100;
    return BigInt(static_cast<double>(base)) * getGameGoldAdd() / 100;
}

// Each game played adds 100 points, and the fish part doubles with each role above the first. Two
// games and highest role 3 give 200 + 400 = 600.
BigInt MyGlobal::getGameGoldAdd() {
    const UserData& user = UserData::Manage();
    const int highest = user.curremtMaxRoleId();
    const double fishBonus = highest <= 1 ? 100 : 100 * std::pow(2.0, highest - 1);
    return BigInt(100.0 * user.playGameOverNumber()) + BigInt(fishBonus);
}

void MyGlobal::setPerSecondMaxIncome(const BigInt& curAll) {
    UserData& user = UserData::Manage();
    if (curAll > user.perSecondMaxIncome()) user.setPerSecondMaxIncome(curAll);
}

int MyGlobal::getGoldBuyFishId(int id) {
    if (id <= 3) return 1;
    if (id <= 5) return 2;
    return 3;
}

// The index counts from 0, unlike the numbers given to entryFrom, and is clamped to the ends of
// the table.
int MyGlobal::getBuyTalentNeedGem(int index) {
    return buyTalentNeedGemAry[std::clamp(index, 0, static_cast<int>(buyTalentNeedGemAry.size()) - 1)];
}

std::string MyGlobal::getTalentLvlDes(const DTalent& dTalent, int index) {
    return cellPiece(dTalent.lvDescription, ':', index);
}

std::string MyGlobal::getTalentLvlValue(const DTalent& dTalent, int index) {
    return cellPiece(dTalent.lvNumerical, ':', index);
}

int MyGlobal::getAddLevel(int index) {
    switch (index) {
        case 1: return 2;
        case 2: return 3;
        default: return 1;
    }
}

// Credits one of the three offered talents at random. The open purchase is reset at the end even
// when the offer was incomplete and nothing was credited.
void MyGlobal::randomSetTalent() {
    UserData& user = UserData::Manage();
    EntryList<UDOpenTalent>& offered = user.getOpenTalentType();
    // Exactly the three slots of one choice: a damaged save may hold more, and then none of them is taken.
    if (offered.size() == offeredTalents && offered.find(0) && offered.find(1) && offered.find(2)) {
        const UDOpenTalent& chosen = *offered.find(Random::range(0, static_cast<int>(offeredTalents)));
        UDTalent& talent = user.getTalentData(chosen.talentId);
        float value = talent.talentValue;
        // Talents from firstUnpaidTalent upwards gain levels but keep their value.
        if (chosen.talentId < firstUnpaidTalent) {
            const float v = parseFloat(getTalentLvlValue(DataManage::row<DTalent>(chosen.talentId), chosen.quality));
            // The slowing talent goes down by a tenth of the table's number: 5 lowers the value by
            // 0.5.
            value += chosen.talentId == slowingTalent ? -0.1f * v : v;
        }
        user.setTalentData(chosen.talentId, value, getAddLevel(chosen.quality));
    }
    user.setOpenBuyTalent(0);
}

// Each digit rolls on its own without a carry: "95" starts with "06" and comes back to "95" in the
// tenth frame. Other characters, such as a decimal point, stay as they are.
std::vector<std::string> MyGlobal::countShowIncomeString(std::string_view number, std::string_view order) {
    std::vector<std::string> frames;
    for (int i = 1; i <= 10; ++i) {
        std::string frame(number);
        for (char& c : frame) {
            if (c >= '0' && c <= '9') c = static_cast<char>('0' + (c - '0' + i) % 10);
        }
        frames.push_back(frame + std::string(order));
    }
    return frames;
}
