/*
 * Checks the offer that opens all three pass tracks at once, and the reading of fish ids from a
 * pass's reward text. The offer is run once for each season in a single profile, so the pass, the
 * season and the queue are set anew each time.
 */
#include <gmock/gmock.h>

#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

class MyGlobalPassTest : public RulesProfile {
protected:
    MyGlobalPassTest() {
        load();
        user.InitPassCheck();
    }
};

TEST_F(MyGlobalPassTest, TheOfferOfAllThreeTracksOpensTheirPremiumRewardsAndAnnouncesTheFishNotYetOwned) {
    // Fish have negative ids here, one for each track in order. Seasons 5 and 0 expect the same
    // fish as season 4.
    const struct {
        int season;
        std::array<int, 3> fish;
    } seasons[] = {
        {1, {-5, -6, -7}},    {2, {-10, -11, -12}}, {3, {-13, -14, -15}},
        {4, {-17, -18, -19}}, {5, {-17, -18, -19}}, {0, {-17, -18, -19}},
    };
    for (const auto& s : seasons) {
        user.ResetPassCheck();
        user.setCurPassCheckSeason(s.season);
        MyGlobal::CountGameRewards.clear();
        // The second track's fish is owned already.
        user.addFishData(UserData::fishKey(s.fish[1]), s.fish[1], true);

        // The owned fish is left out of the queue, yet its premium reward must still be marked as
        // taken, which the loop checks for track 2 as for the others.
        MyGlobal::GrantShopPassCheckReward();
        EXPECT_THAT(MyGlobal::CountGameRewards,
                    ElementsAre(PushData(PushId::AllPassesFish, s.fish[0]), PushData(PushId::AllPassesFish, s.fish[2])))
            << "season " << s.season;
        for (int track = 1; track <= 3; ++track) {
            // getIsUnlcokPayContent takes no track and answers for the one selected here.
            user.setCurrentUsePassCheckId(track);
            EXPECT_TRUE(user.getIsUnlcokPayContent()) << "season " << s.season << ", track " << track;
            EXPECT_TRUE(user.getIsOverForPasscheck(0, false, track)) << "the fish is the first premium reward";
            EXPECT_FALSE(user.getIsOverForPasscheck(1, false, track));
            EXPECT_FALSE(user.getIsOverForPasscheck(0, true, track)) << "the free track is left alone";
        }
    }
}

TEST_F(MyGlobalPassTest, TheFishOfAPassTextAreTheSecondNumbersOfItsPairs) {
    // In the second text a part with no colon has no second number and is skipped, not read as a
    // fish.
    EXPECT_THAT(MyGlobal::GetPassCheckFishReward("9:-10;9:-11;9:-12"), ElementsAre(-10, -11, -12));
    EXPECT_THAT(MyGlobal::GetPassCheckFishReward("9;9:-6"), ElementsAre(-6));
    EXPECT_THAT(MyGlobal::GetPassCheckFishReward(""), IsEmpty());
}

}  // namespace
