/*
 * Draws the task window from the player's record and answers its presses. Whatever changes the
 * view, be it opening, a tab press or a refresh event, ends in selectTab(), which reads the three
 * task lists afresh, updates the badges and fills the rows of the chosen tab. The rows are pooled
 * and reused by all tabs. The daily chest has its own path: it is paid once enough daily tasks are
 * done, and until then a press opens a tip that a full-screen closer takes away.
 */
#include "ui/tasks/UITask.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/Entries.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "game/rules/TaskType.h"
#include "ui/popups/UIItemShow.h"
#include "ui/tasks/TaskItem.h"

REGISTER_COMPONENT(UITask);

namespace {

constexpr const char* typeOpsPath = "Window/Bg/TypeOps";
constexpr const char* defaultTypeOpsPath = "Window/Bg/DefaultTypeOps";
constexpr const char* countdownKey = "ui_battlepass_25";
constexpr const char* lockedNotice = "限时任务未开启";

// Counts tasks that are done but not yet claimed; this is the number a tab's badge carries.
int claimable(const std::vector<TaskData*>& tasks) {
    return static_cast<int>(std::count_if(
        tasks.begin(), tasks.end(), [](const TaskData* task) { return task->receiveType == TaskData::Claimable; }));
}

/// Claimable first, then in progress, then claimed.
int showOrder(const TaskData* task) {
    switch (task->receiveType) {
        case TaskData::Claimable: return 0;
        case TaskData::InProgress: return 1;
        default: return 2;
    }
}

}  // namespace

void UITask::init() {
    UIWindow::init();
    typeOps_ = &node().child(typeOpsPath);
    defaultTypeOps_ = &node().child(defaultTypeOpsPath);
    dailyReward_ = &node().child("Window/Bg/DailyReward");
    limitTimeCount_ = &node().child("Window/Bg/LimitTimeCount");
    content_ = &node().child("Window/Bg/Contents/TasksContent/Viewport/Content");
    contents_ = &node().child("Window/Bg/Contents");
    // The template's own position and size are kept because fitList() adds its growth to them each
    // time; adding to the current values would make the list grow with every tab change.
    contentsOffset_ = contents_->anchoredPosition();
    contentsSize_ = contents_->sizeDelta();
    closer_ = &node().child("Window/TipsCloser");
    chestTip_ = &node().child("Window/Bg/ChestTips");
    onClick("Window/Bg/Brow/closeBtn", [this] { close(); });
    onClick("Window/TipsCloser", [this] { closeTips(); });
    onClick("Window/Bg/DailyReward/LingQuBtn", [this] { OnClcikDailyReward(); });
    bindTabs(typeOpsPath, {{"LeftBtn", Daily}, {"MiddleBtn", LimitTime}, {"RightBtn", Achievement}});
    bindTabs(defaultTypeOpsPath, {{"LeftBtn", Daily}, {"RightBtn", Achievement}});
    GameEvents::OnRefreshTask.subscribe(this, [this](int) { onRefreshTask(); });
    GameEvents::OnTaskCloseSpecific.subscribe(this, [this](bool open) { onCloseSpecific(open); });
}

void UITask::bindTabs(const char* group, const std::vector<std::pair<const char*, int>>& tabs) {
    for (const auto& [name, tab] : tabs) {
        // The tab is copied into the handler, which runs long after this loop and its list are
        // gone.
        onClick(fmt::format("{}/{}", group, name), [this, tab = tab] { OnTypeOpsChange(tab); });
    }
}

void UITask::show() {
    // The handles used below are filled by init(), so it has to run before anything else here.
    if (!isInit()) init();
    tipsCd_ = false;
    // Written to the record before the tab is drawn, so that the rows and badges below already
    // count the minutes online up to now.
    MyGlobal::setTaskProgress(TaskType::MinutesOnline, UserData::Manage().dailyAtLineTime());
    UIWindow::show();
    isOpenTipsing_ = false;
    closer_->setActive(false);
    // The growth is stopped before the tip is hidden, so a tween left from the last opening does
    // not go on scaling it.
    chestTipGrowth_.kill();
    chestTip_->setActive(false);
    const bool season = UserData::Manage().getIsShowPassCheck();
    typeOps_->setActive(season);
    defaultTypeOps_->setActive(!season);
    // Without the season the limited-time tab cannot be chosen; the daily tab stands in for it.
    if (!season && taskType_ == LimitTime) taskType_ = Daily;
    // Called directly, since OnTypeOpsChange() returns at once for the tab already chosen and
    // would leave the old rows standing.
    selectTab(taskType_);
    // Drawn here as well as by the timer, so the text is current from the moment the window opens.
    drawCountdown();
    every("countdown", 1, 1, [this] { drawCountdown(); });
}

