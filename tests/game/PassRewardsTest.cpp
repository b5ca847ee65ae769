/*
 * Checks what becomes of pass rewards a player reached but did not take. When a season ends,
 * InitPassCheck moves them to a reissue list in the user record, and OnPassCheckReissue later
 * turns that list into goods to show or applies cosmetics directly. The claim-all tests use
 * OneKeyBuyManage instead, which merges reward texts and shows the results in windows, one after
 * another.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "game/GameConfig.h"
#include "game/popups/OneKeyBuyManage.h"
#include "game/record/RecordOverlay.h"
#include "game/record/UserAdorn.h"
#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

class PassRewardsTest : public RulesProfile {
protected:
    PassRewardsTest() {
        useTimeZone("Europe/Berlin");
        WallClock::setUnixSeconds(localTime(2027, 6, 1, 12));
        load();
        user.InitPassCheck();
    }

    // Moving the clock is not enough: InitPassCheck is the call that notices the season's end and
    // collects the rewards.
    void afterSeasons(int seasons) {
        WallClock::setUnixSeconds(WallClock::unixSeconds() + seasons * 31 * DateTime::secondsPerDay);
        user.InitPassCheck();
    }
};

TEST_F(PassRewardsTest, ReachedRewardsUpToTheNewLevelWaitForTheSeasonsEndAndAddUp) {
    user.setIsUnlcokPayContent(true, 1);
    user.setLevelToPasscheck(3);
    // The index counts from 0, so this marks level 2 as taken, and \"2:2\" is missing from the
    // list below while \"1:2\" stays.
    user.setIsOverToPasscheck(1, true);
    afterSeasons(1);
    EXPECT_THAT(user.getPassCheckReissue(), ElementsAre("2:1", "2:3", "1:1", "1:2", "1:3"));
    EXPECT_EQ(user.getLevelForPasscheck(1), 1);

    // Not handed out yet when the next season ends: both seasons' rewards wait.
    user.setLevelToPasscheck(1);
    afterSeasons(1);
    // The second season adds \"2:1\" but no paid reward, as the unlocked paid content ended with
    // the first.
    EXPECT_THAT(user.getPassCheckReissue(), ElementsAre("2:1", "2:3", "1:1", "1:2", "1:3", "2:1"));

    ASSERT_TRUE(MyGlobal::OnPassCheckReissue());
    // The amounts of the list are added up per item: 1 + 2 + 3 = 6 of item 1, and 1 + 3 + 1 = 5 of
    // item 2.
    EXPECT_EQ(GameConfig::passCheckReissueRewards, (PropInfo{{1, 2}, {6, 5}}));
    EXPECT_TRUE(GameConfig::passCheckReissueMores.empty());
}

TEST_F(PassRewardsTest, AReissueOfCosmeticsAloneIsAppliedOnceWithTheSkinsOwnAvatar) {
    // One season is passed with nothing reached, because the reward tested here belongs to the
    // paid content of the season after it.
    afterSeasons(1);
    ASSERT_THAT(user.getPassCheckReissue(), IsEmpty());
    user.addFishData(UserData::fishKey(5), 5, true);
    user.setIsUnlcokPayContent(true, 1);
    user.setLevelToPasscheck(1);
    // Taking the free reward of level 1 leaves the cosmetic one alone on the list.
    user.setIsOverToPasscheck(0, true);
    afterSeasons(1);
    ASSERT_THAT(user.getPassCheckReissue(), ElementsAre("23:5,2;27:7,1"));

    // False means that there are no goods to show, yet the call has applied the cosmetics and
    // emptied the list.
    EXPECT_FALSE(MyGlobal::OnPassCheckReissue());
    EXPECT_EQ(user.getUseSkinIdForFishId(5), 2);
    EXPECT_TRUE(user.GetUdHeadInfo(1).isHave) << "the avatar of fish 5 in skin 2";
    EXPECT_TRUE(UserAdorn::Manage().getUdAdornInfo(7).isUnlock);
    EXPECT_THAT(user.getPassCheckReissue(), IsEmpty()) << "applied once, not at every start";
}

TEST_F(PassRewardsTest, AListHandedOutIsStoredAsNullAndTheNextSeasonsRewardsWaitAgain) {
    // The getter gives an empty list for both null and an empty array, so the test reads the JSON,
    // where they differ.
    const auto storedReissue = [&] { return nlohmann::json::parse(user.toJson()).at("passCheckReissue"); };
    EXPECT_EQ(storedReissue(), nlohmann::json::array()) << "a new player";
    user.setLevelToPasscheck(2);
    afterSeasons(1);
    ASSERT_TRUE(MyGlobal::OnPassCheckReissue());
    user.resetPassCheckReissue();
    EXPECT_EQ(storedReissue(), nullptr);
    user.Save();
    EXPECT_EQ(stored(UserData::PlayerPrefKey)->passCheckReissue, std::nullopt);

    // Loading a null list must still leave one that the next season can add to.
    load();
    EXPECT_THAT(user.getPassCheckReissue(), IsEmpty());
    user.setLevelToPasscheck(1);
    afterSeasons(1);
    EXPECT_THAT(user.getPassCheckReissue(), ElementsAre("2:1"));

    // A player set up by hand can be given either.
    overlayStoredRecord(R"({"passCheckReissue":null})");
    EXPECT_EQ(stored(UserData::PlayerPrefKey)->passCheckReissue, std::nullopt);
    overlayStoredRecord(R"({"passCheckReissue":["2:5"]})");
    EXPECT_THAT(stored(UserData::PlayerPrefKey)->passCheckReissue, Optional(ElementsAre("2:5")));
}

TEST_F(PassRewardsTest, ClaimAllShowsEveryRewardOnceAndGrantsAListNotYetShownOnTheWayOut) {
    OneKeyBuyManage& claimAll = *OneKeyBuyManage::Instance();
    claimAll.integrationAllReward({"1:100;2:5", "2:10;6:30", "18:40;24:7", "27:7:1", "20:3", "22:4,2;22:5,1"});
    // Item 2 comes from two of the texts and is shown as one sum, 5 + 10 = 15.
    EXPECT_THAT(screens.take(), ElementsAre("items 1x100 2x15"));
    EXPECT_TRUE(GameConfig::OpenOneKeyRewarding);
    EXPECT_TRUE(UserAdorn::Manage().getUdAdornInfo(7).isUnlock);
    EXPECT_EQ(user.curHeadFrameIcon(), 3);

    // The player quits with the first window open: the second list is granted, and its window is not shown after.
    const int coins = user.partyMoney();
    claimAll.grantUnshownLists();
    EXPECT_EQ(user.partyMoney(), coins + 40);
    // Three calls show two windows, and once they are done the flag is down.
    claimAll.popupOneKey();
    claimAll.popupOneKey();
    claimAll.popupOneKey();
    EXPECT_THAT(screens.take(), ElementsAre("pass frame 3", "adornment 7"));
    EXPECT_FALSE(GameConfig::OpenOneKeyRewarding);
}

TEST_F(PassRewardsTest, ClaimAllListsWhatNeitherWindowNamesWithTheGoods) {
    OneKeyBuyManage::Instance()->integrationAllReward({"6:30;18:40", "22:4,2;24:7", "22:5,1;25:3"});
    // The two entries of item 22 name different skins, so they are counted, giving 22x2, and not
    // added up by their numbers.
    EXPECT_THAT(screens.take(), ElementsAre("items 6x30 22x2 18x40 24x7 25x3"));
    EXPECT_EQ(user.partyMoney(), 40);
    EXPECT_EQ(user.getCurrentFestivalNumber(), 3);
}

TEST_F(PassRewardsTest, ClaimAllTakesEveryUnclaimedLevelOfTheTrackOnce) {
    user.setIsUnlcokPayContent(true, 1);
    user.setIsOverToPasscheck(0, true, 1);
    OneKeyBuyManage::Instance()->initOneKeyReward(1);
    // The levels 1 to 50 add up to 1275; item 2 lacks the 1 of level 1, which was marked as taken.
    EXPECT_THAT(screens.take(), ElementsAre("items 1x1275 2x1274"));
    EXPECT_EQ(user.getLevelForPasscheck(1), 50);
    EXPECT_FALSE(user.isHavePassCheck(1, false));

    OneKeyBuyManage::Instance()->popupOneKey();
    OneKeyBuyManage::Instance()->initOneKeyReward(1);
    EXPECT_THAT(screens.take(), IsEmpty());
    EXPECT_FALSE(GameConfig::OpenOneKeyRewarding);
}

}  // namespace
