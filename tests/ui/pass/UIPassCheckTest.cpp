/*
 * Exercises the pass window: locks and bars of its 50 level rows, claims on the free and the paid
 * track, buying the next level with diamonds, and the pointer that names the next marked level.
 * Tests write level, experience and diamonds into the user data, show the window, then click
 * through rows or scroll the list and read back nodes and record. The pointer follows the list's
 * scroll position and swaps over several frames, so the scene has to run before its place is
 * checked. Levels count from 1, while rows and claim records count from 0.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Scene.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DPassCheck.h"
#include "game/rules/MyGlobal.h"
#include "ui/pass/PassCheckItem.h"
#include "ui/pass/UIPassCheck.h"
#include "ui/popups/PopupFixture.h"

namespace {

using testing::ElementsAre;

/// The pass window over a new player in a running season, on the first track.
class UIPassCheckTest : public PopupFixture {
protected:
    // The window member below is already fetched when this body runs, as members are initialised
    // before it. The season is therefore set up after the window is made but before a test shows
    // it.
    UIPassCheckTest() {
        user.InitPassCheck();
        user.setCurrentUsePassCheckId(1);
    }

    // Writes to the record alone and does not redraw the rows. Tests call it while the window is
    // closed, so that the next show draws the new level.
    void atLevel(int level, int exp = 0) {
        user.setLevelToPasscheck(level);
        user.setExpToPasscheck(exp);
    }
    // Level 1 is the row at index 0. A level outside the list makes at() throw instead of reading
    // past the end.
    PassCheckItem& row(int level) { return *pass.rows().at(static_cast<std::size_t>(level - 1)); }
    bool rowShows(int level, const std::string& path) { return row(level).node().child(path).activeSelf(); }
    float barOf(int level) { return row(level).node().child<Image>("Content/Incomplete/BarIcon/Fill").fillAmount(); }

    UIPassCheck& pass = window<UIPassCheck>();
};

TEST_F(UIPassCheckTest, RowsShowLocksBarsAndTheUnlockOnlyOnTheCurrentLevel) {
    atLevel(3, 25);
    pass.show();
    shot("pass-level3");
    ASSERT_EQ(pass.rows().size(), 50u);
    EXPECT_FALSE(rowShows(3, "NotUnlocked"));
    EXPECT_TRUE(rowShows(4, "NotUnlocked"));
    EXPECT_TRUE(rowShows(3, "NextCost"));
    EXPECT_FALSE(rowShows(2, "NextCost"));
    EXPECT_FALSE(rowShows(4, "NextCost"));
    // A level already reached has a full bar, the next one shows the experience gathered so far,
    // and those further on have no bar.
    EXPECT_FLOAT_EQ(barOf(3), 1);
    EXPECT_FLOAT_EQ(barOf(4), 0.5f) << "25 of 50 experience fills the next level's bar by half";
    EXPECT_FALSE(rowShows(5, "Content/Incomplete/BarIcon"));
    EXPECT_TRUE(rowShows(3, "Pay/NotPay"));

    pass.close();
    // Level 50 is the last, so there is no next level to sell and no row may offer one.
    atLevel(50);
    pass.show();
    for (PassCheckItem* each : pass.rows()) EXPECT_FALSE(each->node().child("NextCost").activeSelf());
}

TEST_F(UIPassCheckTest, ClaimsMarkTheRecordAndLockedOrUnpaidOnesGiveNothing) {
    atLevel(2);
    pass.show();
    // Drops what was recorded while opening, so that the checks below see the claims alone.
    screens.take();
    row(3).OnClickFree();
    row(1).OnClickPay();
    EXPECT_TRUE(screens.take().empty()) << "a locked level and the unpaid track give only a toast";
    // The index is the level minus one, and the flag is true for the free track: this is level 3
    // free, the next line level 1 paid.
    EXPECT_FALSE(user.getIsOverForPasscheck(2, true));
    EXPECT_FALSE(user.getIsOverForPasscheck(0, false));

    row(2).OnClickFree();
    EXPECT_THAT(screens.take(), ElementsAre("items 2x10"));
    EXPECT_TRUE(user.getIsOverForPasscheck(1, true));
    EXPECT_TRUE(rowShows(2, "Free/Received"));
    EXPECT_FALSE(rowShows(2, "Free/Claim"));
    row(2).OnClickFree();
    EXPECT_TRUE(screens.take().empty()) << "claimed once";
}

TEST_F(UIPassCheckTest, DiamondUnlockRaisesOneLevelAndKeepsExperience) {
    atLevel(3, 20);
    user.setDiamonds(50);
    pass.show();
    // The panel takes the price and reports through the callback whether it was paid. The level
    // itself is raised by the row's unlock, so without that call nothing would be gained for the
    // diamonds.
    pass.showNextCostPanle(100, [this](bool paid) {
        if (paid) row(3).OnClickUnlockNext();
    });
    pass.OnClickNextGoon();
    EXPECT_EQ(user.getLevelForPasscheck(), 3) << "too few diamonds";
    EXPECT_TRUE(shown(pass, "Window/Bg/NextCostPanle"));
    // 150 diamonds less the price of 100 leave the 50 checked below. The 20 experience carry over
    // to level 4.
    user.setDiamonds(150);
    pass.OnClickNextGoon();
    EXPECT_EQ(user.getLevelForPasscheck(), 4);
    EXPECT_EQ(user.getExpForPasscheck(), 20);
    EXPECT_EQ(user.diamonds(), 50);
    EXPECT_FALSE(rowShows(4, "NotUnlocked"));
    EXPECT_TRUE(rowShows(4, "NextCost"));
    EXPECT_FALSE(rowShows(3, "NextCost"));
}

TEST_F(UIPassCheckTest, SeniorPointerFindsTheNextMarkedLevelHidesNearTheEndAndStartsInPlace) {
    struct Case {
        int level;
        int pointed;
    };
    // The pointer names the next marked level above the current one, so level 5 already points at
    // 10. Level 46 still points at 50, while from 47 the panel is hidden, written here as 0.
    for (const Case& each : std::vector<Case>{{1, 5}, {5, 10}, {44, 45}, {46, 50}, {47, 0}}) {
        atLevel(each.level);
        pass.show();
        EXPECT_EQ(shown(pass, "Window/Bg/BottomPanle"), each.pointed != 0) << each.level;
        if (each.pointed != 0) {
            EXPECT_EQ(pass.curShowImportantIndex(), each.pointed) << each.level;
            EXPECT_EQ(pass.node().child<Label>("Window/Bg/BottomPanle/BottomBtn/Important/ImportantNumber").text(),
                      std::to_string(each.pointed));
        }
        pass.close();
    }
    // Closed while parked: the next opening puts the pointer back at y 0, with no swap running.
    atLevel(1);
    pass.show();
    // Moves the pointer by hand to where a swap parks it, which spares this part the scrolling.
    pass.pointer().setAnchoredPosition(Vec2(pass.pointer().anchoredPosition().x, UIPassCheck::parkedY));
    pass.close();
    pass.show();
    EXPECT_FLOAT_EQ(pass.pointer().anchoredPosition().y, 0);
    EXPECT_FALSE(pass.isReplaceing());

    // Closed halfway through a swap: the slide stops, and a later swap still starts.
    Node& list = pass.node().child("Window/Bg/Content/Scroll View/Viewport/Content");
    // Far beyond the last section, so the pointer starts to park. After 0.2 seconds the swap is
    // still under way, while 1.2 seconds are enough to finish one.
    list.setAnchoredPosition(Vec2(list.anchoredPosition().x, 20000));
    Scene::runFor(0.2);
    ASSERT_TRUE(pass.isReplaceing());
    pass.close();
    // Back to the top before reopening, so that the position of the list does not itself ask for
    // another swap.
    list.setAnchoredPosition(Vec2(list.anchoredPosition().x, 0));
    pass.show();
    Scene::runFor(1.2);
    EXPECT_FLOAT_EQ(pass.pointer().anchoredPosition().y, 0);
    EXPECT_FALSE(pass.isReplaceing());
    list.setAnchoredPosition(Vec2(list.anchoredPosition().x, 20000));
    Scene::runFor(0.2);
    EXPECT_TRUE(pass.isReplaceing()) << "a swap starts again";
    Scene::runFor(1.2);
    EXPECT_FLOAT_EQ(pass.pointer().anchoredPosition().y, UIPassCheck::parkedY);
}

TEST_F(UIPassCheckTest, ScrollSectionsPickTheLevelAndParkBeyondTheLast) {
    pass.show();
    // The first section ends at 708 and the next begins right after it. An offset above the last
    // section gives the parked value, and a negative one lies in no section and gives 0.
    EXPECT_EQ(pass.targetLevelAt(0), 5);
    EXPECT_EQ(pass.targetLevelAt(708), 5) << "upper bounds are included";
    EXPECT_EQ(pass.targetLevelAt(709), 10);
    EXPECT_EQ(pass.targetLevelAt(1e6f), UIPassCheck::parked);
    EXPECT_EQ(pass.targetLevelAt(-5), 0);
}

TEST_F(UIPassCheckTest, ScrollingSwapsThePointerParksItAndBringsItBack) {
    atLevel(1);
    pass.show();
    Node& list = pass.node().child("Window/Bg/Content/Scroll View/Viewport/Content");
    // Sets the offset directly and waits until a swap it may start is over, so each check below
    // sees the pointer at rest.
    const auto scrollTo = [&](float y) {
        list.setAnchoredPosition(Vec2(list.anchoredPosition().x, y));
        Scene::runFor(1.2);
    };
    scrollTo(800);
    EXPECT_EQ(pass.curShowImportantIndex(), 10);
    EXPECT_FLOAT_EQ(pass.pointer().anchoredPosition().y, 0);
    EXPECT_EQ(pass.node().child<Label>("Window/Bg/BottomPanle/BottomBtn/Important/ImportantNumber").text(), "10");
    scrollTo(20000);
    EXPECT_EQ(pass.curShowImportantIndex(), UIPassCheck::parked);
    EXPECT_FLOAT_EQ(pass.pointer().anchoredPosition().y, UIPassCheck::parkedY);
    // From the parked state the pointer has to return to y 0 as well as change its number.
    scrollTo(3000);
    EXPECT_EQ(pass.curShowImportantIndex(), 15);
    EXPECT_FLOAT_EQ(pass.pointer().anchoredPosition().y, 0);
    EXPECT_FALSE(pass.isReplaceing());
    // Rows far from the viewport are not drawn; the ones in it are.
    EXPECT_FALSE(row(1).node().activeSelf());
    EXPECT_TRUE(row(10).node().activeSelf());
}

TEST_F(UIPassCheckTest, PremiumCosmeticsGoTheirOwnWayOnlyAlone) {
    // Hides the fixture's row() in this test: it reads a table row by season, track and level and
    // needs no window.
    const auto row = [](int season, int track, int level) {
        return DataManage::row<DPassCheck>(DPassCheck::tableOf(season, track), level);
    };
    // A pass effect and a skin split "a,b" into two amounts; an adornment "27:id,0" too.
    const PropInfo effect = PassCheckItem::payRewardOf(row(1, 1, 10));
    EXPECT_THAT(effect.rewardAmount, ElementsAre(-5, 1));
    EXPECT_TRUE(PassCheckItem::isSingleCosmetic(effect));
    EXPECT_TRUE(PassCheckItem::isSingleCosmetic(PassCheckItem::payRewardOf(row(1, 1, 20))));
    // Two different items, unlike the single cosmetics above that also carry two amounts.
    PropInfo two;
    two.add(20, 13);
    two.add(2, 10);
    EXPECT_FALSE(PassCheckItem::isSingleCosmetic(two)) << "two items go to the reward list";
}

TEST_F(UIPassCheckTest, PassSkinsGrantTheirAvatarAndOnlyARealOne) {
    // Opens the paid track, without which the claim below would give just a toast.
    user.setIsUnlcokPayContent(true);
    // The premium track brings the season's fish; its skins come later.
    user.setUseSkinIdToFish(-5, 1, true);
    atLevel(30);
    pass.show();
    // The first track's skin at level 30 has an avatar of its own.
    row(30).OnClickPay();
    EXPECT_TRUE(user.getIsOverForPasscheck(29, false));
    // The card id joins fish and skin number, so the fish -5 has moved from skin 1 to skin 2.
    EXPECT_EQ(MyGlobal::getFishSkinCardId(-5), "-5_2") << "owned and in use";
    const int avatar = MyGlobal::getHeadIdForFishSkinId("-5_2");
    ASSERT_NE(avatar, 0);
    EXPECT_EQ(user.curHeadInfoIcon(), avatar);
    EXPECT_TRUE(shown(pass, "Window/Bg/GetFish"));

    // This look has none: the lookup's 0 is no avatar to own or wear.
    ASSERT_EQ(MyGlobal::getHeadIdForFishSkinId("44_2"), 0);
    user.setUseSkinIdToFish(44, 1, true);
    // Calls the grant directly, without a claim. The fish becomes the current one, but the avatar
    // must stay the one gained above.
    row(30).grantSkin(44, 2);
    EXPECT_EQ(user.currentRoleId(), 44);
    EXPECT_EQ(user.curHeadInfoIcon(), avatar);
    EXPECT_FALSE(user.GetUdHeadInfo(0).isHave);
}

}  // namespace
