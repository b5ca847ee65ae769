/*
 * Decides a spin's prize first and then lets the reels act it out. Both spin buttons lead to
 * startSpin, which draws the prize and runs DoRaffleRun; that starts the three reels and slows the
 * first, and each stopped reel slows the next until showResult pays. Two flags guard this: isTurn_
 * blocks the buttons while a spin runs, and owed_ lets settle pay a draw once, whichever of
 * showResult, onDisable or onQuit gets there first.
 */
#include "ui/games/UIRaffle.h"

#include <fmt/format.h>

#include "engine/canvas/Label.h"
#include "engine/core/Settings.h"
#include "engine/motion/Animation.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DTurntable.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/Screens.h"
#include "game/record/UserData.h"
#include "game/rules/Global.h"
#include "game/rules/MyGlobal.h"
#include "game/rules/TaskType.h"
#include "game/time/TimeToolkit.h"
#include "services/adverts/AfterVideo.h"
#include "ui/games/RaffleItem.h"

REGISTER_COMPONENT(UIRaffle);

namespace {

constexpr std::string_view buttons = "Window/Bg/Buttons";
constexpr std::string_view freeButton = "Window/Bg/Buttons/BtnFree";
constexpr std::string_view lights = "Window/Bg/Lights";
constexpr std::string_view lightsClip = "spin";

// The reels start one after another, and the first is told to brake once all three have rolled a while.
constexpr float firstReelDelay = 0.1f;
constexpr float nextReelDelay = 0.2f;
constexpr float rollSeconds = 2.0f;
constexpr float resultDelay = 1.0f;

}  // namespace

int UIRaffle::FreeNumber() {
    return Settings::getInt(TimeToolkit::FreeSpinsKey, MaxFreeCount);
}

void UIRaffle::setFreeNumber(int number) {
    Settings::setInt(TimeToolkit::FreeSpinsKey, number);
}

void UIRaffle::init() {
    UIWindow::init();
    onClick("Window/Bg/Title/BtnClose", [this] { OnClickClose(); });
    onClick(freeButton, [this] { OnClickFree(); });
    onClick(at(buttons, "BtnCoin"), [this] { OnClickCoin(); });
    for (const DTurntable& row : DataManage::rows<DTurntable>()) {
        // dataList_ and weightList_ are filled together, so entry i of one belongs to entry i of
        // the other; rows outside ids 1 to 8 cannot be drawn.
        if (row.id < 1 || row.id > ItemCount) continue;
        dataList_.push_back(row.id);
        weightList_.push_back(row.probability);
    }
    for (int id = 1; id <= ReelCount; ++id) {
        reels_[id - 1] = Handle<RaffleItem>(&child<RaffleItem>(fmt::format("Window/Bg/Reels/Reel{}", id)));
    }
    if (TimeToolkit::FirstLaunchForDay) setFreeNumber(MaxFreeCount);
}

RaffleItem& UIRaffle::reel(int raffleId) const {
    // Reels are numbered from 1, the array from 0; at() throws for a number outside 1 to 3.
    return *reels_.at(raffleId - 1);
}

void UIRaffle::show() {
    if (IsShow()) return;
    if (!isInit()) init();
    UIWindow::show();
    for (int id = 1; id <= ReelCount; ++id) reel(id).InitRaffleItem(id);
    child(buttons).setActive(true);
    showCounter();
    showVideoIcons();
    listenForNewDay(true);
}

void UIRaffle::showCounter() {
    child<Label>(at(freeButton, "txtNumber")).setText(fmt::format("{}/{}", FreeNumber(), MaxFreeCount));
}

void UIRaffle::showVideoIcons() {
    const bool noAds = MyGlobal::getIsHaveNoAds();
    child(at(freeButton, "icon_1")).setActive(!noAds);
    child(at(freeButton, "icon_2")).setActive(noAds);
}

void UIRaffle::onNewDay() {
    setFreeNumber(MaxFreeCount);
    showCounter();
}

void UIRaffle::OnClickFree() {
    if (!IsShow() || isTurn_ || FreeNumber() <= 0 || isVideoPending()) return;
    afterVideo(this, "turntable", VideoSound::Close, [this] {
        // The answer comes a frame later: the window may have gone, or a spin begun, meanwhile.
        if (!IsShow() || isTurn_ || FreeNumber() <= 0) return;
        setFreeNumber(FreeNumber() - 1);
        showCounter();
        startSpin();
    });
}

