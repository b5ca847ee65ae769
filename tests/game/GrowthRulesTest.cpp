/*
 * Checks the rules by which fish, income, formations and talents grow. The fixture loads a record
 * and adds one owned special fish, on which the experience tests work through MyGlobal, reading
 * the outcome back from the user record. The remaining tests give MyGlobal plain numbers or a
 * small talent table of their own.
 */
#include <gmock/gmock.h>

#include "framework/data/rows/DTalent.h"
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
    // From level 9 with nothing saved up, 15 experience pays 10 for level 10 and leaves 5. Reward
    // 0 was marked claimed just before, to show that a further rise does not open it again.
    MyGlobal::AddExpToFish(fish, 15);
    EXPECT_EQ(user.getFishLevel(fish), 10);
    EXPECT_EQ(user.getFishExp(fish), 5);
    EXPECT_EQ(user.getFishRewardIsGet(fish, 0), UDFish::Claimed);
    EXPECT_EQ(user.getFishRewardIsGet(fish, 1), UDFish::Claimable);
}

TEST_F(GrowthRulesTest, AFishAtItsCapGainsUpToTheCapsExperienceOnly) {
    user.setFishExp(fish, 20, 30);
    // 30 + 100 would be 130, but at level 20 the amount is held at 50.
    MyGlobal::AddExpToFish(fish, 100);
    EXPECT_EQ(user.getFishLevel(fish), 20);
    EXPECT_EQ(user.getFishExp(fish), 50);
}

TEST_F(GrowthRulesTest, BattleGoldPaysForKillsAndMealsTimesTheBonus) {
    user.setPlayGameOverNumber(10);
    user.setCurremtMaxRoleId(3);
    EXPECT_EQ(MyGlobal::getSettlementIncome(15, 2), BigInt(49000));
    // The two numbers set on the user still apply here, so the zero comes from the arguments
    // alone.
    EXPECT_EQ(MyGlobal::getSettlementIncome(0, 0), BigInt(0));
}

TEST_F(GrowthRulesTest, ARingFormationPutsTheCentreFirstAndTheRestAroundIt) {
    const std::vector<Vec3> points = MyGlobal::getRoundArrange(9, 1);
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points[0], Vec3(0));
    for (int i = 1; i < 9; ++i) {
        // Eight points share the circle in steps of 45 degrees: point 1 lies at about (0.707,
        // 0.707) and point 8, at 360 degrees, back at (1, 0).
        const float angle = glm::radians(45.f * static_cast<float>(i));
        EXPECT_NEAR(points[i].x, std::cos(angle), 1e-5);
        EXPECT_NEAR(points[i].z, std::sin(angle), 1e-5);
    }
}

TEST_F(GrowthRulesTest, AnOpenTalentChoiceIsResolvedOnlyWhenItOffersExactlyThree) {
    // Talents from 9 on have no value to add, so their rows need nothing but an id.
    std::vector<DTalent> talents(4);
    for (int i = 0; i < 4; ++i) talents[i].id = 9 + i;
    DataManage::Instance().cacheTable("DTalent", talents);
    // Which talents gain is left to chance, so the tests compare the sum over the four ids.
    const auto levelsGained = [&] {
        int levels = 0;
        for (const int id : {9, 10, 11, 12}) levels += user.getTalentData(id).talentLevel;
        return levels;
    };
    for (int slot = 0; slot < 4; ++slot) user.setOpenTalentType(slot, 9 + slot, 0);
    user.setOpenBuyTalent(1);
    MyGlobal::randomSetTalent();
    EXPECT_EQ(levelsGained(), 0) << "four slots are no choice of three";
    // The open choice is used up even though it gave nothing.
    EXPECT_EQ(user.openBuyTalent(), 0);

    load();  // Afresh, with the three slots of one choice.
    for (int slot = 0; slot < 3; ++slot) user.setOpenTalentType(slot, 9 + slot, 1);
    MyGlobal::randomSetTalent();
    EXPECT_EQ(levelsGained(), 2);
}

}  // namespace
