// The daily reset and the task records of UserData.

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DShop.h"
#include "framework/data/rows/DTask.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

namespace {

// The task ids run in blocks: daily tasks end here, achievements and limited-time tasks at the
// next two ends, and festival tasks take the rest of the table. The resets and lists loop up to
// these ends inclusively, so they must move together with the table.
constexpr int lastDailyId = 27;
constexpr int lastAchievementId = 54;
constexpr int lastLimitTimeId = 110;
constexpr int dailyTasksADay = 5;
constexpr int timedTasksADraw = 6;
/// Draws give up after this many tries and take a fixed list.
constexpr int drawTries = 101;
/// The shop's video offer, whose `money` is the number of videos a day.
constexpr int videoOfferId = 1;

const char* keyFormat(int category) {
    switch (category) {
        case TaskData::Achievement: return GameConfig::achievementKey;
        case TaskData::LimitTime: return GameConfig::limitTimeTaskKey;
        case TaskData::Festival: return GameConfig::festivalTaskKey;
        default: return GameConfig::dailyKey;
    }
}

// The category picks the pattern, so a task has to be read and written under the same category to
// reach the same entry. The pattern is only known at run time, hence fmt::runtime.
std::string taskKey(int category, int taskId) {
    return fmt::format(fmt::runtime(keyFormat(category)), taskId);
}

// The tests climb through the id blocks, each relying on the one before it: 110 is still a
// limited-time task, 111 a festival one.
int categoryOfId(int taskId) {
    if (taskId < GameConfig::achievementStartIndex) return TaskData::Daily;
    if (taskId < GameConfig::limitTimeStartIndex) return TaskData::Achievement;
    if (taskId <= lastLimitTimeId) return TaskData::LimitTime;
    return TaskData::Festival;
}

/// Draws ids of tasks that count different things, until `wanted` are found or the tries run out.
class TaskDraw {
public:
    explicit TaskDraw(int segment) : segment_(segment) {}

    // Ids come from `low` up to but not including `high`. Fewer than `wanted` come back when the
    // tries run out, so the caller must check the size. The used types belong to the object, so a
    // second group also avoids the types of the first.
    std::vector<int> group(int low, int high, int wanted) {
        std::vector<int> ids;
        for (int tries = 0; tries < drawTries && std::ssize(ids) < wanted; ++tries) {
            const int id = Random::range(low, high);
            const DTask& row = DataManage::row<DTask>(id);
            // The limit is tested first, so a task refused for it does not use up its type for the
            // others.
            if (row.limit <= segment_ && usedTypes_.insert(row.taskType).second) ids.push_back(id);
        }
        return ids;
    }

private:
    int segment_;
    std::set<int> usedTypes_;
};

}  // namespace

// Daily tasks are drawn anew on a new day, or when the record has no list yet. Limited-time tasks
// are not touched here.
void UserData::refresh() {
    if (IsLeaveOneDay()) {
        refillDailyAllowances();
        resetDailyTask();
        resetFestivalTask();
        // Noted apart from the leave time, so that a run that goes on past midnight still resets at the next start.
        noteDailyReset();
    } else if (data().dailyRandomTasks.empty()) {
        resetDailyTask();
    }
}

void UserData::refillDailyAllowances() {
    UDData& record = data();
    // A default-made record supplies the day's starting allowances, so their values stay in UDData
    // alone.
    const UDData fresh;
    record.speedUpIncomeNumber = fresh.speedUpIncomeNumber;
    record.dailyFastBuyGoldNumber = fresh.dailyFastBuyGoldNumber;
    record.dailyPushVip = fresh.dailyPushVip;
    record.dailyPushSVip = fresh.dailyPushSVip;
    record.incomeUpSpeedNumber = fresh.incomeUpSpeedNumber;
    record.dailyLuckyComposeOrder = fresh.dailyLuckyComposeOrder;
    record.dailyAtLineTime = 0;
    record.dailyFreeUpgradeNumber = fresh.dailyFreeUpgradeNumber;
    record.dailyComposeTwentyFive = fresh.dailyComposeTwentyFive;
    record.dailyComposeFive = fresh.dailyComposeFive;
    record.dailyFishStoreAdNumber = fresh.dailyFishStoreAdNumber;
    record.dailyGotoLive = false;
    record.dailyGotoParty = false;
    record.dailyPassCheckOverTips = false;
    // CollectDay is raised to at least 1 before the sign-in info takes it over; the other fields
    // of that info fall back to their defaults.
    record.CollectDay = std::max(record.CollectDay, 1);
    record.uDSignInfo = UDSignInfo{.todaySignDay = record.CollectDay};
    if (!record.isFeedbacked) record.todayOpenFeedbacked = false;
    setADShopNum(parseInt(DataManage::row<DShop>(videoOfferId).money));
}

