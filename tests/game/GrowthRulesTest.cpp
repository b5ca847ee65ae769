#include <gmock/gmock.h>

#include "game/rules/MyGlobal.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;

class GrowthRulesTest : public RulesProfile {
protected:
    static constexpr int fish = -5;

    GrowthRulesTest() {
        load();
        user.addFishSpecialData(UserData::fishKey(fish), fish, true);
    }
};

TEST_F(GrowthRulesTest, ACallRaisesAFishSixLevelsAtMostAndOpensTheRewardsItReaches) {
    user.setFishExp(fish, 3, 0);
    MyGlobal::AddExpToFish(fish, 100);
    EXPECT_EQ(user.getFishLevel(fish), 9);
    EXPECT_EQ(user.getFishExp(fish), 0) << "what six levels did not take is dropped";
    EXPECT_EQ(user.getFishRewardIsGet(fish, 0), UDFish::Claimable);
    EXPECT_EQ(user.getFishRewardIsGet(fish, 1), UDFish::NotReached);

    user.setFishRewardIsGet(fish, 0, std::to_string(UDFish::Claimed));
    MyGlobal::AddExpToFish(fish, 15);
    EXPECT_EQ(user.getFishLevel(fish), 10);
    EXPECT_EQ(user.getFishExp(fish), 5);
    EXPECT_EQ(user.getFishRewardIsGet(fish, 0), UDFish::Claimed);
    EXPECT_EQ(user.getFishRewardIsGet(fish, 1), UDFish::Claimable);
}

TEST_F(GrowthRulesTest, AFishAtItsCapGainsUpToTheCapsExperienceOnly) {
    user.setFishExp(fish, 20, 30);
    MyGlobal::AddExpToFish(fish, 100);
    EXPECT_EQ(user.getFishLevel(fish), 20);
    EXPECT_EQ(user.getFishExp(fish), 50);
}

TEST_F(GrowthRulesTest, BattleGoldPaysForKillsAndMealsTimesTheBonus) {
    user.setPlayGameOverNumber(10);
    user.setCurremtMaxRoleId(3);
    EXPECT_EQ(MyGlobal::getSettlementIncome(15, 2), BigInt(49000));
    EXPECT_EQ(MyGlobal::getSettlementIncome(0, 0), BigInt(0));
}

TEST_F(GrowthRulesTest, ARingFormationPutsTheCentreFirstAndTheRestAroundIt) {
    const std::vector<Vec3> points = MyGlobal::getRoundArrange(9, 1);
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points[0], Vec3(0));
    for (int i = 1; i < 9; ++i) {
        const float angle = glm::radians(45.f * static_cast<float>(i));
        EXPECT_NEAR(points[i].x, std::cos(angle), 1e-5);
        EXPECT_NEAR(points[i].z, std::sin(angle), 1e-5);
    }
}

}  // namespace
