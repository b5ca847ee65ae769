/*
 * Checks that holding the stick to the right turns the node of the controlled player towards +x.
 */
#include <gmock/gmock.h>

#include "battle/BattleProfile.h"
#include "battle/arena/JoyStick.h"
#include "battle/roles/RoleManage.h"
#include "engine/scene/Scene.h"

namespace {

using namespace testing;

class ArenaBindingTest : public BattleProfile {
protected:
    RoleManage& roles = *RoleManage::Instance();
};

TEST_F(ArenaBindingTest, TheStickTurnsThePlayersFishTowardsWhereItPoints) {
    PlayerBase& player = makePlayer();
    roles.MyControlPlayer = player;
    player.node().setLocalEuler(Vec3(0));
    // The stick is raised anew before each of 30 frames, half a second in all. Starting from a
    // zero rotation, a yaw above 10 must come from these frames.
    for (int frame = 0; frame < 30; ++frame) {
        JoyStick::OnMove.raise(Vec2(1, 0));
        Scene::runFrame(1.0 / 60);
    }
    EXPECT_GT(player.node().localEuler().y, 10) << "right on the screen is +x in the arena";
}

}  // namespace
