#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "framework/windows/UIWindow.h"

class Node;
class TaskItem;
struct TaskData;

/// The festival task window: the festival currency, the time left in the festival and its tasks, each shown and
/// claimed by the same row as the task window. Any claim in either window rebuilds the list, shown or not; currency
/// won here flies from the row into the count.
class UIFestivalTask : public UIWindow {
public:
    static constexpr float rowStep = 175;
    static constexpr int flyIcons = 10;
    static constexpr float flySeconds = 0.5f;
    static constexpr int secondsADay = 24 * 60 * 60;

    void show() override;
    void close() override;
    void showFestivalTask();
    void OnCanvasMainFlyImage(int kind, Vec3 start, bool sound);

    const std::vector<TaskItem*>& rows() const { return rows_; }

private:
    void init() override;
    void drawCountdown();
    void drawCount();
    TaskItem& rowAt(std::size_t index);

    std::vector<TaskData*> taskFestivalDatas_;
    Handle<Node> content_;
    std::vector<TaskItem*> rows_;
};
