/*
 * Checks the positions computed for ring slots and for a boss against worked values and the
 * arena's limits.
 */
#include <gmock/gmock.h>

#include "framework/core/MyTools.h"
#include "game/GameConfig.h"

namespace {

using namespace testing;

TEST(ArenaPlacesTest, RingSlotsLieOnTheirRingAndStayInsideTheArena) {
    // The slot lies at 108 degrees on a circle of radius 10, about x = -3.09 and z = 59.51.
    const Vec3 slot = MyTools::getCirclePosition(Vec3(0, 0, 50), 3, 2, 5);
    EXPECT_NEAR(slot.x, 10 * std::cos(glm::radians(108.f)), 1e-4);
    EXPECT_NEAR(slot.z, 50 + 10 * std::sin(glm::radians(108.f)), 1e-4);

    // Unclamped, this slot would lie beyond the wall in x.
    const Vec3 byTheWall = MyTools::getCirclePosition(Vec3(GameConfig::boundaryLimitMaxX, 0, 50), 0, 1, 5);
    EXPECT_EQ(byTheWall.x, GameConfig::boundaryLimitMaxX);
}

TEST(ArenaPlacesTest, TheSurvivalBossComesFromTheSideWithRoom) {
    const float farZ = GameConfig::boundaryLimitMaxZ;
    // Going 30 further would pass the far wall, 5 away, so the boss stands 30 back: farZ - 5 - 30.
    EXPECT_EQ(MyTools::GetLiveBossCreatePositon(Vec3(0, 0, farZ - 5), Vec3(1, 0, 1), 20, 30), Vec3(0, 0, farZ - 35));
    const float nearZ = GameConfig::boundaryLimitMinZ;
    EXPECT_EQ(MyTools::GetLiveBossCreatePositon(Vec3(0, 0, nearZ + 5), Vec3(1, 0, 1), 20, 30), Vec3(0, 0, nearZ + 35));
    EXPECT_EQ(MyTools::GetLiveBossCreatePositon(Vec3(0, 0, 50), Vec3(-1, 0, -1), 20, 2),
              Vec3(0, 0, 50) + GameConfig::DirDownLeft * 2.f);
}

}  // namespace
