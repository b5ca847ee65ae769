#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "framework/windows/UIWindow.h"

class Node;
class TaskItem;
struct TaskData;

/// The task window: daily tasks, limited-time tasks (while a pass season runs) and achievements, a claim badge per
/// tab, the countdown to the next limited-task draw, and the daily chest that opens once five daily tasks are done.
/// The tab chosen is kept for the whole run. Progress counting raises `OnRefreshTask` once per task record it walks,
/// with a category rather than a tab, so the window takes no tab from that event: while shown it redraws the tab the
/// player is on, and while hidden it waits for its next opening, which redraws anyway.
class UITask : public UIWindow {
public:
    enum Tab { Daily = 1, LimitTime, Achievement };
    /// Daily tasks done that open the chest.
    static constexpr int chestTasks = 5;
    static constexpr float tipSeconds = 0.5f;
    static constexpr float rowStep = 175;
    static constexpr float noticeSeconds = 2;
    /// How much higher the list starts without the chest: below the countdown, or right below the tabs.
    static constexpr float belowCountdown = 104;
    static constexpr float belowTabs = 194;
    static constexpr std::array<int, 5> rewardIds{3, 2, 11, 23, 26};
    static constexpr std::array<int, 5> rewardAmount{2, 50, 10, 50, 70};

    void show() override;
    void close() override;

    /// The player's choice of tab; pressing the tab on show does nothing.
    void OnTypeOpsChange(int tab);
    void OnClcikDailyReward();
    /// The full-screen closer of the tips.
    void closeTips();

    int taskType() const { return taskType_; }
    /// Daily tasks done today, claimed or not.
    static int dailyDone();
    const std::vector<TaskItem*>& rows() const { return rows_; }
    bool isChestTipOpen() const { return isOpenTipsing_; }

private:
    void init() override;
    void bindTabs(const char* group, const std::vector<std::pair<const char*, int>>& tabs);
    void selectTab(int tab);
    void refreshBadges();
    void fitList(int tab);
    void showTask(std::vector<TaskData*> tasks);
    void OnRefreshDailyReward();
    void drawCountdown();
    void onRefreshTask();
    void onCloseSpecific(bool open);
    TaskItem& rowAt(std::size_t index);

    int taskType_ = Daily;
    bool tipsCd_ = false;
    bool isOpenTipsing_ = false;
    std::vector<TaskData*> dailyDatas_;
    std::vector<TaskData*> limitTimeDatas_;
    std::vector<TaskData*> achievementDatas_;

    Handle<Node> typeOps_;
    Handle<Node> defaultTypeOps_;
    Handle<Node> dailyReward_;
    Handle<Node> limitTimeCount_;
    Handle<Node> content_;
    Handle<Node> contents_;
    Vec2 contentsOffset_{0};
    Vec2 contentsSize_{0};
    Handle<Node> closer_;
    Handle<Node> chestTip_;
    std::vector<TaskItem*> rows_;
    Tween chestTipGrowth_;
};
