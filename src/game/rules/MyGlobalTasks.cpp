// Task progress of MyGlobal.

#include <fmt/format.h>

#include <algorithm>

#include "framework/data/DataManage.h"
#include "framework/data/rows/DTask.h"
#include "framework/events/GameEvents.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

namespace {

// How a report changes a task's number. Count adds one, whatever amount was reported; Highest
// never lets the number fall.
enum class Rule { None, Count, Add, Highest, MinutesOnline, AddWithLook };

// A type without a case gets None: its tasks keep their progress.
Rule ruleOf(int taskType) {
    switch (taskType) {
        case 1:
        case 2:
        case 4:
        case 7:
        case 13:
        case 14:
        case 15:
        case 19:
        case 20:
        case 26: return Rule::Count;
        case 3:
        case 11:
        case 16:
        case 17:
        case 21:
        case 22:
        case 25:
        case 27:
        case 34: return Rule::Add;
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
        case 12:
        case 23:
        case 24:
        case 33: return Rule::Highest;
        case 18: return Rule::MinutesOnline;
        case 28:
        case 29:
        case 30:
        case 31:
        case 32: return Rule::AddWithLook;
        default: return Rule::None;
    }
}

/// Whether the player plays the fish and skin that the task names.
bool playsTheLook(const DTask& row) {
    // A task with fish 0 names no look, so no fish can match it.
    if (row.fishType == 0) return false;
    UserData& user = UserData::Manage();
    const int fish = user.currentRoleId();
    return fmt::format("{}_{}", fish, user.getUseSkinIdForFishId(fish)) ==
           fmt::format("{}_{}", row.fishType, row.fishTypeSkin);
}

// An empty result means that the task is not written at all, as when the wrong fish is played for
// AddWithLook.
std::optional<int> newProgress(Rule rule, const DTask& row, int old, int progress) {
    switch (rule) {
        case Rule::Count: return old + 1;
        case Rule::Add: return old + progress;
        case Rule::Highest: return std::max(old, progress);
        // The reported amount is ignored; the seconds online are turned into whole minutes, so 150
        // seconds give 2. The max keeps progress already stored when the online time is lower.
        case Rule::MinutesOnline: return std::max(old, UserData::Manage().dailyAtLineTime() / 60);
        case Rule::AddWithLook: return playsTheLook(row) ? std::optional(old + progress) : std::nullopt;
        case Rule::None: return std::nullopt;
    }
    return std::nullopt;
}

// Keeps the task list between calls, together with a mark of the record it belongs to.
struct TaskCache {
    /// A field of the record the list was taken from: a record loaded anew has its own.
    const void* record = nullptr;
    std::vector<TaskData*> tasks;
};

}  // namespace

std::vector<TaskData*> MyGlobal::taskDatas() {
    static TaskCache cache;
    UserData& user = UserData::Manage();
    // Only the address matters: it is compared and never read through.
    const void* record = &user.OverGuide();
    // The list is taken again when the record has been replaced, since the old pointers belong to
    // the former one, or when its length differs from the task table.
    if (cache.record != record || std::ssize(cache.tasks) != DataManage::count<DTask>()) {
        cache = {record, user.getTaskData()};
    }
    // Returned as a copy of the list, so a caller may sort it without disturbing the cache. The
    // pointers still lead to the same tasks.
    return cache.tasks;
}

// Reports progress to every task of the given type. The rule follows from the type and is
// therefore looked up once, before the loop.
void MyGlobal::setTaskProgress(int taskType, int progress) {
    const Rule rule = ruleOf(taskType);
    for (TaskData* task : taskDatas()) {
        const DTask& row = DataManage::row<DTask>(task->taskDataId);
        if (row.taskType == taskType) {
            if (const auto p = newProgress(rule, row, task->taskProgress, progress)) {
                // Only a task in progress can become claimable, so one already claimed is not
                // opened again. With param 5, a Count task at 4 goes to 5 and becomes claimable;
                // further reports raise the number but keep the state.
                const int state = *p >= row.param && task->receiveType == TaskData::InProgress ? TaskData::Claimable
                                                                                               : task->receiveType;
                UserData::Manage().setTaskData(row.type, task->taskDataId, *p, state);
            }
        }
        // Online time is stored without refresh events. For other types the events come after the
        // store, so listeners read the new progress.
        if (taskType == TaskType::MinutesOnline) continue;
        if (!GameEvents::OnRefreshTask.empty()) GameEvents::OnRefreshTask.raise(row.type);
        if (!GameEvents::OnRefreshFestivalTask.empty()) GameEvents::OnRefreshFestivalTask.raise();
    }
}

void MyGlobal::setTaskData(int task, int taskDataId, int pro, int receiveType) {
    UserData::Manage().setTaskData(task, taskDataId, pro, receiveType);
}

void MyGlobal::NoAdButOverTask() {
    setTaskProgress(TaskType::Videos, 1);
}

// Sorts the caller's own list by the numeric order of the states. Tasks in the same state keep
// their order.
std::vector<TaskData*>& MyGlobal::sortToReceive(std::vector<TaskData*>& taskList) {
    std::ranges::stable_sort(taskList, {}, &TaskData::receiveType);
    return taskList;
}

std::vector<TaskData*>& MyGlobal::sortCanReceive(std::vector<TaskData*>& taskList) {
    // Collected first, because erasing and inserting while walking taskList would invalidate the
    // loop's iterators.
    std::vector<TaskData*> claimable;
    for (TaskData* task : taskList) {
        if (task->receiveType == TaskData::Claimable) claimable.push_back(task);
    }
    for (TaskData* task : claimable) {
        taskList.erase(std::ranges::find(taskList, task));
        // Each task goes to the very front, so the claimable ones end up reversed: with A and C
        // claimable, A, B, C becomes C, A, B. The others keep their order.
        taskList.insert(taskList.begin(), task);
    }
    return taskList;
}

void MyGlobal::ResetSignData() {
    UserData& user = UserData::Manage();
    user.ResetLastOffLineTime();
    user.refresh();
    // Saved last, so that both the reset time and the refreshed data are written.
    user.Save();
}
