#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class LocalizationConfig;
class Node;
struct DTask;
struct TaskData;

/// One task of the task window or the festival task window: its text, progress and reward, and the claim. The whole
/// row is the claim button. The row writes the state on the record's own `TaskData` and grants the reward at once,
/// then raises the task refreshes so that both task windows and the lobby's badges follow. A pass-experience reward
/// that could only overflow a finished track while another track can still grow is refused with a toast.
class TaskItem : public Component {
public:
    /// `rewardType` of the task table.
    enum Reward { Coins = 1, Diamonds, PassExp, TwoRewards, FestivalItems };
    /// A pass track is done at this level.
    static constexpr int trackTop = 50;
    static constexpr float tipSeconds = 0.5f;
    /// Coin rewards count minutes of the best income.
    static constexpr int secondsAMinute = 60;

    /// Binds the row the first time and shows the task.
    void initTask(TaskData& taskData);
    /// The row pressed.
    void btnCallBack_lq();
    /// One reward, with its fly-in from the claim group. Types 1 to 5 as in the grant table; 4 is adornment coins.
    void grantReward(int rewardType, int rewardNumber);

    /// Adds pass experience to the current track, raising it one level at most.
    static void addPassExp(int amount);
    /// Whether another track than the current one is below the top level.
    static bool isHaveMaxTips();
    /// The tab of the task window that shows a category: achievements are tab 3, limited-time tasks tab 2.
    static int tabOf(int category);
    /// The text of a coin reward: that many minutes of the best income.
    static std::string coinText(int minutes);

    const TaskData* curTaskData() const { return curTaskData_; }
    bool isTipOpen() const { return tipOpen_; }

    Vec3 glodAndGem{1.2f, 1.2f, 1.2f};

private:
    void bind();
    void onCloseSpecific(bool open);
    void hideTip();
    void fillTwoRewardTip();
    void showTexts();
    void showState();
    bool refusedByTrackTop(bool givesPassExp) const;
    void claim();
    void openTip();

    TaskData* curTaskData_ = nullptr;
    const DTask* curDTask_ = nullptr;
    /// The two-reward tip is open, or may not open.
    bool isOpenTipsing_ = false;
    bool tipOpen_ = false;
    bool bound_ = false;

    Handle<Label> name_;
    Handle<LocalizationConfig> nameKey_;
    Handle<LocalizationConfig> describeKey_;
    Handle<LocalizationConfig> fishKey_;
    Handle<Label> fishLabel_;
    Handle<Image> bar_;
    Handle<Label> barText_;
    Handle<Node> claimGroup_;
    Handle<Image> reward_;
    Handle<Label> rewardNumber_;
    Handle<Node> readyTips_;
    Handle<Node> readyEffect_;
    Handle<Node> rewardTips_;
    Handle<Node> complete_;
    Tween iconPulse_;
    Tween tipGrowth_;
};
