/*
 * Checks what taking a shop offer does to the player's record and to the reward queue,
 * MyGlobal::CountGameRewards. A test puts the user, the markers in GameConfig and the wall clock
 * into a known state, calls OnOfferTaken, RunHeldPerks or a MyGlobalPerks function, and compares
 * the queue and the user's flags with what should have come of it. takeQueue empties the queue as
 * it reads it, so the next comparison sees only what was granted since.
 */
#include <gmock/gmock.h>

#include "engine/core/WallClock.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DShop.h"
#include "game/GameConfig.h"
#include "game/offers/GameOffers.h"
#include "game/offers/MyGlobalPerks.h"
#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

// Starts at noon on 10 June 2026 with the highest fish at 5, high enough for the perks to pay, and
// with no festival. A test then changes only the condition it is about.
class GameOffersTest : public RulesProfile {
protected:
    static constexpr int vipDiamonds = 110;
    static constexpr int svipDiamonds = 120;

    GameOffersTest() {
        WallClock::set(DateTime(2026, 6, 10, 12));
        load();
        user.InitPassCheck();
        user.setCurremtMaxRoleId(5);
        GameConfig::IsHaveFestival = false;
    }

    static GameOffers& offers() { return *GameOffers::Instance(); }
    // Moves the queue out and leaves an empty one behind, so a second call with no grant in
    // between returns nothing.
    static std::vector<PushData> takeQueue() { return std::exchange(MyGlobal::CountGameRewards, {}); }
    static std::vector<int> pushIds(const std::vector<PushData>& queue) {
        std::vector<int> ids;
        ids.reserve(queue.size());
        for (const PushData& entry : queue) ids.push_back(entry.pushId);
        return ids;
    }
};

TEST_F(GameOffersTest, ADiamondPackIsTripledOnlyTheFirstTimeAndTheNewDayPackNever) {
    struct Take {
        int id;
        int diamonds;
    };
    // Pack 2 pays 20 x 3 = 60 the first time and 20 the next. Pack 6 still gets its triple after
    // that, because the first time is judged by pack and not by player. Pack 22 pays 220 both
    // times.
    for (const Take take : {Take{2, 60}, Take{2, 20}, Take{6, 180}, Take{22, 220}, Take{22, 220}}) {
        offers().OnOfferTaken(take.id);
        EXPECT_THAT(takeQueue(), ElementsAre(PushData(PushId::Diamonds, take.diamonds))) << "pack " << take.id;
    }
    EXPECT_EQ(user.getOfferTakenCount(2), 2);
    EXPECT_EQ(user.getOfferTakenCount(3), 0);
}

TEST_F(GameOffersTest, TheNewDayPackRunsTheDailyResetFirst) {
    // Starting from zero makes the daily number afterwards proof that the reset ran.
    user.setADShopNum(0);
    offers().OnOfferTaken(22);
    EXPECT_EQ(user.ADShopNum(), adsADay);
}

TEST_F(GameOffersTest, APendingClaimAllTakesOnlyItsCarrierAndClearsTheQueueFirst) {
    // Names the pass whose claim-all is waiting. While it is set, only the offer
    // OneKeyRelationShopId delivers anything.
    GameConfig::CurrentOneKeyPassCheckId = 2;
    offers().OnOfferTaken(2);
    EXPECT_THAT(takeQueue(), IsEmpty()) << "another pack grants nothing while a claim-all waits";

    MyGlobal::CountGameRewards.push_back(PushData(PushId::Diamonds, 40));
    const int diamonds = user.diamonds();
    offers().OnOfferTaken(GameConfig::OneKeyRelationShopId);
    // The free track pays its level in diamonds: what waited was granted silently, beside the whole track.
    constexpr int levels = UDPassCheck::levels;
    // Level n of the free track pays n diamonds, so the track adds 1 + 2 + ... + levels; a track
    // of ten levels would add 55. The 40 are those queued just before.
    EXPECT_EQ(user.diamonds(), diamonds + 40 + levels * (levels + 1) / 2);
    // Levels are counted from zero, so levels - 1 is the last one, and false asks for the premium
    // side. Pass 1 must stay unclaimed, since the marker named pass 2.
    EXPECT_TRUE(user.getIsOverForPasscheck(levels - 1, false, 2));
    EXPECT_FALSE(user.getIsOverForPasscheck(0, false, 1));
    EXPECT_EQ(GameConfig::CurrentOneKeyPassCheckId, 0);
    EXPECT_TRUE(GameConfig::pushPassCheckBuy);
    EXPECT_THAT(pushIds(MyGlobal::CountGameRewards), Not(Contains(PushId::Diamonds)));
    EXPECT_EQ(user.getOfferTakenCount(GameConfig::OneKeyRelationShopId), 1) << "the triple of pack 5 is used up";
}

