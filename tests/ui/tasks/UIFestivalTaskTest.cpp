/*
 * Drives the festival task window against a clock set relative to the festival's end. The fixture
 * works out that end once as an absolute second, and the tests then move the clock against it.
 * Claims go through the rows' own button handler, so a single press is checked in the record, the
 * candy count, the row order and the flying icons together.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/core/DateTime.h"
#include "framework/core/MyTools.h"
#include "ui/tasks/TaskItem.h"
#include "ui/tasks/TasksFixture.h"
#include "ui/tasks/UIFestivalTask.h"
#include "ui/tasks/UITask.h"

namespace {

/// The festival task window two days before the festival's end, with a holder for the flying icons.
class UIFestivalTaskTest : public TasksFixture {
protected:
    UIFestivalTaskTest() {
        WallClock::setUnixSeconds(DateTime(2027, 1, 1).unixFromLocal());
        GameConfig::FestivalOverTime = Vec3(2027, 1, 7);
        user.initFestival();
        // The remaining time is relative to the clock, so adding the current second gives an
        // absolute end that later clock changes don't move.
        festivalEnd = WallClock::unixSeconds() + user.getFestivalSurplusTime();
        // Two days and five seconds are left here. The spare seconds keep the remainder above two
        // full days while a test opens the window.
        WallClock::setUnixSeconds(festivalEnd - 2 * DateTime::secondsPerDay - 5);
        user.resetFestivalTask();
        flights = &Node::create("FlayItem", canvas);
        MyTools::MainCanvas = &canvas->get<Canvas>();
    }
    ~UIFestivalTaskTest() override {
        // Both values are global and would otherwise reach the next test in the same process.
        GameConfig::FestivalOverTime = Vec3(0);
        MyTools::MainCanvas = {};
    }

    std::string count() const { return festival.child<Label>("Window/Bg/FestivalGold/FestivalNumber").text(); }
    std::string timeLeft() const { return festival.child<Label>("Window/Bg/TimeFloor/SulplyTime").text(); }
    TaskItem* rowOf(const TaskData& task) {
        for (TaskItem* row : festival.rows()) {
            if (row->node().activeSelf() && row->curTaskData() == &task) return row;
        }
        return nullptr;
    }

    UIFestivalTask& festival = window<UIFestivalTask>();
    Node* flights = nullptr;
    std::int64_t festivalEnd = 0;
};

TEST_F(UIFestivalTaskTest, CandyWonHereCountsAtOnceAndFliesTenIconsToTheCount) {
    TaskData& task = claimableTask(user.getFestivalDatas());
    festival.show();
    ASSERT_EQ(festival.rows().front()->curTaskData(), &task) << "claimable tasks lead";
    EXPECT_EQ(count(), "0");
    shot("festival-tasks");
    festival.rows().front()->btnCallBack_lq();
    const int candy = user.getCurrentFestivalNumber();
    EXPECT_GT(candy, 0);
    EXPECT_EQ(count(), std::to_string(candy));
    EXPECT_EQ(flights->childCount(), UIFestivalTask::flyIcons);
    EXPECT_TRUE(rowOf(task)->node().child("Complete").activeSelf());
    EXPECT_NE(festival.rows().front()->curTaskData(), &task) << "the claimed task moves to the end";
}

TEST_F(UIFestivalTaskTest, AClaimInTheTaskWindowRebuildsTheListWhileItIsHidden) {
    festival.show();
    festival.close();
    TaskData& festivalTask = *user.getFestivalDatas().back();
    // Marked after the window has closed, so this last task can reach the front row only if the
    // claim below rebuilds the hidden list.
    festivalTask.receiveType = TaskData::Claimable;
    TaskData& achievement = claimableTask(user.getAchievementDatas());
    UITask& tasks = window<UITask>();
    tasks.show();
    tasks.OnTypeOpsChange(UITask::Achievement);
    tasks.rows().front()->btnCallBack_lq();
    ASSERT_EQ(achievement.receiveType, TaskData::Claimed);
    EXPECT_EQ(festival.rows().front()->curTaskData(), &festivalTask);
}

TEST_F(UIFestivalTaskTest, UnderADayLeftTheCountdownTurnsFromDaysToTheClock) {
    festival.show();
    EXPECT_EQ(timeLeft(), "Days left: 02");
    WallClock::setUnixSeconds(festivalEnd - 3600);
    Scene::runFor(1.1);
    // Scene time moves the hour left just below 01:00:00, and the prefix leaves the exact second
    // open.
    EXPECT_THAT(timeLeft(), testing::StartsWith("Ends in 00:59:"));
    // A minute past the end, the countdown must stop at zero and not go negative.
    WallClock::setUnixSeconds(festivalEnd + 60);
    Scene::runFor(1.1);
    EXPECT_EQ(timeLeft(), "Ends in 00:00:00");
}

}  // namespace
