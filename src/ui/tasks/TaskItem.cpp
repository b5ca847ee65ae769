/*
 * Turns a task record and its table row into a list row, and a press on that row into a paid
 * reward. initTask points the row at its data, binds the scene nodes once and redraws texts, bar,
 * icon and claim marks from the record. A press goes to claim or, for an unfinished two-reward
 * task, to the tip. A claim marks the record first, pays through grantReward, stores the state and
 * at last raises the refresh events, during which this very row may be given another task.
 */
#include "ui/tasks/TaskItem.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/data/rows/DPassCheck.h"
#include "framework/data/rows/DTask.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/numbers/BigInt.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/GameConfig.h"
#include "game/record/Entries.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/ItemId.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(TaskItem);

namespace {

constexpr int passTracks = 3;
constexpr float pulseScale = 1.15f;
constexpr float pulseSeconds = 0.5f;
constexpr int unitPlaces = 4;
constexpr const char* taskMethod = "任务奖励";
constexpr const char* trackDoneToast = "ui_battlepass_62";

/// The row's reward icon by reward type less one; a two-reward row shows a gift.
constexpr std::array<std::string_view, 5> rowIcons{"Money/p_gold", "Money/p_gem", "Money/p_exp", "Icon/GiftPurple",
                                                   "Money/p_candy"};
/// The tip's icons by entry type less one, where 4 is adornment coins.
constexpr std::array<std::string_view, 5> entryIcons{"Money/p_gold", "Money/p_gem", "Money/p_exp", "Money/p_zz",
                                                     "Money/p_candy"};

// An index outside the table hides the image instead of reading past the array: type 0 arrives as
// -1 and type 6 as 5, and both are hidden.
void showIcon(Image& image, const std::array<std::string_view, 5>& icons, int index) {
    image.node().setActive(index >= 0 && index < static_cast<int>(icons.size()));
    if (image.node().activeSelf()) image.setPicture(icons[static_cast<std::size_t>(index)]);
}

struct Entry {
    int type = 0;
    int amount = 0;
};

/// The two entries of a two-reward text, "type:amount,type:amount"; any other shape gives none.
std::vector<Entry> twoEntries(const std::string& text) {
    std::vector<Entry> entries;
    std::size_t start = 0;
    // The text 1:30,2:5 gives {1, 30} and {2, 5}. The loop also runs with start equal to the
    // length, so an empty text or a trailing comma yields an empty piece, which has no colon and
    // rejects the whole text.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string piece = text.substr(start, comma - start);
        const std::size_t colon = piece.find(':');
        if (colon == std::string::npos) return {};
        // stoi throws on a part with no leading number or one too large for an int; one such piece
        // drops those already read too.
        try {
            entries.push_back({std::stoi(piece.substr(0, colon)), std::stoi(piece.substr(colon + 1))});
        } catch (const std::exception&) {
            return {};
        }
        start = comma + 1;
    }
    if (entries.size() != 2) return {};
    return entries;
}

// A text that is no number, or too large for an int, counts as 0, so it cannot throw out of a
// redraw or a claim.
int amountOf(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// Takes the type as grantReward does, so 4 means adornment coins here and not the pair; the
// default serves FestivalItems.
int flyKindOf(int rewardType) {
    switch (rewardType) {
        case TaskItem::Coins: return FlyKind::Gold;
        case TaskItem::Diamonds: return FlyKind::Diamonds;
        case TaskItem::PassExp: return FlyKind::Pass;
        case TaskItem::TwoRewards: return FlyKind::AdornCoins;
        default: return FlyKind::Festival;
    }
}

}  // namespace

std::string TaskItem::coinText(int minutes) {
    // The minutes become a double before they are multiplied, so a large count cannot overflow an
    // int: 30 minutes are 1800 seconds of income. grantReward uses the same formula, and the two
    // must stay alike for the row to promise what it pays.
    const BigInt coins =
        UserData::Manage().perSecondMaxIncome() * BigInt(static_cast<double>(minutes) * secondsAMinute);
    return MyTools::GetUnitText(coins, unitPlaces);
}

