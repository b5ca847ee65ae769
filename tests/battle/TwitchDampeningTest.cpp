#include "battle/arena/TwitchDampening.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"

namespace {

TEST(TwitchDampeningTest, ASmallJerkOfTheParentIsIronedOutWhileItsPlaceFollowsAtOnce) {
    Node& parent = Node::create("Rig");
    Node& child = Node::create("Camera", &parent);
    child.setLocalPosition(Vec3(0, 0, 2));
    child.add<TwitchDampening>();
    Scene::runFrame(1.0 / 60);

    parent.setPosition(Vec3(5, 0, 0));
    parent.setEuler(Vec3(0, 2, 0));
    Scene::runFrame(1.0 / 60);
    EXPECT_NEAR(glm::distance(child.localPosition(), Vec3(0, 0, 2)), 0, 1e-4) << "no position slack";
    // Two degrees are well inside the rotation's slack, so the child hardly turns with its parent.
    EXPECT_LT(std::abs(child.euler().y), 0.1f);
    EXPECT_GT(angleBetween(child.localRotation() * worldForward, worldForward), 1.9f);

    // A large turn is followed closely.
    parent.setEuler(Vec3(0, 90, 0));
    Scene::runFor(1);
    EXPECT_LT(angleBetween(child.localRotation() * worldForward, worldForward), 5.1f);
}

}  // namespace
