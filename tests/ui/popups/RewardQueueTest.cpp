/*
 * Drives the shared push queue from end to end: each test adds entries to PushManage, lets scene
 * time run so that the queue can act, and then finds the resulting windows and presses their real
 * buttons. Closing a window is what lets the queue bring the next one, so the waits between
 * presses matter as much as the presses. Diamonds are compared with the balance taken at the
 * start, which would expose a reward paid twice. The fixture installs the game's own screens and
 * permits pushing only while a test is alive.
 */
#include <gmock/gmock.h>

#include <vector>

#include "app/AppScreens.h"
#include "engine/scene/Scene.h"
#include "game/popups/PushData.h"
#include "game/popups/PushManage.h"
#include "ui/adorn/UIGetAdorn.h"
#include "ui/avatars/UIHeadReward.h"
#include "ui/offers/UIFestivalPush.h"
#include "ui/offers/UINewSVIP.h"
#include "ui/offers/UINewVIP.h"
#include "ui/popups/PopupFixture.h"
#include "ui/popups/UICompensate.h"
#include "ui/popups/UIItemShow.h"
#include "ui/popups/UIReward.h"

namespace {

/// The game's own windows behind the pop-up queue.
class RewardQueueTest : public PopupFixture {
protected:
    // The permission is global and outlives the fixture, so the destructor has to withdraw it or
    // later tests would start with pushing allowed.
    RewardQueueTest() {
        Screens::install(&game);
        GameConfig::theGameCanPush = true;
    }
    ~RewardQueueTest() override { GameConfig::theGameCanPush = false; }

    AppScreens game;
};

TEST_F(RewardQueueTest, EachPopUpClosedBringsTheNextOne) {
    // Amounts are checked as differences from this balance, so the tests do not depend on how many
    // diamonds the user starts with.
    const int gems = user.diamonds();
    PushManage::Instance()->addPushConcent(PushData(PushId::FeatureUnlocked, 6));
    PushManage::Instance()->addPushConcent(PushData(PushId::Items, std::vector{2}, std::vector{7}));
    Scene::runFor(1.2);
    UIReward& unlock = window<UIReward>();
    UIItemShow& list = window<UIItemShow>();
    ASSERT_TRUE(unlock.IsShow());
    EXPECT_FALSE(list.IsShow());

    press(unlock, "Window/Bg/Btns/FreeAndCost/FreeBtn/FreeBtn");
    Scene::runFor(0.5);
    ASSERT_TRUE(list.IsShow());
    // The seven gems are already there while the list is still open. The same sum after closing
    // shows that the close button pays nothing more.
    EXPECT_EQ(user.diamonds(), gems + 7);
    press(list, "Window/BtnClose");
    Scene::runFor(0.5);
    EXPECT_TRUE(PushManage::Instance()->GetPushCount());  // idle and empty
    EXPECT_EQ(user.diamonds(), gems + 7);
}

// The gems, fish, avatar and VIP mark are all granted by the time the window shows, before its
// button is pressed. The second entry must open nothing and add nothing, yet still leave the queue
// empty: an entry that is passed over may not block it.
TEST_F(RewardQueueTest, TheAmendsArePaidOnceThoughQueuedTwice) {
    const int gems = user.diamonds();
    PushManage::Instance()->addPushConcent(PushData(PushId::Compensation));
    Scene::runFor(1.2);
    UICompensate& amends = window<UICompensate>();
    ASSERT_TRUE(amends.IsShow());
    EXPECT_EQ(user.diamonds(), gems + UICompensate::fishGems);
    EXPECT_EQ(user.currentRoleId(), UICompensate::fish);
    EXPECT_EQ(user.curHeadInfoIcon(), UICompensate::avatar);
    EXPECT_TRUE(user.compensateVIPOneSixEight());
    shot("compensation");
    press(amends, "Window/GetBtn");

    PushManage::Instance()->addPushConcent(PushData(PushId::Compensation));
    Scene::runFor(1.2);
    EXPECT_FALSE(amends.IsShow());
    EXPECT_EQ(user.diamonds(), gems + UICompensate::fishGems);
    EXPECT_TRUE(PushManage::Instance()->GetPushCount());  // idle and empty
}

TEST_F(RewardQueueTest, QueuedOffersShowTheirWindowsAndEachClosedLetsTheQueueReachTheNextPopUp) {
    const int gems = user.diamonds();
    for (const PushData& entry :
         {PushData(PushId::VipOffer), PushData(PushId::VipOffer, 1), PushData(PushId::FestivalOffer)})
        PushManage::Instance()->addPushConcent(entry);
    // The items are added after the festival offer but are shown before it, so the queue does not
    // simply follow the order of adding.
    PushManage::Instance()->addPushConcent(PushData(PushId::Items, std::vector{2}, std::vector{7}));
    Scene::runFor(1.2);
    for (UIWindow* offer : std::initializer_list<UIWindow*>{&window<UINewVIP>(), &window<UINewSVIP>()}) {
        ASSERT_TRUE(offer->IsShow()) << offer->node().name();
        EXPECT_FALSE(window<UIItemShow>().IsShow());
        press(*offer, "Window/closeBtn");
        Scene::runFor(1.2);
    }
    UIItemShow& list = window<UIItemShow>();
    ASSERT_TRUE(list.IsShow());
    EXPECT_EQ(user.diamonds(), gems + 7);
    press(list, "Window/BtnClose");
    Scene::runFor(1.2);
    UIFestivalPush& festival = window<UIFestivalPush>();
    ASSERT_TRUE(festival.IsShow()) << "the festival offer comes last";
    press(festival, "Window/closeBtn");
    Scene::runFor(0.5);
    EXPECT_TRUE(PushManage::Instance()->GetPushCount());  // idle and empty
}

TEST_F(RewardQueueTest, AnOfferOpenedOutsideTheQueueDoesNotMoveIt) {
    // The offer is opened directly on the screens, without an entry in PushManage, so the run
    // counter must stay at zero.
    game.showPassOffer(1, 1);
    EXPECT_EQ(queueRuns, 0);
}

TEST_F(RewardQueueTest, AQueuedFrameAndAdornmentEachShowTheirPopUpAndClosingItMovesTheQueueOn) {
    PushManage::Instance()->addPushConcent(PushData(PushId::HeadFrame, 2));
    PushManage::Instance()->addPushConcent(PushData(PushId::Adornment, 6));
    PushManage::Instance()->addPushConcent(PushData(PushId::Items, std::vector{2}, std::vector{7}));
    Scene::runFor(1.2);
    UIHeadReward& frame = window<UIHeadReward>();
    ASSERT_TRUE(frame.IsShow());
    // The new frame is already worn while its pop-up is open; closing is only needed to move the
    // queue.
    EXPECT_EQ(user.curHeadFrameIcon(), 2);
    EXPECT_FALSE(window<UIGetAdorn>().IsShow()) << "one pop-up at a time";
    press(frame, "Window/BtnClose");
    Scene::runFor(1.2);
    UIGetAdorn& adornment = window<UIGetAdorn>();
    ASSERT_TRUE(adornment.IsShow());
    EXPECT_EQ(adornment.adornId(), 6);
    press(adornment, "Window/NewFish/ContinueBtn");
    Scene::runFor(1.2);
    EXPECT_TRUE(window<UIItemShow>().IsShow());
}

}  // namespace