int TaskItem::tabOf(int category) {
    switch (category) {
        case TaskData::Achievement: return 3;
        case TaskData::LimitTime: return 2;
        default: return category;
    }
}

bool TaskItem::isHaveMaxTips() {
    UserData& user = UserData::Manage();
    const int current = user.currentUsePassCheckId();
    for (int track = 1; track <= passTracks; ++track) {
        if (track != current && user.getLevelForPasscheck(track) < trackTop) return true;
    }
    return false;
}

void TaskItem::addPassExp(int amount) {
    UserData& user = UserData::Manage();
    int exp = user.getExpForPasscheck() + amount;
    if (exp >= GameConfig::passCheckMaxExp) {
        const int levels = DataManage::Instance().getDataCount(
            DPassCheck::tableOf(user.curPassCheckSeason(), user.currentUsePassCheckId()));
        // Suppose a level takes 100 and the track stands at 80: adding 50 gives 130, so the level
        // rises by one and 30 stays.
        int next = user.getLevelForPasscheck() + 1;
        if (next < levels) {
            exp -= GameConfig::passCheckMaxExp;
        } else {
            // At the end of the table the bar is left full and the level is held at the row count:
            // with 50 rows, level 49 goes to 50, and more experience leaves it there.
            exp = GameConfig::passCheckMaxExp;
            next = levels;
        }
        user.setLevelToPasscheck(next);
    }
    user.setExpToPasscheck(exp);
}

void TaskItem::bind() {
    // initTask runs at every refresh of a list; the guard keeps the click and the event from being
    // subscribed again each time.
    if (bound_) return;
    bound_ = true;
    Node& row = node();
    name_ = &row.child<Label>("TaskName");
    nameKey_ = &row.child<LocalizationConfig>("TaskName");
    describeKey_ = &row.child<LocalizationConfig>("TaskDes");
    fishKey_ = &row.child<LocalizationConfig>("ShowFishText");
    fishLabel_ = &row.child<Label>("ShowFishText");
    bar_ = &row.child<Image>("Bar/Fill");
    barText_ = &row.child<Label>("Bar/BarText");
    claimGroup_ = &row.child("LingQuBtn");
    reward_ = &row.child<Image>("LingQuBtn/Reward");
    rewardNumber_ = &row.child<Label>("LingQuBtn/Floor/RewardNumber");
    readyTips_ = &row.child("LingQuBtn/Tips");
    readyEffect_ = &row.child("LingQuBtn/Tx");
    rewardTips_ = &row.child("RewardTips");
    complete_ = &row.child("Complete");
    row.get<Button>().onClick.subscribe(this, [this] { btnCallBack_lq(); });
    GameEvents::OnTaskCloseSpecific.subscribe(this, [this](bool open) { onCloseSpecific(open); });
}

void TaskItem::onCloseSpecific(bool open) {
    // openTip raises this event with true, which leaves the tips as they are; false takes them
    // down.
    if (!open) hideTip();
}

void TaskItem::hideTip() {
    tipGrowth_.kill();
    rewardTips_->setActive(false);
    tipOpen_ = false;
    // The lock is lifted only for a pair that can be read. For any other text it stays set, so
    // that an empty tip cannot be opened.
    if (curDTask_ && curDTask_->rewardType == TwoRewards && !twoEntries(curDTask_->rewardNumber).empty())
        isOpenTipsing_ = false;
}

void TaskItem::initTask(TaskData& taskData) {
    bind();
    // The row keeps a pointer and writes the claim through it, so the record must outlive its use
    // here.
    curTaskData_ = &taskData;
    curDTask_ = DataManage::Instance().getData<DTask>(taskData.taskDataId);
    tipGrowth_.kill();
    rewardTips_->setActive(false);
    tipOpen_ = false;
    // Cleared before fillTwoRewardTip, which may set it again to bar a tip that has nothing to
    // show.
    isOpenTipsing_ = false;
    if (!curDTask_) {
        // A record of a task the table no longer has: nothing to show or claim.
        node().setActive(false);
        return;
    }
    node().setActive(true);
    if (curDTask_->rewardType == TwoRewards) fillTwoRewardTip();
    showTexts();
    showState();
}