void UITask::close() {
    if (!IsShow()) return;
    cancel("countdown");
    UIWindow::close();
}

void UITask::OnTypeOpsChange(int tab) {
    if (tab == taskType_) return;
    if (tab == LimitTime && !UserData::Manage().getIsShowPassCheck() &&
        UserData::Manage().curremtMaxRoleId() >= GameConfig::passCheckUnlockLevel) {
        // Presses within noticeSeconds of a notice are refused without another one: presses at 0,
        // 0.5 and 1.9 seconds log a single line.
        if (!tipsCd_) {
            tipsCd_ = true;
            Log::info("{}", lockedNotice);
            after("noticeLock", noticeSeconds, [this] { tipsCd_ = false; });
        }
        return;
    }
    selectTab(tab);
}

// Takes the tab without any check; callers settle beforehand whether it may be chosen. It also
// serves as the full redraw of the current tab.
void UITask::selectTab(int tab) {
    taskType_ = tab;
    // Both tab rows live as long as the window; a dead one is a fault, not a null.
    for (Node* group : {&*typeOps_, &*defaultTypeOps_}) {
        // Only the TypeOps row is asked for a MiddleBtn; the other row is handled with two buttons
        // throughout.
        const bool three = group == typeOps_.get();
        group->child("LeftBtn/Image").setActive(tab == Daily);
        group->child("RightBtn/Image").setActive(tab == Achievement);
        if (three) group->child("MiddleBtn/Image").setActive(tab == LimitTime);
    }
    dailyReward_->setActive(tab == Daily);
    limitTimeCount_->setActive(tab == LimitTime);
    fitList(tab);
    // Has to come before the switch, because it refills the three lists that showTask() is given
    // there.
    refreshBadges();
    switch (tab) {
        case LimitTime: showTask(limitTimeDatas_); break;
        case Achievement: showTask(achievementDatas_); break;
        default:
            showTask(dailyDatas_);
            OnRefreshDailyReward();
            break;
    }
}

void UITask::fitList(int tab) {
    // The list reaches up to whatever the tab shows above it: the chest, the countdown, or only the tabs.
    const float grown = tab == Daily ? 0 : tab == LimitTime ? belowCountdown : belowTabs;
    // The limited-time tab adds 104 to the height and moves the list by half of that, 52. With the
    // pivot in the middle the lower edge stays where it was and only the upper edge rises.
    contents_->setSizeDelta(contentsSize_ + Vec2(0, grown));
    contents_->setAnchoredPosition(contentsOffset_ + Vec2(0, grown / 2));
}

// Both tab rows get their badges, whichever of them is on show, so neither holds an old count when
// show() switches between them.
void UITask::refreshBadges() {
    UserData& user = UserData::Manage();
    dailyDatas_ = user.getDailyDatas();
    limitTimeDatas_ = user.getLimitTimeDatas();
    achievementDatas_ = user.getAchievementDatas();
    const auto badge = [this](const char* path, int count) {
        Node& dot = node().child(path);
        // At 0 the badge is hidden and its number left as it was; the number is written again
        // before the badge next appears.
        dot.setActive(count > 0);
        if (count > 0) dot.child<Label>("Number").setText(std::to_string(count));
    };
    const int daily = claimable(dailyDatas_);
    const int limited = claimable(limitTimeDatas_);
    const int achievements = claimable(achievementDatas_);
    badge("Window/Bg/TypeOps/LeftBtn/HongDian", daily);
    badge("Window/Bg/TypeOps/MiddleBtn/HongDian", limited);
    badge("Window/Bg/TypeOps/RightBtn/HongDian", achievements);
    badge("Window/Bg/DefaultTypeOps/LeftBtn/HongDian", daily);
    badge("Window/Bg/DefaultTypeOps/RightBtn/HongDian", achievements);
}

// Grows the pool on demand and never shrinks it. The first row is the child already in the content
// node, which must therefore exist, and later ones are clones of it. With an empty pool, asking
// for index 2 adopts that child and makes two clones.
TaskItem& UITask::rowAt(std::size_t index) {
    while (rows_.size() <= index) {
        Node& first = *content_->children().front();
        Node& row = rows_.empty() ? first : first.clone(content_.get());
        // A clone may already carry the TaskItem of the row it was copied from, so the component
        // is looked for before one is added.
        rows_.push_back(&row.getOrAdd<TaskItem>());
    }
    return *rows_[index];
}

