/*
 * Covers the task window: its tabs and badges, claims from its rows, pass experience, the daily
 * chest and the two-reward tip. Tests write task states straight into the record, which redraws
 * nothing by itself; the window picks them up when it is shown or when OnRefreshTask is raised
 * while it is open. A claim goes the other way, from the row's button into the record, and then
 * out through events to both task windows. Rows are looked up by the task they show, because
 * claims change the order of the list.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "engine/canvas/Label.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DTask.h"
#include "ui/popups/UIItemShow.h"
#include "ui/tasks/TaskItem.h"
#include "ui/tasks/TasksFixture.h"
#include "ui/tasks/UITask.h"

namespace {

/// The task window over a new player in a running pass season, on the pass's first track.
class UITaskTest : public TasksFixture {
protected:
    UITaskTest() {
        user.InitPassCheck();
        user.setCurrentUsePassCheckId(1);
    }

    /// The row that shows a task, or null.
    TaskItem* rowOf(const TaskData& task) {
        // A row counts only while it is active, so an unused one that still holds the task isn't
        // taken for it.
        for (TaskItem* row : tasks.rows()) {
            if (row->node().activeSelf() && row->curTaskData() == &task) return row;
        }
        return nullptr;
    }
    bool badge(const std::string& path) const { return shown(tasks, path + "/HongDian"); }
    std::string badgeCount(const std::string& path) const {
        return tasks.child<Label>(path + "/HongDian/Number").text();
    }
    /// A daily task whose reward is of this type.
    TaskData* dailyRewarding(int rewardType) {
        for (TaskData* task : user.getDailyDatas()) {
            if (DataManage::row<DTask>(task->taskDataId).rewardType == rewardType) return task;
        }
        return nullptr;
    }
    // The level and experience setters work on the track in use, so the track must be chosen
    // first. It also stays in use afterwards: the last call decides which track a claim pays into.
    void onTrack(int track, int level, int exp) {
        user.setCurrentUsePassCheckId(track);
        user.setLevelToPasscheck(level);
        user.setExpToPasscheck(exp);
    }

    UITask& tasks = window<UITask>();
};

TEST_F(UITaskTest, ProgressEventsNeitherMoveTheTabNorRedrawAHiddenWindowButEveryOpeningDoes) {
    tasks.show();
    tasks.OnTypeOpsChange(UITask::Achievement);
    shot("tasks-achievements");
    // Progress counting names categories, 2 and 3, once per task record it walks through.
    GameEvents::OnRefreshTask.raise(3);
    GameEvents::OnRefreshTask.raise(2);
    EXPECT_EQ(tasks.taskType(), UITask::Achievement);
    EXPECT_TRUE(shown(tasks, "Window/Bg/TypeOps/RightBtn/Image"));
    EXPECT_FALSE(shown(tasks, "Window/Bg/TypeOps/MiddleBtn/Image"));

    tasks.OnTypeOpsChange(UITask::Daily);
    TaskData& task = *user.getDailyDatas().front();
    task.receiveType = TaskData::Claimable;
    // The category raised isn't the open tab's, yet the visible list must redraw and the tab must
    // stay.
    GameEvents::OnRefreshTask.raise(3);
    EXPECT_EQ(tasks.taskType(), UITask::Daily);
    ASSERT_NE(rowOf(task), nullptr);
    EXPECT_TRUE(shown(tasks, "Window/Bg/TypeOps/LeftBtn/HongDian"));
    EXPECT_EQ(tasks.rows().front()->curTaskData(), &task) << "a claimable task leads the list";

    tasks.close();
    task.receiveType = TaskData::InProgress;
    GameEvents::OnRefreshTask.raise(2);
    // Reads the badge's own flag, since the window around it is hidden at this point.
    EXPECT_TRUE(tasks.node().child("Window/Bg/TypeOps/LeftBtn/HongDian").activeSelf())
        << "hidden, it waits for its next opening";
    tasks.show();
    EXPECT_EQ(tasks.taskType(), UITask::Daily);
    EXPECT_FALSE(shown(tasks, "Window/Bg/TypeOps/LeftBtn/HongDian"));
}

TEST_F(UITaskTest, PassExperienceRaisesOneLevelAtMostAndStopsAtTheTracksTop) {
    // The other tracks are done, so no claim is refused.
    onTrack(2, 50, 0);
    onTrack(3, 50, 0);
    struct Case {
        int level, exp, amount, newLevel, newExp;
    };
    // A level costs 50 experience. From level 10 with 40, adding 30 gives 70, so level 11 with 20
    // left. Adding 120 gives 160, but only one level is taken, leaving 110 at level 11. At 49 the
    // same 70 reaches the top level, 50, where the experience is set to 50 and not to the
    // remaining 20. Adding more at the top changes nothing.
    const Case cases[] = {
        {10, 40, 30, 11, 20}, {49, 40, 30, 50, 50}, {10, 40, 120, 11, 110}, {50, 50, 30, 50, 50}, {10, 0, 20, 10, 20},
    };
    for (const Case& c : cases) {
        // Makes track 1 the one in use again after the set-up of tracks 2 and 3.
        onTrack(1, c.level, c.exp);
        TaskItem::addPassExp(c.amount);
        EXPECT_EQ(user.getLevelForPasscheck(), c.newLevel) << c.level << "+" << c.amount;
        EXPECT_EQ(user.getExpForPasscheck(), c.newExp) << c.level << "+" << c.amount;
    }
}

TEST_F(UITaskTest, AClaimThatCouldOnlyOverflowADoneTrackWaitsForASwitchOfTrack) {
    // Daily two-reward tasks give diamonds and pass experience.
    TaskData* task = dailyRewarding(TaskItem::TwoRewards);
    ASSERT_NE(task, nullptr);
    task->receiveType = TaskData::Claimable;
    onTrack(2, 10, 0);
    // Set last so that the full track is the one in use, while track 2 still has room at level 10.
    // That room is why the claim is refused and not simply lost in the overflow.
    onTrack(1, 50, 50);
    tasks.show();
    TaskItem* row = rowOf(*task);
    ASSERT_NE(row, nullptr);
    row->btnCallBack_lq();
    EXPECT_EQ(task->receiveType, TaskData::Claimable);
    EXPECT_EQ(user.getLevelForPasscheck(1), 50);

    user.setCurrentUsePassCheckId(2);
    const int gems = user.diamonds();
    // The same row can be pressed again because the refusal left the task claimable and in its
    // place.
    row->btnCallBack_lq();
    EXPECT_EQ(task->receiveType, TaskData::Claimed);
    EXPECT_GT(user.getExpForPasscheck(), 0);
    EXPECT_GT(user.diamonds(), gems);
    // Looked up afresh, as the claim rebuilds the list and the old row may show another task by
    // now.
    ASSERT_NE(rowOf(*task), nullptr);
    EXPECT_TRUE(rowOf(*task)->node().child("Complete").activeSelf());
}

TEST_F(UITaskTest, ClaimingPaysOnceAndTellsBothTaskWindowsWithTheTabOfTheCategory) {
    // Achievements pay diamonds.
    TaskData& task = claimableTask(user.getAchievementDatas());
    int tab = 0, festival = 0;
    GameEvents::OnRefreshTask.subscribe(canvas, [&tab](int raised) { tab = raised; });
    GameEvents::OnRefreshFestivalTask.subscribe(canvas, [&festival] { ++festival; });
    tasks.show();
    tasks.OnTypeOpsChange(UITask::Achievement);
    const int gems = user.diamonds();
    TaskItem* row = rowOf(task);
    ASSERT_NE(row, nullptr);
    row->btnCallBack_lq();
    // The second press must add nothing: the sum below allows for one reward, and the festival
    // event may be counted once.
    row->btnCallBack_lq();
    EXPECT_EQ(user.diamonds(), gems + std::stoi(DataManage::row<DTask>(task.taskDataId).rewardNumber));
    EXPECT_EQ(user.getTaskData(TaskData::Achievement, task.taskDataId).receiveType, TaskData::Claimed);
    EXPECT_EQ(tab, UITask::Achievement);
    EXPECT_EQ(festival, 1);
    EXPECT_EQ(tasks.taskType(), UITask::Achievement);
    EXPECT_EQ(TaskItem::tabOf(TaskData::LimitTime), UITask::LimitTime);
}

TEST_F(UITaskTest, TheChestCountsClaimedTasksTooAndOpensOncePerDay) {
    setDaily(4, TaskData::Claimed);
    tasks.show();
    EXPECT_EQ(tasks.child<Label>("Window/Bg/DailyReward/Bar/BarText").text(), "(4/5)");
    const int gems = user.diamonds();
    // With four of five tasks done, a press on the chest explains the reward in a tip and pays
    // nothing.
    tasks.OnClcikDailyReward();
    EXPECT_TRUE(tasks.isChestTipOpen());
    EXPECT_TRUE(shown(tasks, "Window/TipsCloser"));
    EXPECT_EQ(user.diamonds(), gems);
    shot("tasks-chest-tip");
    tasks.closeTips();
    EXPECT_FALSE(tasks.isChestTipOpen());
    EXPECT_FALSE(shown(tasks, "Window/Bg/ChestTips"));

    setDaily(5, TaskData::Claimed);
    // setDaily changes only the record, so the open window needs this event to see the fifth task.
    GameEvents::OnRefreshTask.raise(1);
    EXPECT_TRUE(shown(tasks, "Window/Bg/DailyReward/LingQuBtn/Tx"));
    tasks.OnClcikDailyReward();
    EXPECT_TRUE(user.dailyRewardGet());
    EXPECT_EQ(user.diamonds(), gems + 50);
    EXPECT_TRUE(window<UIItemShow>().IsShow());
    window<UIItemShow>().BtnCallBack_Close();
    // The chest is already marked as opened for the day, so the total stays at 50 more and doesn't
    // reach 100.
    tasks.OnClcikDailyReward();
    EXPECT_EQ(user.diamonds(), gems + 50);
    EXPECT_TRUE(shown(tasks, "Window/Bg/DailyReward/LingQuBtn/Complete"));
    EXPECT_EQ(tasks.child<Label>("Window/Bg/DailyReward/Bar/BarText").text(), "(5/5)");
}

TEST_F(UITaskTest, AfterTheSeasonTheTwoTabGroupShowsAndBothBadgesCount) {
    claimableTask(user.getDailyDatas());
    claimableTask(user.getAchievementDatas());
    user.getAchievementDatas()[1]->receiveType = TaskData::Claimable;
    // One second past the end of the season, so that no time is left and the pass no longer shows.
    WallClock::setUnixSeconds(WallClock::unixSeconds() + user.getPassCheckSurplusTime() + 1);
    ASSERT_FALSE(user.getIsShowPassCheck());
    tasks.show();
    EXPECT_FALSE(shown(tasks, "Window/Bg/TypeOps"));
    EXPECT_TRUE(shown(tasks, "Window/Bg/DefaultTypeOps"));
    EXPECT_EQ(badgeCount("Window/Bg/DefaultTypeOps/LeftBtn"), "1");
    EXPECT_EQ(badgeCount("Window/Bg/DefaultTypeOps/RightBtn"), "2");
    shot("tasks-after-season");
}

TEST_F(UITaskTest, ATwoRewardRowOpensItsTipUntilTheCloserIsPressed) {
    TaskData* task = dailyRewarding(TaskItem::TwoRewards);
    ASSERT_NE(task, nullptr);
    tasks.show();
    TaskItem* row = rowOf(*task);
    ASSERT_NE(row, nullptr);
    // The task isn't claimable yet, so the row's button opens the tip and claims nothing.
    row->btnCallBack_lq();
    EXPECT_TRUE(row->isTipOpen());
    EXPECT_TRUE(shown(tasks, "Window/TipsCloser"));
    shot("tasks-two-rewards");
    tasks.closeTips();
    EXPECT_FALSE(row->isTipOpen());
    // This would fail if the closer hid the tip but left the row believing it was still open.
    row->btnCallBack_lq();
    EXPECT_TRUE(row->isTipOpen()) << "the tip opens again after closing";
}

}  // namespace