void TaskItem::fillTwoRewardTip() {
    const std::vector<Entry> entries = twoEntries(curDTask_->rewardNumber);
    if (entries.empty()) {
        isOpenTipsing_ = true;
        return;
    }
    // The tip's two places are named from 1, so entry 0 fills Floor/1 and entry 1 fills Floor/2. A
    // coin amount is in minutes and is shown as income, other amounts as they stand.
    for (int i = 0; i < 2; ++i) {
        const std::string floor = fmt::format("Floor/{}/", i + 1);
        showIcon(rewardTips_->child<Image>(floor + "Reward"), entryIcons, entries[i].type - 1);
        rewardTips_->child<Label>(floor + "Floor/RewardNumber")
            .setText(entries[i].type == Coins ? coinText(entries[i].amount) : std::to_string(entries[i].amount));
    }
}

void TaskItem::showTexts() {
    const DTask& task = *curDTask_;
    nameKey_->SetKey(task.name);
    const bool aboutFish = task.fishType != 0;
    fishLabel_->node().setActive(aboutFish);
    if (!aboutFish) {
        describeKey_->SetKey(task.describe);
        return;
    }
    // The task counts skins from 1, the names are indexed from 0. The key goes in before the label
    // is read below, because both sit on the ShowFishText node and the label's text supplies the
    // name.
    if (const DFishSkin* skins = DataManage::Instance().getData<DFishSkin>(task.fishType))
        fishKey_->SetKey(skins->getNameToIndex(task.fishTypeSkin - 1));
    // Fish type 7 with the name Koi gives Lv.07[Koi], the first argument of the description, ahead
    // of the target count.
    const std::string look = fmt::format("Lv.{:02d}[{}]", task.fishType, fishLabel_->text());
    describeKey_->SetKey(task.describe, {look, task.param});
}

void TaskItem::showState() {
    const TaskData& data = *curTaskData_;
    const DTask& task = *curDTask_;
    // The casts keep the fraction, so 3 of 4 fills 0.75 of the bar; a target of 0 counts as full
    // and avoids the division.
    bar_->setFillAmount(task.param > 0 ? static_cast<float>(data.taskProgress) / static_cast<float>(task.param) : 1);
    barText_->setText(fmt::format("({:d}/{:d})", data.taskProgress, task.param));

    showIcon(*reward_, rowIcons, task.rewardType - 1);
    const bool money = task.rewardType == Coins || task.rewardType == Diamonds;
    reward_->node().setLocalScale(money ? glodAndGem : Vec3(1));
    rewardNumber_->node().setActive(task.rewardType != TwoRewards);
    if (task.rewardType != TwoRewards)
        rewardNumber_->setText(task.rewardType == Coins ? coinText(amountOf(task.rewardNumber)) : task.rewardNumber);

    const bool claimable = data.receiveType == TaskData::Claimable;
    const bool claimed = data.receiveType == TaskData::Claimed;
    readyEffect_->setActive(claimable);
    iconPulse_.kill();
    // A killed pulse can leave the icon anywhere between its two sizes, so the resting scale is
    // set again before a new pulse starts from it.
    reward_->node().setLocalScale(money ? glodAndGem : Vec3(1));
    if (claimable) {
        // Money icons swing between 1.2 and 1.2 * 1.15 = 1.38, the others between 1 and 1.15.
        iconPulse_ = Tween::scale(reward_->node(), (money ? glodAndGem : Vec3(1)) * pulseScale, pulseSeconds)
                         .loops(Tween::forever, LoopStyle::BackAndForth);
    }
    claimGroup_->setActive(!claimed);
    readyTips_->setActive(claimable);
    complete_->setActive(claimed);
}

// Both must hold: the current track is at level 50 or above, and another is still below it. When
// no other track can grow the claim is let through, so the task can still be finished.
bool TaskItem::refusedByTrackTop(bool givesPassExp) const {
    return givesPassExp && UserData::Manage().getLevelForPasscheck() >= trackTop && isHaveMaxTips();
}

