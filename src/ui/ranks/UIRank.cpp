/*
 * Fills a fixed set of reused rows, and a pinned one for the player, from the board the current
 * tab selects. Showing the window and switching tabs both end in one method, which moves the mark,
 * swaps the two notes, then sorts and draws the board. Setup has to run before that, since drawing
 * uses the rows and nodes it finds without checking them. The countdown is a named timer that runs
 * beside this, whichever tab is open.
 */
#include "ui/ranks/UIRank.h"

#include <algorithm>

#include "engine/core/WallClock.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/localization/LocalizationConfig.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "game/record/Entries.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "ui/ranks/UIRankItem.h"

REGISTER_COMPONENT(UIRank);

namespace {

constexpr const char* contentPath = "Window/Bg/Scroll View/Viewport/Content";
constexpr const char* groupKey = "ui_Rank_3";
constexpr const char* countdownKey = "ui_party_5";
constexpr const char* noLeagueTip = "ui_Prompt_32";
constexpr const char* noSurvivalTip = "ui_Prompt_2";
constexpr const char* countdownTimer = "countdown";

// The rows use the same test to pick a name, so the pinned entry and the name drawn on it agree.
bool isPlayer(int playerId) {
    return playerId <= 0;
}

}  // namespace

void UIRank::init() {
    UIWindow::init();
    onClick("Window/Bg/Brow/closeBtn", [this] { OnClickCloseButton(); });
    onClick("Window/Bg/TypeOps/LeftBtn", [this] { OnTypeOpsChangeLevel(); });
    onClick("Window/Bg/TypeOps/MiddleBtn", [this] { OnTypeOpsChangeParty(); });
    onClick("Window/Bg/TypeOps/RightBtn", [this] { OnTypeOpsChangeLive(); });
    child<LocalizationConfig>("Window/Bg/GameGroup").SetKey(groupKey, {UserData::Manage().GameGroup()});
    userItem_ = &child("Window/Bg/UserItem").getOrAdd<Item>();
    Node& content = child(contentPath);
    Node& first = *content.children().front();
    // The content node must already hold one row: it becomes row 0 and is the pattern the other 49
    // are cloned from.
    rankItemList_.push_back(&first.getOrAdd<Item>());
    while (std::ssize(rankItemList_) < rowCount) rankItemList_.push_back(&first.clone(&content).getOrAdd<Item>());
    refreshTime_ = &child("Window/Bg/RefreshTime");
    countTime_ = &child("Window/Bg/Counttime");
}

void UIRank::show() {
    if (!isInit()) init();
    UIWindow::show();
    if (curRankChoice_ == Party && partyIsEmpty()) curRankChoice_ = Level;
    // Called directly because the tab handlers ignore the tab already chosen, which would leave a
    // reopened window with its old rows.
    OnTypeOpsChange(curRankChoice_);
    startCountdown();
}

void UIRank::close() {
    // A second call stops here, so the base close runs once per showing.
    if (!IsShow()) return;
    cancel(countdownTimer);
    UIWindow::close();
}

void UIRank::startCountdown() {
    // Both showing and re-enabling lead here; cancelling first keeps a single timer under this
    // name. The draw that follows brings the label up to date without waiting for a tick.
    cancel(countdownTimer);
    drawCountdown();
    every(countdownTimer, 1, 1, [this] { drawCountdown(); });
}

// A window opened over this one may only hide it; the countdown waits for it to come back.
void UIRank::onEnable() {
    // The label handle is empty until setup has run, so an enable that comes earlier starts
    // nothing.
    if (IsShow() && countTime_) startCountdown();
}

void UIRank::onDisable() {
    cancel(countdownTimer);
}

void UIRank::OnClickCloseButton() {
    close();
}

bool UIRank::partyIsEmpty() {
    return UserData::Manage().uDPartyRanks().empty();
}

void UIRank::OnTypeOpsChangeLevel() {
    if (curRankChoice_ != Level) OnTypeOpsChange(Level);
}

void UIRank::OnTypeOpsChangeParty() {
    if (partyIsEmpty()) {
        // The choice has not changed, so this keeps the mark on the tab whose board is still
        // drawn.
        drawMarks();
        MyTools::sendGaomeTips(noLeagueTip);
        return;
    }
    if (curRankChoice_ != Party) OnTypeOpsChange(Party);
}

