#include "drive/Touch.h"

#include <gmock/gmock.h>

#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/PointerArea.h"

namespace {

/// Slides its node a long way right every frame, as a window does while it comes in.
struct SlidesAway : Component {
    void update() override { node().setLocalPosition(node().localPosition() + Vec3(300, 0, 0)); }
};
REGISTER_COMPONENT(SlidesAway);

using TouchTest = CanvasFixture;

TEST_F(TouchTest, APressLandsOnTheNodeItWasAimedAtEvenWhileThatNodeMoves) {
    // The sliding button lies over another at first, and a frame later has left it uncovered.
    Node& behind = make(R"(<Node name="Behind" component="PointerArea" size="200,200"/>)");
    Node& sliding = make(R"(<Node name="Sliding" component="PointerArea" size="200,200">
        <Add component="SlidesAway"/></Node>)");
    frame();
    std::vector<std::string> pressed;
    behind.get<PointerArea>().pressed.subscribeForever([&](const PointerEvent&) { pressed.push_back("behind"); });
    sliding.get<PointerArea>().pressed.subscribeForever([&](const PointerEvent&) { pressed.push_back("sliding"); });

    Touch finger;
    finger.tap(Touch::aimAt(sliding));
    EXPECT_THAT(pressed, testing::ElementsAre("sliding"));
    EXPECT_FALSE(finger.isDown());
}

}  // namespace