void TaskItem::btnCallBack_lq() {
    if (!curTaskData_ || !curDTask_) return;
    switch (curTaskData_->receiveType) {
        case TaskData::Claimed: return;
        case TaskData::Claimable: claim(); return;
        default:
            // isOpenTipsing_ stops a second press from starting the growth afresh, and bars a tip
            // without entries.
            if (curDTask_->rewardType == TwoRewards && !isOpenTipsing_) openTip();
            return;
    }
}

void TaskItem::claim() {
    TaskData& data = *curTaskData_;
    const DTask& task = *curDTask_;
    switch (task.rewardType) {
        case Coins:
        case Diamonds:
        case FestivalItems:
            // Marked before the grant, since grantReward raises an event and a handler that looks
            // at the record must find the task already claimed.
            data.receiveType = TaskData::Claimed;
            grantReward(task.rewardType, amountOf(task.rewardNumber));
            break;
        case PassExp:
            // Returning here skips the sound, the store and the refreshes, so the task stays
            // claimable and can be pressed again after a change of track.
            if (refusedByTrackTop(true)) return MyTools::sendGaomeTips(trackDoneToast);
            data.receiveType = TaskData::Claimed;
            grantReward(PassExp, amountOf(task.rewardNumber));
            break;
        case TwoRewards: {
            const std::vector<Entry> entries = twoEntries(task.rewardNumber);
            // The pair is taken or refused whole: pass experience in either entry holds back the
            // other one too.
            const bool givesPassExp =
                std::any_of(entries.begin(), entries.end(), [](const Entry& entry) { return entry.type == PassExp; });
            if (refusedByTrackTop(givesPassExp)) return MyTools::sendGaomeTips(trackDoneToast);
            data.receiveType = TaskData::Claimed;
            for (const Entry& entry : entries) grantReward(entry.type, entry.amount);
            break;
        }
        default: break;  // An unknown reward grants nothing; the task is stored as it stands.
    }
    SoundManager::Manage().playEffect(SoundName::GetGold);
    // The store comes before the refreshes, whose handlers rebuild lists from the user data. data
    // and task refer to the objects themselves and not to this row's pointers, so they stay right
    // even if the row is given another task during the first raise.
    UserData::Manage().setTaskData(task.type, task.id, data.taskProgress, data.receiveType);
    GameEvents::OnRefreshTask.raise(tabOf(task.type));
    GameEvents::OnRefreshFestivalTask.raise();
}

void TaskItem::openTip() {
    GameEvents::OnTaskCloseSpecific.raise(true);
    tipGrowth_.kill();
    rewardTips_->setActive(true);
    rewardTips_->setLocalScale(0);
    tipGrowth_ = Tween::scale(*rewardTips_, 1, tipSeconds);
    isOpenTipsing_ = true;
    tipOpen_ = true;
}

void TaskItem::grantReward(int rewardType, int rewardNumber) {
    UserData& user = UserData::Manage();
    switch (rewardType) {
        case Coins:
            user.addCoin(user.perSecondMaxIncome() * BigInt(static_cast<double>(rewardNumber) * secondsAMinute),
                         taskMethod);
            break;
        case Diamonds: user.addDiamonds(rewardNumber, taskMethod); break;
        case PassExp: addPassExp(rewardNumber); break;
        // Reached from the loop over a pair's entries, where 4 is a single reward; claim does not
        // pass the row's own type 4 here.
        case TwoRewards: {
            UserAdorn& adorn = UserAdorn::Manage();
            adorn.setHaveAdornMoney(adorn.HaveAdornMoney() + rewardNumber);
            break;
        }
        case FestivalItems: MyGlobal::SetCurrentFestivalNumber(rewardNumber); break;
        // An unknown type leaves before the flight, so nothing flies for a reward that was not
        // paid.
        default: return;
    }
    // Raised after the payment because a listener may read the new amount: the festival window
    // redraws its count from the user data on this event.
    GameEvents::OnCanvasMainFlyImage.raise(flyKindOf(rewardType), claimGroup_->position(), true);
}
