/*
 * Opens the item list with chosen ids and amounts and follows what happens to them: they are paid
 * on opening, written into reusable cells, and flown into the counters on closing. Closing also
 * runs the caller's callback and then either moves the queue on or first opens a further window,
 * such as the special fish announcement. Subscriptions made on the canvas record the flights and
 * lobby events.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/canvas/Label.h"
#include "framework/core/MyTools.h"
#include "framework/numbers/BigInt.h"
#include "game/rules/ItemId.h"
#include "ui/popups/PopupFixture.h"
#include "ui/popups/UIGetFish.h"
#include "ui/popups/UIItemShow.h"

namespace {

/// The item list over a board earning 4 gold a second, counting the icons that fly into the counters.
class UIItemShowTest : public PopupFixture {
protected:
    UIItemShowTest() {
        // Income is held in hundredths, so 400 stands for 4 gold a second. The value is global,
        // hence the reset in the destructor.
        GameConfig::allPerSecondIncome = BigInt(400.0);
        GameEvents::OnCanvasMainFlyImage.subscribe(canvas, [this](int kind, Vec3, bool) { flights.push_back(kind); });
    }
    ~UIItemShowTest() override { GameConfig::allPerSecondIncome = BigInt(); }

    /// The texts of the cells shown.
    std::vector<std::string> shownTexts() const {
        // Cells are kept for reuse after a longer list, so the inactive ones must be left out or
        // their old texts would be counted.
        std::vector<std::string> texts;
        for (const UIItemShow::UIItem& cell : list.items()) {
            if (cell.uiEntity->activeSelf()) texts.push_back(cell.txtAmount->text());
        }
        return texts;
    }

    UIItemShow& list = window<UIItemShow>();
    std::vector<int> flights;
};

// The first list pays 1+2+3+4+5 = 15 and the second 10+20+30 = 60. All five cells still exist
// afterwards; paying the two hidden ones again would add another 4+5 = 9.
TEST_F(UIItemShowTest, ItemsArePaidAsTheListOpensAndAShorterListLaterHidesAndPaysNoOldCell) {
    const int gems = user.diamonds();
    list.Show({2, 2, 2, 2, 2}, {1, 2, 3, 4, 5}, {}, false, false, {});
    EXPECT_EQ(user.diamonds(), gems + 15);
    shot("items-many");
    list.BtnCallBack_Close();

    list.Show({2, 2, 2}, {10, 20, 30}, {}, false, false, {});
    EXPECT_EQ(user.diamonds(), gems + 15 + 60);
    EXPECT_THAT(shownTexts(), testing::ElementsAre("10", "20", "30"));
    EXPECT_EQ(list.items().size(), 5u);
}

TEST_F(UIItemShowTest, EachKindOfItemSaysItsAmountInItsOwnWay) {
    user.setLuckTimeIncome("100000");
    struct Case {
        int id, amount;
        std::string description, text;
    };
    // Time-based gold is minutes times 60 times the income: item 1 gives 1800 s * 400 = 720000,
    // and item 7 gives 100000 + 600 s * 400 = 340000, both in hundredths.
    const Case cases[] = {
        {1, 30, "", MyTools::GetUnitText(BigInt(400.0 * 1800), 4)},            // 30 minutes of income
        {7, 10, "", MyTools::GetUnitText(BigInt(100000.0 + 400.0 * 600), 4)},  // the stored luck time and this
        {6, 30, "", "30m"},                                                    // minutes of speed-up
        {2, 50, "", "50"},
        {3, 2, "x2", "x2"},
    };
    for (const Case& c : cases) {
        list.Show(c.id, c.amount, c.description, {});
        EXPECT_THAT(shownTexts(), testing::ElementsAre(c.text)) << "item " << c.id;
        list.close();
    }
}

// Only the entry of 5 gets a visible cell, but both kinds fly. Whether a cell is visible therefore
// cannot decide what takes part in the flight.
TEST_F(UIItemShowTest, AnEntryOfNoAmountIsHiddenYetTakesPartInTheFlyIn) {
    list.Show({2, 1}, {0, 5}, {}, false, false, {});
    EXPECT_EQ(shownTexts().size(), 1u);
    list.BtnCallBack_Close();
    EXPECT_THAT(flights, testing::Contains(FlyKind::Diamonds));
    EXPECT_THAT(flights, testing::Contains(FlyKind::Gold));
}

TEST_F(UIItemShowTest, ClosingFliesTheItemsRunsItsCallbackAndMovesTheQueueOnOnce) {
    int closed = 0;
    std::vector<bool> lobbyOpen;
    GameEvents::OnOpenRoad.subscribe(canvas, [&](bool open) { lobbyOpen.push_back(open); });
    list.Show({2}, {5}, {}, false, false, [&] { ++closed; });
    // The second call meets a list that is already closed and must have no effect: one callback,
    // one queue run, one flight, and a single false and true pair for the lobby.
    list.BtnCallBack_Close();
    list.BtnCallBack_Close();
    EXPECT_FALSE(list.IsShow());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(queueRuns, 1);
    EXPECT_THAT(flights, testing::ElementsAre(FlyKind::Diamonds));
    EXPECT_THAT(lobbyOpen, testing::ElementsAre(false, true));
}

TEST_F(UIItemShowTest, TheLeftoversOfAPassSeasonOfferTheNewTrackAsTheyClose) {
    list.Show({2}, {5}, {}, false, true, {});
    EXPECT_TRUE(shown(list, "Window/PassCheckDes"));
    list.BtnCallBack_Close();
    EXPECT_TRUE(GameConfig::pushPassCheckBuy);
    // Queued, and shown at once as the list lets the queue go on.
    EXPECT_THAT(screens.take(), testing::Contains("tracks"));
    // The flag is global and would otherwise carry over into later tests.
    GameConfig::pushPassCheckBuy = false;
}

TEST_F(UIItemShowTest, ASpecialFishLeftFlaggedIsAnnouncedOnlyWhileASpecialFishIsInUse) {
    struct Case {
        int fishInUse;
        bool announced;
    };
    // With fish 4 in use the stale flag is dropped and the queue moves at once. With -1 the
    // announcement comes first and the queue waits at 0 until its button is pressed. Both paths
    // must end with the flag cleared and exactly one run.
    for (const Case c : {Case{4, false}, Case{-1, true}}) {
        queueRuns = 0;
        GameConfig::isGetSpecialFish = true;
        user.setCurrentRoleId(c.fishInUse);
        list.Show({2}, {5}, {}, false, false, {});
        list.BtnCallBack_Close();
        UIGetFish& announcement = window<UIGetFish>();
        EXPECT_EQ(announcement.IsShow(), c.announced) << "fish " << c.fishInUse;
        if (c.announced) {
            EXPECT_EQ(announcement.fishId(), c.fishInUse);
            EXPECT_EQ(queueRuns, 0);
            shot("new-special-fish");
            press(announcement, "Window/NewFish/ContinueBtn");
        }
        EXPECT_FALSE(GameConfig::isGetSpecialFish) << "fish " << c.fishInUse;
        EXPECT_EQ(queueRuns, 1) << "fish " << c.fishInUse;
    }
}

}  // namespace
