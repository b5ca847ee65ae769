/*
 * Checks the queue that shows pop-ups one at a time. Entries go in through PushManage, the running
 * scene opens the first when nothing forbids it, and the OnPushRun event, raised when a window
 * closes, brings the next. Goods are granted as their window opens, or by clearPushData if the
 * window has not been reached.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/popups/PushManage.h"
#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

class PopupQueueTest : public RulesProfile {
protected:
    PopupQueueTest() {
        load();
        // The end of the tutorial chain sets this flag in play; no tutorial runs here, so the
        // fixture sets it.
        GameConfig::theGameCanPush = true;
    }

    static void queue(PushData entry) { PushManage::Instance()->addPushConcent(std::move(entry)); }
    // No real window exists in these tests, so raising the event stands for the player closing
    // one.
    static void closeWindow() { GameEvents::OnPushRun.raise(); }
};

TEST_F(PopupQueueTest, EntriesShowLowestIdFirstAndEachClosingBringsTheNextAtOnce) {
    // The entries go in as items, offer, chooser and come out as offer, chooser, items, which
    // shows that the order of adding does not count.
    queue(PushData(PushId::Items, std::vector<int>{ItemId::Diamonds}, std::vector<int>{50}));
    queue(PushData(PushId::VipOffer, 0));
    queue(PushData(PushId::PassTrackChooser));
    const int diamonds = user.diamonds();

    Scene::runFor(1.2);
    EXPECT_THAT(screens.take(), ElementsAre("vip"));
    Scene::runFor(5);
    EXPECT_THAT(screens.take(), IsEmpty()) << "the next waits for the window to close";

    closeWindow();
    EXPECT_THAT(screens.take(), ElementsAre("tracks"));
    EXPECT_TRUE(user.pushPassCheckSwitch());
    closeWindow();
    EXPECT_THAT(screens.take(), ElementsAre("items 2x50"));
    EXPECT_EQ(user.diamonds(), diamonds + 50);
    closeWindow();
    // True here means that nothing is left in the queue.
    EXPECT_TRUE(PushManage::Instance()->GetPushCount());
}

TEST_F(PopupQueueTest, NothingShowsDuringAMatchOrATutorialStep) {
    queue(PushData(PushId::OfflineIncome));
    GameConfig::isGuideShow = true;
    Scene::runFor(3);
    // The two flags are raised in turn and not together, so that either must hold the queue back
    // by itself.
    GameConfig::isGuideShow = false;
    GameConfig::GameOngoing = true;
    Scene::runFor(3);
    EXPECT_THAT(screens.take(), IsEmpty());

    GameConfig::GameOngoing = false;
    Scene::runFor(1.2);
    EXPECT_THAT(screens.take(), ElementsAre("offline"));
}

TEST_F(PopupQueueTest, AnEntryThatOpensNoWindowHandsOverAtOnce) {
    // Without a network the sign-in entry opens nothing, and like the unknown id 99 it must not
    // block those behind it.
    GameConfig::IsNetworkSuccess = false;
    queue(PushData(PushId::SignIn));
    queue(PushData(PushId::AllPassesFish, 1));  // Fish 1 is owned already.
    queue(PushData(99));
    queue(PushData(PushId::FestivalOffer));

    Scene::runFor(1.2);
    EXPECT_THAT(screens.take(), ElementsAre("showcase 1", "festival"));
    // The festival window is still open, so the queue counts as busy until it closes.
    EXPECT_TRUE(GameConfig::pushServiceing);
    closeWindow();
    EXPECT_FALSE(GameConfig::pushServiceing);
}

TEST_F(PopupQueueTest, ADailyPerkIsNotedAsItIsPaidSoQuittingWithItsWindowOpenPaysItOnce) {
    queue(PushData(PushId::VipDiamonds, 200));
    queue(PushData(PushId::SvipDiamonds, 100));
    Scene::runFor(1.2);
    EXPECT_THAT(screens.take(), ElementsAre("items 2x200 10x5"));
    // The count and the time are read before the window closes, as a player who quits now must not
    // be paid again.
    EXPECT_EQ(user.getBuyVipRewardNumber(), 1);
    EXPECT_EQ(user.lastGetBuyVipRewardTime(), WallClock::unixSeconds());

    closeWindow();
    EXPECT_THAT(screens.take(), ElementsAre("items 2x100"));
    EXPECT_EQ(user.getBuySvipRewardNumber(), 1);
    EXPECT_EQ(user.lastGetBuySvipRewardTime(), WallClock::unixSeconds());
}

TEST_F(PopupQueueTest, WhatWaitsIsGrantedOnceWithoutItsWindows) {
    queue(PushData(PushId::Items, std::vector<int>{ItemId::Diamonds}, std::vector<int>{5}));
    queue(PushData(PushId::VipDiamonds, 200));
    queue(PushData(PushId::HeadFrame, 3));
    const int diamonds = user.diamonds();

    PushManage::Instance()->clearPushData();
    // The second call finds an empty queue, so the diamonds rise by 5 + 200 = 205 once.
    PushManage::Instance()->clearPushData();
    Scene::runFor(2);

    EXPECT_THAT(screens.take(), IsEmpty());
    EXPECT_EQ(user.diamonds(), diamonds + 205);
    EXPECT_EQ(user.getBuyVipRewardNumber(), 1);
    EXPECT_TRUE(user.GetUdHeadFrame(3).isHave);
    EXPECT_EQ(user.curHeadFrameIcon(), 3);
}

}  // namespace