// The list comes by value, so sorting leaves the window's own lists in the record's order. The
// sort is stable: tasks in the same state keep that order among themselves.
void UITask::showTask(std::vector<TaskData*> tasks) {
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const TaskData* a, const TaskData* b) { return showOrder(a) < showOrder(b); });
    // Every redraw puts the list back to its top, including one caused by a refresh event while
    // the player is scrolled down.
    content_->setAnchoredPosition(Vec2(content_->anchoredPosition().x, 0));
    for (std::size_t i = 0; i < tasks.size(); ++i) rowAt(i).initTask(*tasks[i]);
    // Rows left over from a longer list are hidden and stay in the pool for the next tab.
    for (std::size_t i = tasks.size(); i < rows_.size(); ++i) rows_[i]->node().setActive(false);
    // Until some tab has had a task the pool is empty, so the loop above does not reach the
    // template's row and it is hidden here.
    if (rows_.empty()) content_->children().front()->setActive(false);
    // One row step more than the tasks need: 4 tasks give 5 * 175 = 875.
    content_->setSize(Vec2(content_->size().x, static_cast<float>(tasks.size() + 1) * rowStep));
}

// Asks the record rather than dailyDatas_, so the count needs neither an open window nor a
// refreshed list.
int UITask::dailyDone() {
    int done = 0;
    for (const TaskData* task : UserData::Manage().getDailyDatas()) {
        if (task->receiveType != TaskData::InProgress) ++done;
    }
    return done;
}

void UITask::OnRefreshDailyReward() {
    Image& bar = dailyReward_->child<Image>("Bar/Fill");
    Label& text = dailyReward_->child<Label>("Bar/BarText");
    Node& ready = dailyReward_->child("LingQuBtn/Tx");
    Node& done = dailyReward_->child("LingQuBtn/Complete");
    // An opened chest reads as full whatever the tasks say, so the count is not consulted.
    if (UserData::Manage().dailyRewardGet()) {
        bar.setFillAmount(1);
        text.setText(fmt::format("({}/{})", chestTasks, chestTasks));
        ready.setActive(false);
        done.setActive(true);
        return;
    }
    const int count = dailyDone();
    text.setText(fmt::format("({}/{})", count, chestTasks));
    // The cast keeps the division from being done in whole numbers: 3 of 5 fills 0.6 instead of 0.
    // Above five the bar stops at 1, while the text still gives the real count, such as (7/5).
    bar.setFillAmount(count >= chestTasks ? 1 : static_cast<float>(count) / chestTasks);
    ready.setActive(count >= chestTasks);
    done.setActive(false);
}

// A press does one of three things: nothing when the chest was already opened, the payout when
// enough tasks are done, or else the tip. The tasks are counted at the press itself, not taken
// from what was last drawn.
void UITask::OnClcikDailyReward() {
    UserData& user = UserData::Manage();
    if (user.dailyRewardGet()) return;
    if (dailyDone() >= chestTasks) {
        // Marked before the list pays, so that a second press finds the chest open.
        user.setDailyRewardGet(true);
        if (UIItemShow* list = WindowManage::Instance().getWindow<UIItemShow>()) {
            // The two arrays are read in step: item 3 comes with amount 2, item 2 with 50, and so
            // on, so they must keep the same length and order.
            list->Show(std::vector<int>(rewardIds.begin(), rewardIds.end()),
                       std::vector<int>(rewardAmount.begin(), rewardAmount.end()), {}, false, false, {});
        }
        user.Save();
        OnRefreshDailyReward();
        return;
    }
    // A press while the tip is open leaves it alone instead of starting its growth over.
    if (isOpenTipsing_) return;
    closer_->setActive(true);
    chestTipGrowth_.kill();
    chestTip_->setActive(true);
    chestTip_->setLocalScale(0);
    chestTipGrowth_ = Tween::scale(*chestTip_, 1, tipSeconds);
    isOpenTipsing_ = true;
}

// Goes through the event instead of hiding the tip here; this window's own subscription then runs
// onCloseSpecific(), and other subscribers hear of it too.
void UITask::closeTips() {
    GameEvents::OnTaskCloseSpecific.raise(false);
}

// With true, only the closer comes up, for a tip that is not the chest's; isOpenTipsing_ stays as
// it is. With false, the closer goes, and the chest's tip with it if it was open.
void UITask::onCloseSpecific(bool open) {
    if (open) {
        closer_->setActive(true);
        return;
    }
    closer_->setActive(false);
    if (isOpenTipsing_) {
        chestTipGrowth_.kill();
        chestTip_->setActive(false);
        isOpenTipsing_ = false;
    }
}

void UITask::onRefreshTask() {
    // The number is a category from progress counting or a tab from a claim; neither may move the player's tab.
    if (IsShow()) selectTab(taskType_);
}

void UITask::drawCountdown() {
    // Worked out from the clock at each call rather than counted down, so a late or missed tick
    // does not make the text drift.
    const auto seconds = static_cast<int>(UserData::Manage().limitTaskRefreshTime() - WallClock::unixSeconds());
    limitTimeCount_->child<LocalizationConfig>("Counttime")
        .SetKey(countdownKey, {MyTools::showHourFenSec(seconds, true)});
}