void UIRaffle::OnClickCoin() {
    // A pending video does not block this button. If a diamond spin starts meanwhile, the video's
    // callback finds isTurn_ set and leaves the free spin unspent.
    if (!IsShow() || isTurn_) return;
    UserData& user = UserData::Manage();
    // Exactly 300 is enough; 299 only brings the tip.
    if (user.diamonds() < CoinConsume) {
        MyTools::sendGaomeTips("ui_dim_no");
        return;
    }
    user.consumeDiamonds(CoinConsume, "转盘消耗");
    startSpin();
}

void UIRaffle::OnClickClose() {
    if (!IsShow() || isTurn_) return;
    close();
    RefreshRedDot.raise(FreeNumber() > 0);
    listenForNewDay(false);
}

void UIRaffle::startSpin() {
    isTurn_ = true;
    child(buttons).setActive(false);
    child<Animation>(lights).play(lightsClip);
    const int prize = Global::WeightListToSorting(dataList_, weightList_, 1).at(0);
    const PropInfo reward = MyGlobal::getPropInfo(DataManage::row<DTurntable>(prize).reward);
    // All three reels are sent to this one id, so they stop on the prize that settle grants.
    curRewardId_ = prize;
    curRewardAmount_ = reward.rewardAmount.at(0);
    owed_ = true;
    UserData::Manage().Save();
    SoundManager::Manage().playEffect(SoundName::RaffleSpin);
    run(DoRaffleRun());
}

// The reels start at about 0.1, 0.3 and 0.5 seconds, and the first is told to slow down at about
// 2.5.
Routine UIRaffle::DoRaffleRun() {
    co_await waitSeconds(firstReelDelay);
    reel(1).GotoRun(curRewardId_);
    co_await waitSeconds(nextReelDelay);
    reel(2).GotoRun(curRewardId_);
    co_await waitSeconds(nextReelDelay);
    reel(3).GotoRun(curRewardId_);
    co_await waitSeconds(rollSeconds);
    reel(1).SlowDown([this](int id) { onReelStopped(id); });
}

void UIRaffle::onReelStopped(int raffleId) {
    SoundManager::Manage().playEffect(SoundName::ReelStop);
    if (raffleId < ReelCount) {
        // This runs inside the stopped reel's own callback: reel 1 slows reel 2, reel 2 slows reel
        // 3, and reel 3 starts the one-second wait for the result.
        reel(raffleId + 1).SlowDown([this](int id) { onReelStopped(id); });
        return;
    }
    after("result", resultDelay, [this] { showResult(); });
}

void UIRaffle::showResult() {
    if (!isTurn_) return;
    // Cleared before settle, so that if the reward list disables this window, onDisable takes the
    // spin as finished.
    isTurn_ = false;
    child(buttons).setActive(true);
    child<Animation>(lights).stop();
    settle(true);
}

void UIRaffle::settle(bool withList) {
    if (!owed_) return;
    // Cleared before anything is granted, so a call made during or after the grant pays nothing.
    owed_ = false;
    const DTurntable& prize = DataManage::row<DTurntable>(curRewardId_);
    const PropInfo reward = MyGlobal::getPropInfo(prize.reward);
    PropInfo granted;
    granted.add(reward.rewardIds.at(0), curRewardAmount_);
    MyGlobal::setTaskProgress(TaskType::RaffleSpins, 1);
    if (withList) {
        Screens::current().showItems(granted, {});
        return;
    }
    Global::ItemGetReward(granted.rewardIds[0], granted.rewardAmount[0]);
    UserData::Manage().Save();
}

void UIRaffle::onDisable() {
    // Put away mid-spin (another window took the screen): the spin's routine ends with the node, so pay now.
    if (isTurn_) {
        isTurn_ = false;
        // A result still waiting from this spin could otherwise end a later spin early, since
        // showResult checks only isTurn_.
        cancel("result");
        child(buttons).setActive(true);
        settle(false);
    }
    UIWindow::onDisable();
}

void UIRaffle::onQuit() {
    isTurn_ = false;
    // Does nothing when no prize is owed, as after a spin already paid.
    settle(false);
    UIWindow::onQuit();
}
