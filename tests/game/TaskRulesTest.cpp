/*
 * Drives the task rules through MyGlobal::setTaskProgress and the setters of user, then reads the
 * touched TaskData back to check its progress and state. Other tests look at the order of
 * claimable tasks and at which tasks the daily, limited and festival draws pick. The last two run
 * MyGlobal::CheckNetwork against a replaced ServiceCalls::checkNetwork, so that the test itself
 * decides when an answer comes, if one comes at all. Progress adds up within a test, so the order
 * of the reports matters.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "engine/scene/Scene.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/ServiceCalls.h"
#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

class TaskRulesTest : public RulesProfile {
protected:
    TaskRulesTest() { load(); }

    // Keeps the order of the list, so a check with ElementsAre covers the order of a draw as well
    // as its content.
    static std::vector<int> ids(const std::vector<TaskData*>& tasks) {
        std::vector<int> all;
        all.reserve(tasks.size());
        for (const TaskData* task : tasks) all.push_back(task->taskDataId);
        return all;
    }
    // The id alone picks the group: 27 is in group 1, 28 in group 2, 55 to 110 in group 3 and 111
    // in group 4. Callers that pass a TaskType rely on task n counting type n.
    TaskData& task(int id) { return user.getTaskData(id < 28 ? 1 : id < 55 ? 2 : id <= 110 ? 3 : 4, id); }
};

TEST_F(TaskRulesTest, EachKindOfTaskCountsByItsOwnRuleAndBecomesClaimableOnce) {
    struct Report {
        int taskType;
        int progress;
        int expected;
        int state;
    };
    // Task n counts task type n; every target is 3.
    const Report reports[] = {
        {TaskType::Battles, 99, 1, TaskData::InProgress},  // A count ignores the amount.
        {TaskType::Battles, 99, 2, TaskData::InProgress},
        {TaskType::Battles, 99, 3, TaskData::Claimable},
        {TaskType::Battles, 99, 4, TaskData::Claimable},
        {TaskType::Meals, 2, 2, TaskData::InProgress},
        {TaskType::Meals, 5, 7, TaskData::Claimable},
        {TaskType::SurvivalSeconds, 120, 120, TaskData::Claimable},
        {TaskType::SurvivalSeconds, 80, 120, TaskData::Claimable},
        {TaskType::KillsWithLook, 4, 4, TaskData::Claimable},
        {TaskType::MealsWithLook, 4, 0, TaskData::InProgress},  // It names no fish, so it never counts.
    };
    // The rows build on each other and cannot be reordered. Meals add up, 2 and then 5 giving 7,
    // while survival keeps the best run, so 80 after 120 leaves 120.
    for (const Report& report : reports) {
        MyGlobal::setTaskProgress(report.taskType, report.progress);
        EXPECT_EQ(task(report.taskType).taskProgress, report.expected) << "type " << report.taskType;
        EXPECT_EQ(task(report.taskType).receiveType, report.state) << "type " << report.taskType;
    }

    // A claimed task counts on and stays claimed; playing another fish stops the look task.
    user.setTaskData(1, TaskType::Battles, 4, TaskData::Claimed);
    // Progress was set to 4 by hand just before, so one more battle gives 5 although the target is
    // 3.
    MyGlobal::setTaskProgress(TaskType::Battles, 1);
    EXPECT_EQ(task(TaskType::Battles).receiveType, TaskData::Claimed);
    EXPECT_EQ(task(TaskType::Battles).taskProgress, 5);
    // The look task still holds the 4 from the table; had the kills of fish 2 been added, it would
    // now read 8.
    user.setCurrentRoleId(2);
    MyGlobal::setTaskProgress(TaskType::KillsWithLook, 4);
    EXPECT_EQ(task(TaskType::KillsWithLook).taskProgress, 4);
}

TEST_F(TaskRulesTest, SpentDiamondsCountTowardsTheSpendingTask) {
    // Neither setting the balance nor adding to it may count. Only consumeDiamonds feeds the task,
    // so the 30 stands after 50 more come in.
    user.setDiamonds(100);
    user.consumeDiamonds(30, "shop");
    EXPECT_EQ(task(TaskType::DiamondsSpent).taskProgress, 30);
    user.addDiamonds(50);
    EXPECT_EQ(task(TaskType::DiamondsSpent).taskProgress, 30);
}

TEST_F(TaskRulesTest, MinutesOnlineComeFromTheDaysPlayAndRefreshNoBadge) {
    int refreshes = 0;
    GameEvents::OnRefreshTask.subscribeForever([&](int) { ++refreshes; });
    // 119 seconds are one whole minute, since 119 / 60 rounds down to 1. The 50 reported below is
    // ignored for this type.
    user.setDailyAtLineTime(119);
    MyGlobal::setTaskProgress(TaskType::MinutesOnline, 50);
    EXPECT_EQ(task(TaskType::MinutesOnline).taskProgress, 1);
    EXPECT_EQ(refreshes, 0);

    // The report before this one raised no event, so the whole count of refreshes comes from this
    // single call.
    MyGlobal::setTaskProgress(TaskType::Merges, 1);
    EXPECT_EQ(refreshes, tasks) << "once for every task";
}

TEST_F(TaskRulesTest, ClaimableTasksComeFirstInTheOrderTheWindowsWant) {
    // The entries whose last value is 2 move to the front in reverse of their list order, c before
    // a; b and d follow in the order they had. Only the pointers are sorted, so the check compares
    // addresses inside list.
    std::vector<TaskData> list{{"a", 1, 0, 2}, {"b", 2, 0, 1}, {"c", 3, 0, 2}, {"d", 4, 0, 3}};
    std::vector<TaskData*> tasks{&list[0], &list[1], &list[2], &list[3]};
    MyGlobal::sortCanReceive(tasks);
    EXPECT_THAT(tasks, ElementsAre(&list[2], &list[0], &list[1], &list[3]));
}

TEST_F(TaskRulesTest, AYoungPlayerWhoseDrawFallsShortGetsTheFixedDailyList) {
    // Of the second group only task 12 is open to a new player, so the draw cannot make a young player's list.
    user.refresh();
    EXPECT_THAT(ids(user.getDailyDatas()), ElementsAre(4, 5, 9, 13, 14));
    // Task 4 counts raffle spins and has a target of 3. The third report makes it claimable, and
    // one such task is enough for AnyTaskComplete.
    MyGlobal::setTaskProgress(TaskType::RaffleSpins, 1);
    MyGlobal::setTaskProgress(TaskType::RaffleSpins, 1);
    MyGlobal::setTaskProgress(TaskType::RaffleSpins, 1);
    EXPECT_TRUE(user.AnyTaskComplete());

    // The same day, after a save, a second start keeps the list and its progress.
    user.Save();
    user.refresh();
    EXPECT_EQ(task(4).taskProgress, 3);
}

TEST_F(TaskRulesTest, TimedTaskDrawsCountThingsThePlayerCanDoEachOnce) {
    user.setCurremtMaxRoleId(8);
    user.resetLimitTask();
    user.resetFestivalTask();
    // Both draws must obey the same rules, so one loop checks them. The size is asserted first
    // because rbegin below needs a set that is not empty.
    for (const std::vector<int>& drawn : {ids(user.getLimitTimeDatas()), ids(user.getFestivalDatas())}) {
        ASSERT_EQ(drawn.size(), 6u);
        std::set<int> types;
        for (int id : drawn) types.insert(DataManage::row<DTask>(id).taskType);
        // A set drops duplicates: if two of the six tasks counted the same type, it would hold
        // five entries or fewer.
        EXPECT_EQ(types.size(), 6u);
        // The set is sorted, so its last element is the highest type drawn; if that is at most 8,
        // the others are too.
        EXPECT_LE(*types.rbegin(), 8);
    }
    EXPECT_THAT(ids(user.getLimitTimeDatas()), Each(AllOf(Ge(55), Le(110))));
    EXPECT_THAT(ids(user.getFestivalDatas()), Each(AllOf(Ge(111), Le(tasks))));

    // With only the first fish there are not six things to count.
    user.setCurremtMaxRoleId(1);
    user.resetLimitTask();
    // The fallback is the first six ids of the limited range, in order, instead of a shorter draw.
    EXPECT_THAT(ids(user.getLimitTimeDatas()), ElementsAre(55, 56, 57, 58, 59, 60));
}

TEST_F(TaskRulesTest, ANetworkCheckThatFailsOnTheWayStillAnswersSoTheNextCanRun) {
    std::vector<bool> answers;
    GameEvents::OnNetworkChange.subscribeForever([&](bool reachable) { answers.push_back(reachable); });
    int checks = 0;
    // This service throws without calling its callback. CheckNetwork has to catch that and answer
    // false itself, or isNetworkChecking would stay set and block the next check.
    ServiceCalls::checkNetwork = [&](const std::function<void(bool)>&) {
        ++checks;
        throw std::runtime_error("no route");
    };
    MyGlobal::CheckNetwork();
    EXPECT_FALSE(MyGlobal::isNetworkChecking);
    EXPECT_FALSE(GameConfig::IsNetworkSuccess);

    std::function<void(bool)> pending;
    // This service keeps the callback, which leaves the check open until the test calls pending.
    ServiceCalls::checkNetwork = [&](std::function<void(bool)> answer) {
        ++checks;
        pending = std::move(answer);
    };
    MyGlobal::CheckNetwork();
    // Refused while the first still waits. The count of 2 is the throwing check plus one of these
    // two calls.
    MyGlobal::CheckNetwork();
    EXPECT_EQ(checks, 2) << "one check at a time";
    pending(true);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_TRUE(GameConfig::IsNetworkSuccess);
}

TEST_F(TaskRulesTest, ANetworkCheckAnswersOnceFalseWhenSilentAndLateOrRepeatedAnswersAreIgnored) {
    std::vector<bool> answers;
    GameEvents::OnNetworkChange.subscribeForever([&](bool reachable) { answers.push_back(reachable); });
    std::vector<std::function<void(bool)>> pending;
    ServiceCalls::checkNetwork = [&](std::function<void(bool)> answer) { pending.push_back(std::move(answer)); };
    // Advances the scene in frames of half a second and rounds up: 2 seconds are 4 frames, 1.2
    // seconds are 3.
    const auto runSeconds = [](double seconds) {
        for (int frame = 0; frame < static_cast<int>(std::ceil(seconds * 2)); ++frame) Scene::runFrame(0.5);
    };

    // A service that never answers: the check gives up after its time-out, and not before.
    MyGlobal::CheckNetwork();
    // Stops one second short of the time-out; the 2 seconds run further down end one second past
    // it.
    runSeconds(MyGlobal::networkCheckTimeout - 1);
    EXPECT_TRUE(MyGlobal::isNetworkChecking);
    EXPECT_THAT(answers, IsEmpty());
    runSeconds(2);
    EXPECT_FALSE(MyGlobal::isNetworkChecking);
    EXPECT_THAT(answers, ElementsAre(false));

    // Its late answer changes nothing, not even while the next check waits.
    MyGlobal::CheckNetwork();
    ASSERT_EQ(pending.size(), 2u);
    // pending[0] belongs to the check that already timed out. If it were heard, it would close the
    // second check with an answer that is not its own.
    pending[0](true);
    EXPECT_TRUE(MyGlobal::isNetworkChecking);
    EXPECT_THAT(answers, ElementsAre(false));

    // A service that answers twice is heard once, and the answer stops the time-out.
    pending[1](true);
    pending[1](false);
    // Runs well past the time-out, so a timer left over from the answered check would show up as
    // an additional false.
    runSeconds(2 * MyGlobal::networkCheckTimeout);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_TRUE(GameConfig::IsNetworkSuccess);
    EXPECT_FALSE(MyGlobal::isNetworkChecking);
}

}  // namespace