void UserData::resetDailyTask() {
    // Every daily task is wiped, not just the listed ones, since the draw below may pick any of
    // them.
    clearTasks(TaskData::Daily, GameConfig::dailyStartIndex, lastDailyId);
    UDData& record = data();
    record.dailyRewardGet = false;
    record.dailyRandomTasks.clear();

    const bool young = StarLevel() < GameConfig::UnlcokAdornLevel;
    const int segment = MyGlobal::getSegmentLevel();
    const bool early = segment < 3;
    TaskDraw draw(segment);
    // The first group draws from ids 1 to 9 early on and 1 to 11 later, the second from 12 to 16
    // or 12 to 23, so the two never share an id.
    const std::vector<int> a = draw.group(1, early ? 10 : 12, young ? 4 : 3);
    const std::vector<int> b = draw.group(12, early ? 17 : 24, 3);

    // A young player's list takes three of the first group, so two of each are not enough.
    const bool drawn = young ? a.size() >= 3 && b.size() >= 2 : a.size() + b.size() > 4;
    // For an older player neither group holds more than three, so a sum of five means at least two
    // of each: 3 + 2 passes, while 3 + 1 takes the fixed list. Without this test the indexing
    // below could run past the end of a short group.
    if (!drawn) {
        record.dailyRandomTasks = young ? std::vector{4, 5, 9, 13, 14} : std::vector{4, 5, 13, 14, 24};
    } else if (young) {
        record.dailyRandomTasks = {a[0], a[1], a[2], b[0], b[1]};
    } else {
        // The fifth id lies between 24 and 27, above both groups, so it cannot repeat one of
        // theirs.
        record.dailyRandomTasks = {a[0], a[1], b[0], b[1], Random::range(24, 28)};
    }
    static_assert(dailyTasksADay == 5);
}

void UserData::resetLimitTask() {
    clearTasks(TaskData::LimitTime, GameConfig::limitTimeStartIndex, lastLimitTimeId);
    data().limitTimeRandomTasks = drawTimedTasks(TaskData::LimitTime, GameConfig::limitTimeStartIndex, lastLimitTimeId);
}

void UserData::resetFestivalTask() {
    const int last = DataManage::count<DTask>();
    clearTasks(TaskData::Festival, GameConfig::festivalStartIndex, last);
    data().festivalRandomTasks = drawTimedTasks(TaskData::Festival, GameConfig::festivalStartIndex, last);
}

void UserData::clearTasks(int category, int firstId, int lastId) {
    for (int id = firstId; id <= lastId; ++id) setTaskData(category, id, 0, TaskData::InProgress);
}

std::vector<int> UserData::drawTimedTasks(int /*category*/, int firstId, int lastId) {
    std::vector<int> ids;
    std::set<int> usedTypes;
    for (int tries = 0; tries < drawTries; ++tries) {
        if (std::ssize(ids) >= timedTasksADraw) return ids;
        // `lastId` is itself a valid task, while the upper end of the range is left out, hence the
        // + 1.
        const int id = Random::range(firstId, lastId + 1);
        const int type = DataManage::row<DTask>(id).taskType;
        if (type > curremtMaxRoleId() || !usedTypes.insert(type).second) continue;
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
    // Out of tries, even if the last one completed the list.
    ids.clear();
    // The fixed list is the first six ids of the block, whatever their types: a block starting at
    // 80 would give 80 to 85.
    for (int id = firstId; id < firstId + timedTasksADraw; ++id) ids.push_back(id);
    return ids;
}

// `isDaily` carries a TaskData category here and in getTaskData, not a yes or no.
void UserData::setTaskData(int isDaily, int taskId, int taskProgress, int receiveType) {
    data().taskDatas.put(TaskData{taskKey(isDaily, taskId), taskId, taskProgress, receiveType});
}

// Asking for a task without an entry adds one, so even a read can change the record.
TaskData& UserData::getTaskData(int isDaily, int taskId) {
    return data().taskDatas.findOrAdd(TaskData{taskKey(isDaily, taskId), taskId});
}

std::vector<TaskData*> UserData::getTaskData() {
    std::vector<TaskData*> all;
    const int count = DataManage::count<DTask>();
    for (int id = 1; id <= count; ++id) all.push_back(&getTaskData(categoryOfId(id), id));
    return all;
}

// The pointers lead to the record's own entries, in the order of `ids`, so a change made through
// them is a change to the record.
std::vector<TaskData*> UserData::tasksOf(int category, const std::vector<int>& ids) {
    std::vector<TaskData*> tasks;
    tasks.reserve(ids.size());
    for (int id : ids) tasks.push_back(&getTaskData(category, id));
    return tasks;
}

std::vector<TaskData*> UserData::getDailyDatas() {
    return tasksOf(TaskData::Daily, data().dailyRandomTasks);
}

std::vector<TaskData*> UserData::getAchievementDatas() {
    std::vector<int> ids;
    for (int id = GameConfig::achievementStartIndex; id <= lastAchievementId; ++id) ids.push_back(id);
    return tasksOf(TaskData::Achievement, ids);
}

std::vector<TaskData*> UserData::getLimitTimeDatas() {
    return tasksOf(TaskData::LimitTime, data().limitTimeRandomTasks);
}

std::vector<TaskData*> UserData::getFestivalDatas() {
    return tasksOf(TaskData::Festival, data().festivalRandomTasks);
}

namespace {

// Only a reward that waits to be taken counts; a task already claimed does not.
bool anyClaimable(const std::vector<TaskData*>& tasks) {
    return std::ranges::any_of(tasks, [](const TaskData* task) { return task->receiveType == TaskData::Claimable; });
}

}  // namespace

bool UserData::AnyTaskComplete() {
    return anyClaimable(getDailyDatas()) || anyClaimable(getLimitTimeDatas()) || anyClaimable(getAchievementDatas());
}

bool UserData::AnyFestivalTaskComplete() {
    return anyClaimable(getFestivalDatas());
}
