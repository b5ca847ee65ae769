/*
 * Runs two arena helpers on simulated time: the pool of burst effects and the steady spin of
 * Rotation. Pool items hang under the SceneEffects node and take their particle size from
 * ArenaRoles::playerScale, so the first test sets up both before it plays a burst.
 */
#include "battle/arena/SceneEffectsManage.h"

#include <gmock/gmock.h>

#include "battle/arena/ArenaRoles.h"
#include "battle/arena/Rotation.h"
#include "battle/arena/SceneEffectsItem.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace {

TEST(SceneEffectsTest, BurstsInQuickSuccessionTakeTwoItemsEachParkedAfterItsTime) {
    Node& parent = Node::create("SceneEffects");
    ArenaRoles::playerScale = [] { return Vec3(2.5f); };
    SceneEffectsManage& effects = *SceneEffectsManage::Instance();
    SceneEffectsItem& first = effects.playEffects(SceneEffectsManage::Gold, Vec3(3, 0, 4), 1);
    Scene::runFor(0.5);
    SceneEffectsItem& second = effects.playEffects(SceneEffectsManage::Gold, Vec3(-3, 0, 4), 1);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.node().parent(), &parent);
    EXPECT_EQ(second.node().position(), Vec3(-3, 0, 4));
    EXPECT_EQ(first.node().findBelow<ParticleSystem>()->node().localScale(), Vec3(2.5f));

    // At 1.1 s the first burst has outlived its second, while the other, begun at 0.5 s, is 0.6 s
    // old.
    Scene::runFor(0.6);
    EXPECT_FALSE(first.node().active());
    EXPECT_TRUE(second.node().active());
    Scene::runFor(0.5);
    EXPECT_FALSE(second.node().active());
    EXPECT_EQ(&effects.playEffects(SceneEffectsManage::Gold, Vec3(0), 1), &first);
    EXPECT_NE(&effects.playEffects(SceneEffectsManage::Gem, Vec3(0), 1), &second);
}

TEST(SceneEffectsTest, ACrownTurnsOnceIn3Point6Seconds) {
    Node& crown = Node::create("Crown");
    crown.add<Rotation>();
    Scene::runFor(0.9);
    EXPECT_NEAR(crown.euler().y, 90, 1);
    Scene::runFor(2.7);
    // A full turn may read as 0 or 360 degrees, and the cosine is 1 for both.
    EXPECT_NEAR(std::cos(glm::radians(crown.euler().y)), 1, 1e-3);
}

}  // namespace
