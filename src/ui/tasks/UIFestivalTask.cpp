/*
 * Keeps a sorted list of festival tasks, a currency count and a countdown in step with the user
 * data. Showing the window draws all three and starts a repeating timer, which closing cancels.
 * The subscriptions made in init outlast a close, so the list and the count keep following claims
 * while the window is hidden.
 */
#include "ui/tasks/UIFestivalTask.h"

#include <algorithm>
#include <string>

#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/resources/Res.h"
#include "game/record/Entries.h"
#include "game/record/UserData.h"
#include "game/rules/ItemId.h"
#include "game/rules/MyGlobal.h"
#include "ui/lobby/FlyImageManage.h"
#include "ui/tasks/TaskItem.h"

REGISTER_COMPONENT(UIFestivalTask);

namespace {

constexpr const char* countPath = "Window/Bg/FestivalGold/FestivalNumber";
constexpr const char* timePath = "Window/Bg/TimeFloor/SulplyTime";

// Lower comes first. Tasks recorded as claimed, in progress, claimable are listed the other way
// round, while the stable sort keeps the record's order among equals.
int showOrder(const TaskData* task) {
    switch (task->receiveType) {
        case TaskData::Claimable: return 0;
        case TaskData::InProgress: return 1;
        default: return 2;
    }
}

}  // namespace

void UIFestivalTask::init() {
    UIWindow::init();
    content_ = &node().child("Window/Bg/Contents/TasksContent/Viewport/Content");
    onClick("Window/Bg/Brow/closeBtn", [this] { close(); });
    GameEvents::OnRefreshFestivalTask.subscribe(this, [this] { showFestivalTask(); });
    GameEvents::OnCanvasMainFlyImage.subscribe(this, &UIFestivalTask::OnCanvasMainFlyImage);
}

void UIFestivalTask::show() {
    if (!isInit()) init();
    drawCount();
    showFestivalTask();
    drawCountdown();
    every("countdown", 1, 1, [this] { drawCountdown(); });
    UIWindow::show();
}

void UIFestivalTask::close() {
    if (!IsShow()) return;
    cancel("countdown");
    UIWindow::close();
}

void UIFestivalTask::drawCount() {
    node().child<Label>(countPath).setText(std::to_string(UserData::Manage().getCurrentFestivalNumber()));
}

// Rows are made on demand and kept. The content's first child is the template and also serves as
// row 0, so the content must hold at least one child; with one row held, index 2 adds two clones.
TaskItem& UIFestivalTask::rowAt(std::size_t index) {
    while (rows_.size() <= index) {
        Node& first = *content_->children().front();
        Node& row = rows_.empty() ? first : first.clone(content_.get());
        rows_.push_back(&row.getOrAdd<TaskItem>());
    }
    return *rows_[index];
}

void UIFestivalTask::showFestivalTask() {
    if (!isInit()) return;
    taskFestivalDatas_ = UserData::Manage().getFestivalDatas();
    std::stable_sort(taskFestivalDatas_.begin(), taskFestivalDatas_.end(),
                     [](const TaskData* a, const TaskData* b) { return showOrder(a) < showOrder(b); });
    for (std::size_t i = 0; i < taskFestivalDatas_.size(); ++i) rowAt(i).initTask(*taskFestivalDatas_[i]);
    // Rows left over from a longer list are hidden, not destroyed; initTask shows them again when
    // they are needed.
    for (std::size_t i = taskFestivalDatas_.size(); i < rows_.size(); ++i) rows_[i]->node().setActive(false);
    // With no row made yet, the bare template would otherwise stay in view.
    if (rows_.empty()) content_->children().front()->setActive(false);
    // One step more than the rows take up: 4 tasks give 5 * 175 = 875.
    content_->setSize(Vec2(content_->size().x, static_cast<float>(taskFestivalDatas_.size() + 1) * rowStep));
}

void UIFestivalTask::drawCountdown() {
    // Past the end the clock stays at nought until the festival is taken down.
    const int seconds = std::max(0, UserData::Manage().getFestivalSurplusTime());
    // With a day or more left this is the count of days, else the hours, minutes and seconds.
    const std::string left = MyTools::GetDayHourMinuteSecond(seconds, true);
    node().child<LocalizationConfig>(timePath).SetKey(seconds >= secondsADay ? "ui_battlepass_2" : "ui_battlepass_3",
                                                      {left});
}

void UIFestivalTask::OnCanvasMainFlyImage(int kind, Vec3 start, bool /*sound*/) {
    if (kind != FlyKind::Festival || !isInit()) return;
    // The count follows even while the window is hidden; the flight below needs it on screen.
    drawCount();
    if (!IsShow()) return;
    // A zero start is passed on unconverted; any other, such as the claim group's position sent by
    // TaskItem, goes through the screen conversion.
    const Vec3 from = start == Vec3(0) ? start : MyTools::screenToUi(start);
    const Vec3 to = MyTools::screenToUi(node().child(countPath).position());
    FlyImageManage::Instance().dropMove(Res::getMoneyIcon(FlyKind::Festival), flySeconds, flyIcons, from, to, {}, true);
}
