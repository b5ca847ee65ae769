/*
 * Steers the camera rig by raising GameEvents and setting the heights in GameConfig, then reads
 * node positions. The rig follows the raised point, while its child camera carries the local
 * offset of pull-backs and zooms.
 */
#include "battle/arena/CameraFollow.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"

namespace {

class CameraFollowTest : public testing::Test {
protected:
    Node& rig = Template::parse(R"(<Node name="Rig" component="CameraFollow" cameraTs="Camera" at="0,20,0">
                                       <Node name="Camera"/>
                                   </Node>)")
                    .instantiate();
    Node& camera = rig.child("Camera");
};

TEST_F(CameraFollowTest, TheRigStandsOverTheFishAndSnapsToLookStraightDown) {
    EXPECT_EQ(GameConfig::cameraHight, 20);
    GameConfig::cameraHight = 30;
    GameConfig::cameraHightAdd = 5;
    // The height is cameraHight plus cameraHightAdd, 30 + 5 = 35; the point's own y of 1 plays no
    // part.
    GameEvents::CenterPointPosition.raise(Vec3(4, 1, -7));
    EXPECT_EQ(rig.position(), Vec3(4, 35, -7));

    camera.setLocalPosition(Vec3(0, 3, 0));
    GameEvents::OnViewChange.raise(false);
    EXPECT_EQ(camera.localPosition(), Vec3(0, 3, 0));
    GameEvents::OnViewChange.raise(true);
    EXPECT_EQ(camera.localPosition(), Vec3(0));
    // Looking straight down, +z at the top of the screen.
    EXPECT_NEAR(camera.forward().y, -1, 1e-5);
    EXPECT_NEAR(camera.up().z, 1, 1e-5);
}

TEST_F(CameraFollowTest, APullBackGoesOutAndBackAndDropsRequestsWhileItRuns) {
    GameEvents::OnCameraFarFromAni.raise(10, 2);
    Scene::runFor(0.5);
    // Raised while the first move runs, so it is dropped. The first goes out for 2 s and back for
    // 2 s: the peak of 10 is read at 2 s, the return at 4.1 s.
    GameEvents::OnCameraFarFromAni.raise(-10, 0.1f);
    Scene::runFor(1.5);
    EXPECT_GT(camera.localPosition().y, 9.9f);
    Scene::runFor(2.1);
    EXPECT_NEAR(camera.localPosition().y, 0, 1e-3);
    EXPECT_FALSE(rig.get<CameraFollow>().isFarForm());
}

TEST_F(CameraFollowTest, ARestoreStopsARunningZoomAndAlwaysBringsTheCameraBack) {
    GameEvents::OnCameraFarFromAni.raise(-10, 0.1f);
    Scene::runFor(0.05);
    // A target of 0 with a time of -1 is the restore. Unlike an ordinary request it is obeyed
    // mid-move, here halfway through a 0.1 s zoom.
    GameEvents::OnCameraFarFromAni.raise(0, -1);
    Scene::runFor(0.5);
    EXPECT_NEAR(camera.localPosition().y, 0, 1e-3);
    EXPECT_FALSE(rig.get<CameraFollow>().isFarForm());
}

}  // namespace
