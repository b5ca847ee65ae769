/*
 * Takes both sign-in windows through plain, doubled and repeated takes, checking what is paid,
 * where the calendar moves and when the pop-up queue goes on. Tests put the record on a day with
 * onDay, show the window so that it reads that day, press its handlers, and close the reward list
 * with collectList. Payment and queue are separate steps: the take pays at once, while the queue
 * waits for the reward list to close. Cells are indexed from zero, so day n is cell n - 1.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "engine/canvas/Label.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scene.h"
#include "framework/numbers/BigInt.h"
#include "framework/windows/UIWindow.h"
#include "game/GameConfig.h"
#include "game/rules/ItemId.h"
#include "game/rules/MyGlobal.h"
#include "game/time/TimeToolkit.h"
#include "services/standins/UIAdCard.h"
#include "ui/popups/UIItemShow.h"
#include "ui/tasks/TasksFixture.h"
#include "ui/tasks/UISign.h"
#include "ui/tasks/UISignATest.h"
#include "ui/tasks/UISignItem.h"

namespace {

constexpr int dayOneGems = 50;  // The first day gives 50 diamonds and some gold.

/// The sign-in over a new player on day 1, with videos that load.
class UISignTest : public TasksFixture {
protected:
    // Sets the collect day and the day's sign info together, since the record holds them apart.
    // With the defaults, neither the plain take nor the second one has happened yet. It changes
    // the record alone; a window already open needs a new showing or the new-day event to redraw.
    void onDay(int day, bool taken = false, bool takenTwice = false) {
        user.setCollectDay(day);
        user.setUDSignInfo(UDSignInfo{.todaySignDay = day, .todayDefaultSign = taken, .todayDoubleSign = takenTwice});
    }
    // Closing the list is what lets the queue go on. With no list shown this does nothing.
    void collectList() {
        if (window<UIItemShow>().IsShow()) window<UIItemShow>().BtnCallBack_Close();
    }
    std::vector<UISignItem::ItemEnum> states() const {
        std::vector<UISignItem::ItemEnum> out;
        for (const UISignItem* cell : sign.cells()) out.push_back(cell->itemEnum);
        return out;
    }

    UISign& sign = window<UISign>();
};

TEST_F(UISignTest, AReceiveAndThenTheVideoPayTheDayTwiceAndMoveTheCalendarOnce) {
    onDay(1);
    const int gems = user.diamonds();
    sign.show();
    shot("sign-day1");
    sign.BtnCallBack_Receive();
    EXPECT_FALSE(sign.IsShow());
    EXPECT_EQ(user.diamonds(), gems + dayOneGems);
    EXPECT_EQ(user.CollectDay(), 2);
    EXPECT_EQ(queueRuns, 0) << "the reward list lets the queue go on, not the take";
    collectList();
    EXPECT_EQ(queueRuns, 1);

    sign.show();
    EXPECT_TRUE(shown(sign, "Window/Bg/Buttons/LookAd"));
    EXPECT_FALSE(shown(sign, "Window/Bg/Buttons/BtnReceive"));
    shot("sign-once-more");
    // The diamond check after the video covers this press as well: 50 from the first take and 50
    // from the video make 100, while a second plain take would make 150.
    sign.BtnCallBack_Receive();  // no second plain take
    user.setIsBuySvip(true);     // spared the video, which still counts as watched
    sign.BtnCallBack_LookAd();
    EXPECT_EQ(user.diamonds(), gems + 2 * dayOneGems);
    EXPECT_EQ(user.CollectDay(), 2);
    EXPECT_FALSE(UISign::IsAllowedToSign());
    collectList();
    sign.show();
    sign.BtnCallBack_LookAd();
    EXPECT_EQ(user.diamonds(), gems + 2 * dayOneGems);
    EXPECT_TRUE(shown(sign, "Window/Bg/TodayOver"));
    EXPECT_EQ(states().front(), UISignItem::ItemEnum::Received);
}

TEST_F(UISignTest, TheDoubledReceivePaysEachPositiveAmountTwiceInOneList) {
    onDay(2);
    sign.show();
    const UISignItem& dayTwo = *sign.cells()[1];
    EXPECT_EQ(dayTwo.amounts(true), dayTwo.itemAmountAry) << "day 2 gives fish 0, an id that no doubling may change";
    // The window is closed and shown again so that it reads day 1 in place of day 2.
    onDay(1);
    sign.close();
    sign.show();
    const int gems = user.diamonds();
    // A video closed before its end pays nothing and leaves the day to take.
    sign.BtnCallBack_Receive2();
    Scene::runFor(0.2);
    UIAdCard::instance().close();
    Scene::runFor(0.5);
    EXPECT_EQ(user.diamonds(), gems);
    EXPECT_TRUE(UISign::IsAllowedToSign());
    EXPECT_TRUE(sign.IsShow());

    user.setIsBuySvip(true);
    sign.BtnCallBack_Receive2();
    // The second press must find the day taken: the total stays at 2 * 50 = 100 diamonds and
    // doesn't reach 200.
    sign.BtnCallBack_Receive2();
    EXPECT_EQ(user.diamonds(), gems + 2 * dayOneGems);
    EXPECT_EQ(user.CollectDay(), 2);
    // Gold and diamonds take one entry each with their doubled amounts, so the list holds two
    // entries and not four.
    EXPECT_EQ(window<UIItemShow>().items().size(), 2u);
    EXPECT_FALSE(UISign::IsAllowedToSign());
}

TEST_F(UISignTest, TheGoldShownIsTheGoldPaidWhenTheIncomeHasGrownSinceTheCellStarted) {
    onDay(1);
    GameConfig::allPerSecondIncome = BigInt(100.0);
    sign.show();
    const UISignItem& dayOne = *sign.cells().front();
    // The position of gold in the id array is also the position of its node under "Items". If gold
    // were absent, the index would equal the array's size, which the assertion stops before it is
    // used on the children.
    const auto gold = std::ranges::find(dayOne.itemIDAry, ItemId::Gold) - dayOne.itemIDAry.begin();
    ASSERT_LT(gold, static_cast<long>(dayOne.itemIDAry.size())) << "day 1 pays gold";
    const Label& shownGold = dayOne.node().child("Items").children()[gold]->child<Label>("Amount");
    const std::string before = shownGold.text();
    sign.close();

    // The cell has already started with an income of 100, so the text can change only if showing
    // the window works the gold out again. The amount in the reward list is then compared with
    // that new text.
    GameConfig::allPerSecondIncome = BigInt(300.0);  // a box opened on the board meanwhile
    sign.show();
    EXPECT_NE(shownGold.text(), before);
    sign.BtnCallBack_Receive();
    const auto& paid = window<UIItemShow>().items();
    const auto paidGold = std::ranges::find(paid, ItemId::Gold, &UIItemShow::UIItem::itemID);
    ASSERT_NE(paidGold, paid.end());
    EXPECT_EQ(shownGold.text(), paidGold->txtAmount->text());
}

TEST_F(UISignTest, AfterTheSeventhDayTheNextDayShowsEveryDayTakenAndNothingToTake) {
    onDay(7);
    sign.show();
    sign.BtnCallBack_Receive();
    collectList();
    EXPECT_EQ(user.CollectDay(), 8);
    // The take on day 7 moved the collect day to 8, and the reset starts the new day's sign info
    // from it. Day 8 has no cell of its own, so every cell must read as received.
    MyGlobal::ResetSignData();
    ASSERT_EQ(user.uDSignInfo().todaySignDay, 8);
    sign.show();
    EXPECT_THAT(states(), testing::Each(UISignItem::ItemEnum::Received));
    EXPECT_TRUE(shown(sign, "Window/Bg/TodayOver"));
    EXPECT_FALSE(shown(sign, "Window/Bg/Buttons/BtnReceive"));
    EXPECT_FALSE(shown(sign, "Window/Bg/Buttons/LookAd"));
    shot("sign-over");
    const int gems = user.diamonds();
    // Spares the doubled take its video, so a wrong payment would show at once in the check below.
    user.setIsBuySvip(true);
    sign.BtnCallBack_Receive();
    sign.BtnCallBack_Receive2();
    EXPECT_EQ(user.diamonds(), gems);
}

TEST_F(UISignTest, ARecordWithoutADayTakesTheStoredOneOrDayOne) {
    user.setCollectDay(0);
    EXPECT_EQ(UISign::CollectDay(), 1);
    // Cleared again because the lookup writes the day it finds back into the record, as the last
    // check of this test shows.
    user.setCollectDay(0);
    Settings::setInt(UISign::collectDayKey, 4);
    EXPECT_EQ(UISign::CollectDay(), 4);
    EXPECT_EQ(user.CollectDay(), 4);
}

TEST_F(UISignTest, ANewDayWhileOpenRedrawsTheCells) {
    onDay(1, true, true);
    sign.show();
    EXPECT_EQ(states().front(), UISignItem::ItemEnum::Received);
    onDay(2);
    // Setting the record leaves the open window as it was; this event is what makes it redraw.
    TimeToolkit::OnSwitchNewDay.raise();
    EXPECT_EQ(states()[1], UISignItem::ItemEnum::Receive);
}

TEST_F(UISignTest, ItStepsAsideForAStartingMatchAndForATutorialStep) {
    onDay(1);
    sign.show();
    // A match starts: the lobby's queue closes and the lobby with it.
    GameConfig::theGameCanPush = false;
    UIWindow::OnAnyClose.raise();
    Scene::runFor(0.1);
    EXPECT_FALSE(sign.IsShow());
    EXPECT_EQ(queueRuns, 1);

    // The queue is open again, but a tutorial step is showing. The window must refuse to open and
    // still let the queue go on, which makes the second run.
    GameConfig::theGameCanPush = true;
    GameConfig::isGuideShow = true;
    GameConfig::pushServiceing = true;
    sign.show();
    EXPECT_FALSE(sign.IsShow());
    EXPECT_EQ(queueRuns, 2);
    // The other two flags stay set, so the tutorial flag alone decides between the refusal above
    // and the opening below.
    GameConfig::isGuideShow = false;
    sign.show();
    EXPECT_TRUE(sign.IsShow());
    EXPECT_TRUE(UISign::IsAllowedToSign()) << "nothing was taken on the way";
}

/// Whether the window was still shown when the queue was told to go on, and what the badge was told.
struct CloseOrder {
    std::vector<bool> shownAtRun;
    std::vector<bool> badge;
};

TEST_F(UISignTest, TheSignInLetsTheQueueGoOnBeforeClosingAndClosesWhenTheNetworkGoes) {
    CloseOrder order;
    GameEvents::OnPushRun.subscribe(canvas, [&] { order.shownAtRun.push_back(sign.IsShow()); });
    UISign::RefreshRedDot.subscribe(canvas, [&](bool allowed) { order.badge.push_back(allowed); });
    onDay(3);
    sign.show();
    sign.BtnCallBack_Close();
    sign.show();
    GameEvents::OnNetworkChange.raise(false);
    EXPECT_FALSE(sign.IsShow());
    // One entry for the close button and one for the lost network. Each is true because the queue
    // is told to go on while the window is still shown. The badge also hears true twice, as day 3
    // was never taken.
    EXPECT_THAT(order.shownAtRun, testing::ElementsAre(true, true));
    EXPECT_THAT(order.badge, testing::ElementsAre(true, true));
}

TEST_F(UISignTest, TheTrialLayoutClosesFirstAndStaysOpenWithoutANetwork) {
    UISignATest& trial = window<UISignATest>();
    std::vector<bool> shownAtRun;
    int ownBadge = 0, signBadge = 0;
    GameEvents::OnPushRun.subscribe(canvas, [&] { shownAtRun.push_back(trial.IsShow()); });
    UISignATest::RefreshRedDot.subscribe(canvas, [&](bool) { ++ownBadge; });
    UISign::RefreshRedDot.subscribe(canvas, [&](bool) { ++signBadge; });
    onDay(1);
    trial.show();
    GameEvents::OnNetworkChange.raise(false);
    EXPECT_TRUE(trial.IsShow());
    EXPECT_FALSE(trial.node().find("Window/Bg/Buttons/LookAdDis"));
    trial.BtnCallBack_Close();
    // A single entry shows that the network event closed nothing, and its false value that the
    // window was already hidden when the queue went on.
    EXPECT_THAT(shownAtRun, testing::ElementsAre(false));
    // The trial layout raises its own badge event and leaves the other window's alone, although
    // both pay from the same calendar.
    EXPECT_EQ(ownBadge, 1);
    EXPECT_EQ(signBadge, 0);
    trial.show();
    const int gems = user.diamonds();
    trial.BtnCallBack_Receive();
    EXPECT_EQ(user.diamonds(), gems + dayOneGems);
    EXPECT_EQ(user.CollectDay(), 2);
}

}  // namespace
