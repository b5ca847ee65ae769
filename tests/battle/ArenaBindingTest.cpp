#include <gmock/gmock.h>

#include "battle/BattleProfile.h"
#include "battle/arena/Boss.h"
#include "battle/arena/DiamondFish.h"
#include "battle/arena/JoyStick.h"
#include "battle/roles/RoleManage.h"
#include "engine/scene/Scene.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/rules/MatchType.h"

namespace {

using namespace testing;

class ArenaBindingTest : public BattleProfile {
protected:
    ArenaBindingTest() { roles.birthPoints = {{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}; }

    RoleManage& roles = *RoleManage::Instance();
};

TEST_F(ArenaBindingTest, ABattleThatDrawsTheBossGetsItPatrollingAndTheEndHidesItAndTheGemFish) {
    roles.thisGameBossComes = true;
    GameEvents::OnBattleForFishSchool.raise(0, true);
    ASSERT_TRUE(roles.gameBoss);
    Boss& boss = roles.gameBoss->get<Boss>();
    EXPECT_TRUE(boss.isCanMove());
    EXPECT_THAT(roles.birthPoints, Contains(boss.node().position()));
    ASSERT_TRUE(roles.diamondFish);
    EXPECT_FALSE(roles.diamondFish->activeSelf());

    roles.diamondFish->get<DiamondFish>().startMove(Vec3(0, 0, 30), Vec3(0));
    GameEvents::OnGameOver.raise();
    EXPECT_FALSE(boss.node().activeSelf());
    EXPECT_FALSE(roles.diamondFish->activeSelf());

    roles.thisGameBossComes = false;
    GameEvents::OnBattleForFishSchool.raise(0, true);
    EXPECT_FALSE(boss.node().activeSelf());
}

TEST_F(ArenaBindingTest, TheClocksGemFishPropSetsTheGemFishOffTowardsThePlayerInBattlesOnly) {
    GameEvents::OnBattleForFishSchool.raise(0, true);
    ASSERT_TRUE(roles.diamondFish);
    PlayerBase& player = makePlayer();
    roles.MyControlPlayer = player;
    player.node().setPosition(Vec3(0));

    GameConfig::gameType = MatchType::Survival;
    roles.addPropInSecne(RoleManage::GemFishProp, Vec3(0));
    EXPECT_FALSE(roles.diamondFish->activeSelf());

    GameConfig::gameType = MatchType::Battle;
    roles.addPropInSecne(RoleManage::GemFishProp, Vec3(0));
    ASSERT_TRUE(roles.diamondFish->activeSelf());
    const Vec3 start = roles.diamondFish->position();
    EXPECT_GT(glm::length(start), 19.f);
    // It faces the player from wherever it starts.
    EXPECT_GT(glm::dot(roles.diamondFish->forward(), glm::normalize(-start)), 0.99f);
}

TEST_F(ArenaBindingTest, TheStickTurnsThePlayersFishTowardsWhereItPoints) {
    PlayerBase& player = makePlayer();
    roles.MyControlPlayer = player;
    player.node().setLocalEuler(Vec3(0));
    for (int frame = 0; frame < 30; ++frame) {
        JoyStick::OnMove.raise(Vec2(1, 0));
        Scene::runFrame(1.0 / 60);
    }
    EXPECT_GT(player.node().localEuler().y, 10) << "right on the screen is +x in the arena";
}

}  // namespace