TEST_F(GameOffersTest, TheAdornmentMarkerDecidesWhatItsCarrierGrants) {
    // Offer 9 with any marker is the second adornment gift, never the limited gift.
    GameConfig::OnAdornGift = 19;
    offers().OnOfferTaken(9);
    EXPECT_TRUE(user.haveAdornTwoGift());
    EXPECT_FALSE(user.haveAdornOneGift());
    EXPECT_FALSE(user.haveLimitGift());
    // The grant uses the marker up, which is why it has to be set again before offer 3 below.
    EXPECT_EQ(GameConfig::OnAdornGift, 0);
    EXPECT_THAT(takeQueue(), ElementsAre(PushData(PushId::Items, std::vector{2}, std::vector{200})));

    GameConfig::OnAdornGift = 19;
    offers().OnOfferTaken(3);
    EXPECT_TRUE(user.haveAdornOneGift());
    EXPECT_THAT(takeQueue(), ElementsAre(PushData(PushId::Items, std::vector{2}, std::vector{190})));

    // Without a marker offer 3 is a plain pack again.
    offers().OnOfferTaken(3);
    EXPECT_THAT(takeQueue(), ElementsAre(PushData(PushId::Diamonds, 30)));
}

TEST_F(GameOffersTest, GiftNineIsTheFestivalGiftOnlyWhileAFestivalRuns) {
    offers().OnOfferTaken(9);
    EXPECT_TRUE(user.haveLimitGift());
    EXPECT_FALSE(user.isBuyFestivalGift());
    EXPECT_THAT(takeQueue(),
                ElementsAre(PushData(PushId::Items, std::vector{6, 9, 16, 17}, std::vector{30, -3, 1, 1})));

    // Cleared so that the last check on this flag can show that the festival branch does not set
    // it.
    user.setHaveLimitGift(false);
    GameConfig::IsHaveFestival = true;
    offers().OnOfferTaken(9);
    EXPECT_TRUE(user.isBuyFestivalGift());
    EXPECT_FALSE(user.haveLimitGift());

    offers().OnOfferTaken(8);
    EXPECT_TRUE(user.haveNoviceGift());
}

TEST_F(GameOffersTest, AnUnknownIdOnlyCounts) {
    offers().OnOfferTaken(40);
    EXPECT_THAT(takeQueue(), IsEmpty());
    EXPECT_EQ(user.getOfferTakenCount(40), 1);
}

TEST_F(GameOffersTest, APerkOfferTakenTwiceInARunChecksThePerkOnce) {
    offers().OnOfferTaken(GameConfig::VIPBuyId);
    EXPECT_TRUE(user.isBuyVip());
    EXPECT_TRUE(user.shopOutPutAddition());
    EXPECT_THAT(takeQueue(), ElementsAre(PushData(PushId::VipDiamonds, vipDiamonds, true),
                                         PushData(PushId::PerkHeadFrame, vipPerkFrame)));
    // Buying and subscribing lead to the same perk. The second offer still raises the count to 2,
    // but the perk was already checked in this run and queues nothing.
    offers().OnOfferTaken(GameConfig::VIPSubscriptionId);
    EXPECT_THAT(takeQueue(), IsEmpty());
    EXPECT_EQ(offers().thisGameGetVIPCount, 2);
}