void UIRank::OnTypeOpsChangeLive() {
    if (!UserData::Manage().alreadyLive()) {
        drawMarks();
        MyTools::sendGaomeTips(noSurvivalTip);
        return;
    }
    if (curRankChoice_ != Live) OnTypeOpsChange(Live);
}

void UIRank::OnTypeOpsChange(int tab) {
    SoundManager::Manage().playEffect(SoundName::Button);
    curRankChoice_ = tab;
    drawMarks();
    const bool party = tab == Party;
    refreshTime_->setActive(!party);
    countTime_->setActive(party);
    if (party) {
        showPartyRank();
    } else {
        UpdateRank();
    }
}

void UIRank::drawMarks() {
    child("Window/Bg/TypeOps/LeftBtn/OnIcon").setActive(curRankChoice_ == Level);
    child("Window/Bg/TypeOps/MiddleBtn/OnIcon").setActive(curRankChoice_ == Party);
    child("Window/Bg/TypeOps/RightBtn/OnIcon").setActive(curRankChoice_ == Live);
}

void UIRank::UpdateRank() {
    UserData& user = UserData::Manage();
    // A reference, not a copy: the new figures and the sorted order stay in the player's record.
    std::vector<RankData>& ladder = user.RankList();
    for (RankData& entry : ladder) {
        if (!isPlayer(entry.playerId)) continue;
        // Both figures are written before the sort, whichever tab is open, so the player is placed
        // by current values.
        entry.grade = MyGlobal::getPlayerStarLevel();
        entry.survivalTime = user.MaxSurvivalTime();
    }
    const bool byGrade = curRankChoice_ == Level;
    std::sort(ladder.begin(), ladder.end(), [byGrade](const RankData& a, const RankData& b) {
        // The comparison must stay strict: std::sort requires that equal entries compare false
        // both ways, and >= would break that.
        return byGrade ? a.grade > b.grade : a.survivalTime > b.survivalTime;
    });
    bool pinned = false;
    for (int i = 0; i < rowCount; ++i) {
        Item& row = *rankItemList_[i];
        // Rows past the end of the board are hidden rather than removed: with 30 entries, rows 30
        // to 49 go inactive and come back when a longer board is drawn.
        const bool has = i < std::ssize(ladder);
        row.node().setActive(has);
        if (!has) continue;
        row.SetData(i, &ladder[i], byGrade, nullptr);
        // The player is looked for among the drawn rows only, and the first match wins.
        if (isPlayer(ladder[i].playerId) && !pinned) {
            userItem_->SetData(i, &ladder[i], byGrade, nullptr);
            pinned = true;
        }
    }
    // A board without the player has no place to pin; the row would otherwise repeat another tab's.
    userItem_->node().setActive(pinned);
}

void UIRank::showPartyRank() {
    std::vector<UDPartyRank>& league = UserData::Manage().uDPartyRanks();
    std::sort(league.begin(), league.end(),
              [](const UDPartyRank& a, const UDPartyRank& b) { return a.partyScore > b.partyScore; });
    bool pinned = false;
    for (int i = 0; i < rowCount; ++i) {
        Item& row = *rankItemList_[i];
        const bool has = i < std::ssize(league);
        row.node().setActive(has);
        if (!has) continue;
        // The null ladder entry is fine here because the row reads only the league entry when it
        // is given one.
        row.SetData(i, nullptr, false, &league[i]);
        if (isPlayer(league[i].playerId) && !pinned) {
            userItem_->SetData(i, nullptr, false, &league[i]);
            pinned = true;
        }
    }
    // The pinned row is shared by the tabs, so its visibility has to be set again for the league.
    userItem_->node().setActive(pinned);
}

int UIRank::secondsToSettlement() {
    const auto left = UserData::Manage().partySettlementTime() - WallClock::unixSeconds();
    // Clamped before narrowing to int: a settlement 60 seconds in the past gives -60, which
    // becomes 0.
    return static_cast<int>(std::max<std::int64_t>(left, 0));
}

void UIRank::drawCountdown() {
    countTime_->get<LocalizationConfig>().SetKey(countdownKey, {MyTools::showHourFenSec(secondsToSettlement(), true)});
}
