/*
 * Plays touches on a stick that covers the canvas and checks the disk, the knob and the directions
 * sent through OnMove. Touch calls only queue up what happened; frame() lets the stick act on it,
 * so expectations follow a frame. GameOngoing, isTouchOn and the stick's own switch are static,
 * and the fixture sets the first and last afresh for each test.
 */
#include "battle/arena/JoyStick.h"

#include <gmock/gmock.h>

#include "engine/canvas/CanvasFixture.h"
#include "engine/core/Device.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"

namespace {

using namespace testing;

class JoyStickTest : public CanvasFixture {
protected:
    JoyStickTest() {
        GameConfig::GameOngoing = true;
        JoyStick::setIsActive(true);
        JoyStick::OnMove.subscribe(&stick, [this](Vec2 direction) { moves.push_back(direction); });
    }

    // Members are initialised in this order, before the constructor body, so `disk` and `knob` can
    // be looked up in `stick`.
    Node& stick = make(R"(<Node name="Stick" component="JoyStick" anchor="fill" rocker="Disk/Knob"
                              trochalDisk="Disk" screenWidth="0.5">
                              <Node name="Disk" size="200,200"><Node name="Knob" size="80,80"/></Node>
                          </Node>)");
    Node& disk = stick.child("Disk");
    Node& knob = stick.child("Disk/Knob");
    std::vector<Vec2> moves;
};

TEST_F(JoyStickTest, OnlyTheLeftShareOfTheScreenTakesTheStickAndTheDiskJumpsThere) {
    const float half = Device::current().screenSize.x / 2.f;
    down({half + 10, 300});
    frame();
    EXPECT_FALSE(GameConfig::isTouchOn);
    up({half + 10, 300});
    frame();

    down({half - 10, 300});
    frame();
    EXPECT_TRUE(GameConfig::isTouchOn);
    EXPECT_TRUE(disk.active());
    EXPECT_NEAR(screenPoint(disk).x, half - 10, 0.5);
    EXPECT_NEAR(screenPoint(disk).y, 300, 0.5);
}

TEST_F(JoyStickTest, SmallDragsAreIgnoredAndLongOnesStayOnTheRing) {
    down({100, 300});
    frame();
    moveTo({101, 300});
    frame();
    EXPECT_EQ(knob.localPosition(), Vec3(0));
    // This drag is 150 long, but the disk is 200 wide, so the knob stops at 100. The next one,
    // (30, 40), is 50 long and is kept as it is.
    moveTo({100, 450});
    frame();
    EXPECT_EQ(knob.localPosition(), Vec3(0, 100, 0));
    moveTo({130, 340});
    frame();
    EXPECT_EQ(knob.localPosition(), Vec3(30, 40, 0));
}

TEST_F(JoyStickTest, AnOffCentreKnobSteersEveryFrameAndSwitchingOffSendsTheLastDirection) {
    down({100, 300});
    moveTo({130, 340});
    frame();
    moves.clear();
    frame();
    frame();
    ASSERT_EQ(moves.size(), 2u);
    // The offset (30, 40) has length 50, which gives the direction (0.6, 0.8).
    EXPECT_NEAR(moves[0].x, 0.6f, 1e-5);
    EXPECT_NEAR(moves[0].y, 0.8f, 1e-5);

    JoyStick::setIsActive(false);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_NEAR(moves[2].y, 0.8f, 1e-5);
    EXPECT_EQ(knob.localPosition(), Vec3(0));
    EXPECT_FALSE(GameConfig::isTouchOn);
    frame();
    EXPECT_EQ(moves.size(), 3u);
}

TEST_F(JoyStickTest, AFingerHeldThroughTheCountdownGetsItsDiskAtTheStart) {
    GameConfig::GameOngoing = false;
    down({100, 300});
    frame();
    EXPECT_FALSE(disk.activeSelf());
    EXPECT_TRUE(knob.activeSelf());
    GameConfig::GameOngoing = true;
    // The finger went down before the start, so the event alone must bring up the disk, without a
    // new touch.
    GameEvents::OnGameFormalStart.raise();
    EXPECT_TRUE(disk.active());
}

}  // namespace