TEST_F(GameOffersTest, HeldPerksAreCheckedOnceARunInPushIdOrder) {
    user.setIsBuySvip(true);
    user.setIsBuyVip(true);
    offers().RunHeldPerks();
    // The queue is not in the order of granting: the diamonds of both perks come first, then the
    // VIP head frame, then the SVIP fish.
    EXPECT_THAT(pushIds(takeQueue()),
                ElementsAre(PushId::VipDiamonds, PushId::SvipDiamonds, PushId::PerkHeadFrame, PushId::PassFish));
    offers().RunHeldPerks();
    offers().OnOfferTaken(GameConfig::SVIPBuyId);
    EXPECT_THAT(takeQueue(), IsEmpty());
}

TEST_F(GameOffersTest, TheSvipPerkPaysMoreAndAFishOnlyTheFirstTime) {
    MyGlobalPerks::GetBuySVipReward();
    EXPECT_THAT(takeQueue(), ElementsAre(PushData(PushId::SvipDiamonds, MyGlobalPerks::firstSvipDiamonds),
                                         PushData(PushId::PassFish, MyGlobalPerks::firstSvipFish)));
    EXPECT_TRUE(user.shopSVipOutPutAddition());

    // One earlier grant rules out the first-time reward, and a last grant at 23:00 the day before
    // makes the perk due again at noon, though only thirteen hours have passed.
    user.setGetBuySvipRewardNumber(1);
    user.setLastGetBuySvipRewardTime(localTime(2026, 6, 9, 23));
    MyGlobalPerks::GetBuySVipReward();
    EXPECT_THAT(takeQueue(), ElementsAre(PushData(PushId::SvipDiamonds, svipDiamonds)));
}

TEST_F(GameOffersTest, APerkIsDueOncePerLocalDay) {
    struct Case {
        std::int64_t last;
        DateTime now;
        bool due;
    };
    // The calendar day decides, not the hours gone by. Fifteen minutes across New Year or one
    // minute across midnight are enough, while 23 hours and 58 minutes within one day are not. A
    // last time of 0 stands for no grant yet and is due.
    const Case cases[] = {
        {0, DateTime(2027, 1, 1, 0, 5), true},
        {localTime(2026, 12, 31, 23, 50), DateTime(2027, 1, 1, 0, 5), true},
        {localTime(2026, 6, 10, 0, 1), DateTime(2026, 6, 10, 23, 59), false},
        {localTime(2026, 6, 10, 23, 59), DateTime(2026, 6, 11, 0, 0), true},
    };
    for (const Case& c : cases) {
        WallClock::set(c.now);
        EXPECT_EQ(MyGlobalPerks::isDue(c.last), c.due) << c.last;
    }
    // Nineteen hours after a grant on the same day, the perk itself must hold back too, not just
    // isDue.
    user.setLastGetBuyVipRewardTime(localTime(2026, 6, 10, 1));
    WallClock::set(DateTime(2026, 6, 10, 20));
    MyGlobalPerks::GetBuyVipReward();
    EXPECT_THAT(takeQueue(), IsEmpty());
}

TEST_F(GameOffersTest, NoPerkBeforeTheSecondFishNorAfterEightGrants) {
    user.setCurremtMaxRoleId(1);
    MyGlobalPerks::GetBuyVipReward();
    MyGlobalPerks::GetBuySVipReward();
    EXPECT_THAT(takeQueue(), IsEmpty());
    EXPECT_FALSE(user.shopOutPutAddition());
    // A refused check must not use up one of the limited grants.
    EXPECT_EQ(user.getBuyVipRewardNumber(), 0);

    user.setCurremtMaxRoleId(5);
    user.setGetBuyVipRewardNumber(MyGlobalPerks::maxGrants);
    MyGlobalPerks::GetBuyVipReward();
    EXPECT_THAT(takeQueue(), IsEmpty());
    EXPECT_FALSE(user.shopOutPutAddition()) << "the count stops the check before the bonus";
}

}  // namespace
