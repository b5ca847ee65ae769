/*
 * Checks the fish skins window: what an unlock costs, what a purchase writes to the record, how
 * the arrows step, and how the level reward boxes pay out. Show picks the fish, and raising
 * OnShowFishSkinData with an index counted from 0 picks the skin, so index 1 means skin 2; the
 * button handlers then act on that pair. Rules that need no window, such as planUnlock and
 * barFill, run over tables of cases. The hooks openShop, openPassCheck and openAvatarReward are
 * static and outlive a test, so a test that sets one empties it at its end.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/data/rows/DAvatar.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/record/Entries.h"
#include "game/rules/MyGlobal.h"
#include "ui/popups/UIGetFish.h"
#include "ui/skins/LevelRewardBoxes.h"
#include "ui/skins/SkinsFixture.h"

namespace {

using Outcome = UIFishSkin::UnlockPlan::Outcome;
using FishSkinsTest = SkinsFixture;

// Fish 3's skins: 1 "1:0", 2 "2:80", 3 "2:120#3:2".
constexpr int pricedFish = 3;

TEST_F(FishSkinsTest, AnUnlockPaysEveryPriceOrStopsAtTheFirstShortOne) {
    struct Case {
        // Pairs of kind and number, walked in order. Kind 2 is a price in pearls and kind 3 a
        // price in cards; kinds 1, 4 and 5 lead to Nothing, Pass and Festival. With {2, 120} and
        // {3, 2}, holding 119 pearls and no cards gives NoPearls, as the walk stops before it gets
        // to the cards.
        DFishSkin::Conditions conditions;
        int pearls, cards;
        Outcome outcome;
        // Compared only when the outcome is Pay, so the other rows can leave both at zero.
        int paidPearls = 0, paidCards = 0;
    };
    const Case cases[] = {
        {{{2, 120}, {3, 2}}, 120, 2, Outcome::Pay, 120, 2},
        {{{2, 120}, {3, 2}}, 119, 0, Outcome::NoPearls},
        {{{2, 120}, {3, 2}}, 500, 1, Outcome::NoCards},
        // Walked in the order written: the first short price is the one the player hears of.
        {{{3, 2}, {2, 120}}, 0, 0, Outcome::NoCards},
        // Holding none fails even a price of nothing.
        {{{2, 0}}, 0, 9, Outcome::NoPearls},
        {{{3, 0}}, 9, 0, Outcome::NoCards},
        {{{3, 5}}, 0, 5, Outcome::Pay, 0, 5},
        {{{1, 0}}, 100, 100, Outcome::Nothing},
        {{{4, 2}}, 100, 100, Outcome::Pass},
        {{{5, 0}}, 100, 100, Outcome::Festival},
    };
    for (const Case& c : cases) {
        const UIFishSkin::UnlockPlan plan = UIFishSkin::planUnlock(c.conditions, c.pearls, c.cards);
        EXPECT_EQ(plan.outcome, c.outcome) << c.pearls << " pearls, " << c.cards << " cards";
        if (c.outcome == Outcome::Pay) {
            EXPECT_EQ(plan.pearls, c.paidPearls);
            EXPECT_EQ(plan.cards, c.paidCards);
        }
    }
    // For kind 4 the second number is a pass track and not an amount, so {4, 2} yields track 2
    // even for a player who holds nothing.
    EXPECT_EQ(UIFishSkin::planUnlock({{4, 2}}, 0, 0).passTrack, 2);
}

TEST_F(FishSkinsTest, APaidSkinOfAFishNotReachedYetIsKeptWithItsAvatar) {
    // A record of 2 keeps fish 3 out of reach, which the assert below confirms; the purchase has
    // to stick all the same.
    user.setCurremtMaxRoleId(2);
    ASSERT_FALSE(user.getFishIsUnlocking(pricedFish));
    user.setPearlNumber(200);
    user.setSkinCrad(0);
    skins->Show(pricedFish);
    GameEvents::OnShowFishSkinData.raise(1);
    ASSERT_TRUE(part("Bg/ShowMain/Info/UnlockBtn").activeSelf());
    EXPECT_EQ(part("Bg/ShowMain/Info/Unlcok/2/Number").get<Label>().text(), "80");

    skins->OnClicjUnlock();
    skins->OnClicjUnlock();  // a second press on the owned skin buys nothing again
    // 200 less the 80 of skin 2 leaves 120; a second charge would have left 40.
    EXPECT_EQ(user.pearlNumber(), 120);
    EXPECT_TRUE(user.curFishIsHaveSomeSkin(pricedFish, 2));
    EXPECT_EQ(user.getUseSkinIdForFishId(pricedFish), 2);
    EXPECT_EQ(user.currentRoleId(), pricedFish);
    // A look is keyed by fish id, underscore and skin id, so "3_2" is skin 2 of fish 3.
    const int avatar = MyGlobal::getHeadIdForFishSkinId("3_2");
    // An id of 0 means the look has no avatar, and the two checks below would then prove nothing.
    ASSERT_NE(avatar, 0);
    EXPECT_TRUE(user.GetUdHeadInfo(avatar).isHave);
    EXPECT_EQ(user.curHeadInfoIcon(), avatar);
    EXPECT_TRUE(part("Bg/GetNewSkin").activeSelf());
    EXPECT_TRUE(part("Bg/ShowMain/Info/Already").activeSelf());
}

TEST_F(FishSkinsTest, AShortPriceShowsItsToastAndTakesNothing) {
    own(pricedFish);
    user.setPearlNumber(500);
    // Skin 3 costs 120 pearls and 2 cards. The pearls are enough and come first, the cards are one
    // short; taking pearls before looking at the cards would leave 380 instead of 500.
    user.setSkinCrad(1);
    skins->Show(pricedFish);
    GameEvents::OnShowFishSkinData.raise(2);
    skins->OnClicjUnlock();
    EXPECT_EQ(user.pearlNumber(), 500);
    EXPECT_EQ(user.skinCrad(), 1);
    EXPECT_FALSE(user.curFishIsHaveSomeSkin(pricedFish, 3));
    EXPECT_FALSE(part("Bg/GetNewSkin").activeSelf());
}

TEST_F(FishSkinsTest, BuyingASkinWithoutAnAvatarLeavesTheAvatarsAsTheyWere) {
    // The shipped looks all have an avatar; this one is made to have none.
    for (int row = 1; row <= DataManage::count<DAvatar>(); ++row) {
        // Rows are handed out as const, so the cast is what lets the test edit the loaded table in
        // place. The loop covers every row, since a single one still naming "3_2" would let the
        // lookup find an avatar.
        auto& avatar = const_cast<DAvatar&>(DataManage::row<DAvatar>(row));
        if (avatar.forFishSkin == "3_2") avatar.forFishSkin = "0";
    }
    ASSERT_EQ(MyGlobal::getHeadIdForFishSkinId("3_2"), 0);
    std::vector<int> rewards;
    UIGetFish::openAvatarReward = [&rewards](int avatar) {
        rewards.push_back(avatar);
        return true;
    };
    own(pricedFish);
    user.setPearlNumber(200);
    const int before = user.curHeadInfoIcon();
    skins->Show(pricedFish);
    GameEvents::OnShowFishSkinData.raise(1);
    skins->OnClicjUnlock();
    ASSERT_TRUE(user.curFishIsHaveSomeSkin(pricedFish, 2));
    // The reward list is read only after this press, so an avatar reward opened by either the
    // purchase or this handler would show up in it.
    skins->OnClickGetSkin();
    EXPECT_EQ(user.curHeadInfoIcon(), before);
    // 0 is the lookup's answer for no avatar and must not be entered in the record as an avatar
    // the player has.
    EXPECT_FALSE(user.GetUdHeadInfo(0).isHave);
    EXPECT_TRUE(rewards.empty());
    UIGetFish::openAvatarReward = nullptr;
}

TEST_F(FishSkinsTest, ALookWithoutAnAvatarGrantsNone) {
    const int before = user.curHeadInfoIcon();
    ASSERT_EQ(MyGlobal::getHeadIdForFishSkinId("1_1"), 0);
    // The result is the id granted, here 0, and the avatar in use must not be overwritten with
    // that 0.
    EXPECT_EQ(UIFishSkin::grantSkinAvatar("1_1"), 0);
    EXPECT_EQ(user.curHeadInfoIcon(), before);
    EXPECT_FALSE(user.GetUdHeadInfo(0).isHave);
}

TEST_F(FishSkinsTest, AFestivalSkinSendsToTheFestivalShopAndAPassSkinToThePassOnlyInItsSeason) {
    std::vector<int> shops;
    int passes = 0;
    UIFishSkin::openShop = [&shops](int panel) { shops.push_back(panel); };
    UIFishSkin::openPassCheck = [&passes] { ++passes; };
    user.setCurremtMaxRoleId(20);
    user.setPearlNumber(500);
    GameConfig::IsHaveFestival = true;
    skins->Show(17);
    GameEvents::OnShowFishSkinData.raise(1);
    EXPECT_TRUE(part("Bg/ShowMain/Info/UnlockBtn").activeSelf());
    EXPECT_TRUE(part("Bg/ShowMain/Info/UnlockFestival").activeSelf());
    skins->OnClicjUnlock();
    EXPECT_EQ(shops, std::vector{UIFishSkin::festivalShopPanel});
    EXPECT_FALSE(skins->IsShow());
    // For a festival skin the press only leads to the shop: the window shuts, but no pearl is
    // spent and skin 2 stays unowned.
    EXPECT_EQ(user.pearlNumber(), 500);
    EXPECT_FALSE(user.curFishIsHaveSomeSkin(17, 2));

    // Fish -17's skins come with track 1 of the pass of season 4.
    user.setCurPassCheckSeason(3);
    // Starting from track 2 shows that the 1 read after the last press was written by the handler.
    user.setCurrentUsePassCheckId(2);
    skins->Show(-17);
    GameEvents::OnShowFishSkinData.raise(1);
    EXPECT_FALSE(part("Bg/ShowMain/Info/UnlockBtn").activeSelf());
    // The handler is called although its button is hidden, so the press has to apply the season
    // rule itself: no pass is opened and the window stays up.
    skins->OnClicjUnlock();
    EXPECT_EQ(passes, 0);
    EXPECT_TRUE(skins->IsShow());
    user.setCurPassCheckSeason(4);
    // Shown again after the season moves to 4, so that the button is drawn for the new season.
    skins->Show(-17);
    GameEvents::OnShowFishSkinData.raise(1);
    EXPECT_TRUE(part("Bg/ShowMain/Info/UnlockBtn").activeSelf());
    skins->OnClicjUnlock();
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(user.currentUsePassCheckId(), 1);
    EXPECT_FALSE(user.curFishIsHaveSomeSkin(-17, 2));
    // Both hooks hold references to locals of this test, so they must be emptied before those
    // locals go out of scope.
    UIFishSkin::openShop = nullptr;
    UIFishSkin::openPassCheck = nullptr;
}

TEST_F(FishSkinsTest, ChoosingAnOwnedSkinPutsItOnAndMakesTheFishCurrent) {
    std::vector<int> changed;
    GameEvents::OnFishSkinChange.subscribe(skins, [&changed](int fish) { changed.push_back(fish); });
    user.setCurremtMaxRoleId(5);
    own(pricedFish);
    // Putting on 3 and then 1 leaves both owned with skin 1 in use, so choosing index 2 further
    // down is a real change from skin 1 to skin 3.
    user.setUseSkinIdToFish(pricedFish, 3);
    user.setUseSkinIdToFish(pricedFish, 1);
    user.setCurrentRoleId(1);
    skins->Show(pricedFish);
    EXPECT_TRUE(part("Bg/ShowMain/Info/ChooseBtn").activeSelf());
    GameEvents::OnShowFishSkinData.raise(2);
    EXPECT_TRUE(part("Bg/ShowMain/Info/ChooseBtn").activeSelf());
    skins->OnClickChoose();
    EXPECT_EQ(user.currentRoleId(), pricedFish);
    EXPECT_EQ(user.getUseSkinIdForFishId(pricedFish), 3);
    // Exactly one event, carrying the fish id and not the skin id.
    EXPECT_EQ(changed, std::vector{pricedFish});
    EXPECT_FALSE(skins->IsShow());
}

TEST_F(FishSkinsTest, TheFirstSkinOfAFishBeyondTheRecordShowsItsCondition) {
    user.setCurremtMaxRoleId(2);
    // Skin 1 is owned here, yet a record of 2 still makes the window show its condition and hide
    // both buttons. The first skin goes by reaching the fish, unlike skin 2, which can be bought
    // ahead of the record.
    user.setUseSkinIdToFish(pricedFish, 1, true);
    ASSERT_TRUE(user.curFishIsHaveSomeSkin(pricedFish, 1));
    skins->Show(pricedFish);
    EXPECT_TRUE(part("Bg/ShowMain/Info/Unlcok/1").activeSelf());
    EXPECT_FALSE(part("Bg/ShowMain/Info/ChooseBtn").activeSelf());
    EXPECT_FALSE(part("Bg/ShowMain/Info/UnlockBtn").activeSelf());
}

TEST_F(FishSkinsTest, TheArrowsStepThroughSpecialFishThenTheOrdinaryOnesAndStopAtTheEnds) {
    const int last = DataManage::count<DFish>();
    struct Case {
        int fish, left, right;
    };
    // Ids run without a gap from -19 through 0 to the last table row, and a step goes by id alone,
    // whether or not the fish is owned. At an end the step answers with the same id: -19 has -19
    // on its left, and the last fish has itself on its right.
    const Case cases[] = {{5, 4, 6}, {1, 0, 2}, {0, -1, 1}, {-3, -4, -2}, {-19, -19, -18}, {last, last - 1, last}};
    for (const Case& c : cases) {
        EXPECT_EQ(skins->leftOf(c.fish), c.left) << c.fish;
        EXPECT_EQ(skins->rightOf(c.fish), c.right) << c.fish;
    }
    skins->Show(-19);
    EXPECT_FALSE(part("Bg/ShowMain/BlackBg/LeftBtn").activeSelf());
    EXPECT_TRUE(part("Bg/ShowMain/BlackBg/RightBtn").activeSelf());
    skins->Show(last);
    EXPECT_TRUE(part("Bg/ShowMain/BlackBg/LeftBtn").activeSelf());
    EXPECT_FALSE(part("Bg/ShowMain/BlackBg/RightBtn").activeSelf());
    // Pressed although the right arrow is hidden; the handler must hold the id at the last row and
    // not run past the table.
    skins->btnCallBack_right();
    EXPECT_EQ(skins->currentFishId(), last);
}

TEST_F(FishSkinsTest, AnUnknownFishLeavesTheWindowShut) {
    skins->Show(999);
    EXPECT_FALSE(skins->IsShow());
    // A refused id must not leave the window stuck, so a known fish has to open it straight
    // afterwards.
    skins->Show(2);
    EXPECT_TRUE(skins->IsShow());
    EXPECT_EQ(skins->currentFishId(), 2);
}

TEST_F(FishSkinsTest, TheBarFillsBandByBand) {
    struct Case {
        int level, band;
        float fill;
    };
    // The expected fills are the level times a rate that depends on the band: 5 * 0.044 = 0.22 in
    // band 0, 6 * 0.049 = 0.294 in band 1 and 20 * 0.05 = 1 in band 3. Level 21 lies past the
    // bands and falls back to band 0, giving 21 * 0.044 = 0.924.
    const Case cases[] = {{1, 0, 0.044f}, {5, 0, 0.22f}, {6, 1, 0.294f}, {10, 1, 0.49f},
                          {15, 2, 0.76f}, {20, 3, 1.0f}, {21, 0, 0.924f}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelRewardBoxes::getBarIndex(c.level), c.band) << c.level;
        EXPECT_NEAR(LevelRewardBoxes::barFill(c.level), c.fill, 1e-4) << c.level;
    }
}

TEST_F(FishSkinsTest, AWaitingBoxIsClaimedOnceHoweverFastTheTaps) {
    own(2, 10);
    // "1" marks box 0 as claimed and "0" marks box 1 as waiting. Box 2 gets no mark, as level 10
    // has not reached it, so the three presses below meet three different states.
    user.setFishRewardIsGet(2, 0, "1");
    user.setFishRewardIsGet(2, 1, "0");
    const AtlasReward reward = LevelRewardBoxes::rewardOf(2, 1);
    ASSERT_EQ(reward.rewardType, LevelRewardBoxes::diamondReward);
    const int before = user.diamonds();
    skins->Show(2);
    EXPECT_NEAR(part("Bg/ShowExp/BarExp/Fill").get<Image>().fillAmount(), 0.49f, 1e-4);

    // The claimed box and the box not reached only show what they hold.
    skins->boxes().pressBox(0);
    EXPECT_FALSE(part("Bg/RewardUnit").activeSelf());
    // The bubble is looked for a second later, so it has to stay up at least that long after the
    // press.
    runSeconds(1);
    EXPECT_TRUE(part("Bg/ShowExp/Levels/Lvl1/First/Bubble").activeSelf());
    skins->boxes().pressBox(2);
    EXPECT_FALSE(part("Bg/RewardUnit").activeSelf());

    skins->boxes().pressBox(1);
    ASSERT_TRUE(part("Bg/RewardUnit").activeSelf());
    EXPECT_EQ(part("Bg/RewardUnit/AddNum").get<Label>().text(), fmt::format("+{}", reward.rewardContent));
    skins->boxes().claim();
    // A repeated claim, then a fresh press and claim on the same box, must add nothing: the
    // diamonds rise by a single rewardContent.
    skins->boxes().claim();
    skins->boxes().pressBox(1);
    skins->boxes().claim();
    EXPECT_EQ(user.diamonds(), before + reward.rewardContent);
    EXPECT_EQ(user.getFishRewardIsGet(2, 1), UDFish::Claimed);
    EXPECT_FALSE(part("Bg/RewardUnit").activeSelf());
}

TEST_F(FishSkinsTest, TheAvatarBoxOwnsAndPutsOnTheFishsAvatar) {
    own(4, 5);
    user.setFishRewardIsGet(4, 0, "0");
    const AtlasReward reward = LevelRewardBoxes::rewardOf(4, 0);
    ASSERT_EQ(reward.rewardType, LevelRewardBoxes::avatarReward);
    skins->Show(4);
    skins->boxes().pressBox(0);
    skins->boxes().claim();
    // The meaning of rewardContent depends on rewardType: an amount for a diamond box, but an
    // avatar id here.
    EXPECT_TRUE(user.GetUdHeadInfo(reward.rewardContent).isHave);
    EXPECT_EQ(user.curHeadInfoIcon(), reward.rewardContent);
    EXPECT_EQ(user.getFishRewardIsGet(4, 0), UDFish::Claimed);
}

}  // namespace
