#pragma once

#include <vector>

#include "game/record/Entries.h"
#include "ui/popups/PopupFixture.h"

/// The pop-up fixture with the task windows' ways of putting a task in a given state.
class TasksFixture : public PopupFixture {
protected:
    TasksFixture() {
        // In the lobby, with its pop-up queue open.
        GameConfig::theGameCanPush = true;
        user.refresh();
        user.resetLimitTask();
    }
    ~TasksFixture() override {
        GameConfig::theGameCanPush = false;
        GameConfig::isGuideShow = false;
        GameConfig::pushServiceing = false;
    }

    /// The first `count` daily tasks in `state`, through the record's own objects.
    void setDaily(int count, int state) {
        std::vector<TaskData*> daily = user.getDailyDatas();
        for (int i = 0; i < count && i < static_cast<int>(daily.size()); ++i) daily[i]->receiveType = state;
    }
    /// The first task of a category, made claimable.
    TaskData& claimableTask(std::vector<TaskData*> tasks) {
        tasks.front()->receiveType = TaskData::Claimable;
        return *tasks.front();
    }
};
