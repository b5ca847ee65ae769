/*
 * Spins a node tilted on three axes and checks that z alone turns, at 90 degrees a second: from 10
 * to 100, and back to 10 after four seconds.
 */
#include "ui/showcase/AutoRotate.h"

#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

TEST(AutoRotateTest, SpinsAQuarterTurnASecondAboutItsOwnZKeepingItsOtherAngles) {
    Node& star = Node::create("Star");
    star.setLocalEuler({20, 30, 10});
    star.add<AutoRotate>();
    Scene::runFor(1);
    EXPECT_NEAR(star.localEuler().x, 20, 0.01f);
    EXPECT_NEAR(star.localEuler().y, 30, 0.01f);
    EXPECT_NEAR(star.localEuler().z, 100, 1.6f);  // a frame's worth either way
    Scene::runFor(3);
    EXPECT_NEAR(star.localEuler().z, 10, 1.6f) << "a whole turn later";
}

}  // namespace
