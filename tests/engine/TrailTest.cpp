/*
 * Moves a trail at a steady speed and checks first the line it keeps, then the pixels it leaves,
 * both in the world and under a canvas. The trail helper makes the node from template attributes,
 * and glide moves it before each frame so that the frame sees the new place. In the line the front
 * is the head, at the node, and the back is the tail.
 */
#include "engine/effects/Trail.h"

#include "engine/canvas/CanvasTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace {

Trail& trail(const std::string& fields) {
    return Template::parse("<Node component=\"Trail\" " + fields + "/>").instantiate().get<Trail>();
}

/// Frames of 1/60 s with the node going `speed` units a second along x.
void glide(Node& node, float speed, double seconds) {
    // Rounded, so that a product just below a whole number does not lose a frame.
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
        node.setPosition(node.position() + Vec3(speed / 60, 0, 0));
        Scene::runFrame(1.0 / 60);
    }
}

TEST(Trail, IsAsLongAsTheWayGoneInItsTimeAndThenFadesAway) {
    Trail& streak = trail(R"(time="0.5")");
    // Ten units a second for the 0.5 s a point lasts make 5, from x 20 back to 15. Standing still
    // for 0.25 s uses up half of that, and 0.3 s more all of it.
    glide(streak.node(), 10, 2);
    EXPECT_NEAR(streak.length(), 5, 0.01f);
    EXPECT_NEAR(streak.line().front().x, 20, 1e-3f);
    EXPECT_NEAR(streak.line().back().x, 15, 0.01f);
    glide(streak.node(), 0, 0.25);
    EXPECT_NEAR(streak.length(), 2.5f, 0.01f);
    glide(streak.node(), 0, 0.3);
    EXPECT_EQ(streak.length(), 0);
}

TEST(Trail, StartsAfreshWhenSwitchedOnAndEndsWithItsNode) {
    Trail& streak = trail(R"(time="1" mode="additive")");
    glide(streak.node(), 10, 0.5);
    streak.node().setActive(false);
    // The old points, ending at x 5, are still young enough to show; if kept, they would draw a
    // streak of 95 units to the new place.
    streak.node().setPosition({100, 0, 0});
    EXPECT_THAT(WorldDrawable::listed(), testing::IsEmpty());
    streak.node().setActive(true);
    glide(streak.node(), 0, 0.1);
    EXPECT_EQ(streak.length(), 0);
    streak.node().destroy();
    Scene::runFrame(1.0 / 60);
    EXPECT_THAT(WorldDrawable::listed(), testing::IsEmpty());
}

TEST(Trail, NarrowsAndFadesTowardsItsTail) {
    // An orthographic size of 480 is half the screen's height, so a world unit is a pixel.
    Template::parse(R"(<Node component="Camera" at="270,480,-10" orthographicSize="480" clear="#000000"/>)")
        .instantiate();
    Trail& streak = trail(R"(at="100,480,0" time="1" width="40" color="#00ff00" widthOverLength="0:1 1:0"
                            colorOverLength="0:#ffffffff 1:#ffffff00")");
    glide(streak.node(), 300, 1);
    const Snapshot shot = Renderer::capture();
    // The head is at x 400 and the tail at 100.
    EXPECT_NEAR(shot.at({390, 480}).g, 0.97f, 0.03f);
    // Halfway along, the opacity is 0.5 and the width 20, so 8 from the middle is inside and 12
    // outside.
    EXPECT_NEAR(shot.at({250, 480}).g, 0.5f, 0.03f);
    EXPECT_NEAR(shot.at({250, 480 + 8}).g, 0.5f, 0.03f);
    EXPECT_EQ(shot.at({250, 480 + 12}).g, 0);
    EXPECT_EQ(shot.at({410, 480}).g, 0);
}

TEST(Trail, IsDrawnFlatInItsTurnUnderACanvasInDesignUnits) {
    Node& ui = makeCanvas(R"(
        <Node name="Comet" component="Trail" at="-300,0" time="9" width="80" color="#ff0000"/>
        <Node name="Cover" component="Image" at="0,0" size="100,300" color="#0000ff"/>)");
    Node& comet = ui.child("Comet");
    for (int frame = 1; frame <= 30; ++frame) {
        // Goes from -300 to 300 in half a second, far less than the time of 9, so the whole way
        // still shows. Half the width is 40, which puts 36 inside and 44 outside.
        comet.setAnchoredPosition({-300 + frame * 20, 0});
        Scene::runFrame(1.0 / 60);
    }
    // A trail under a canvas is drawn in its sibling's turn, so it must not be listed for the
    // world as well.
    EXPECT_THAT(WorldDrawable::listed(), testing::IsEmpty());
    const Snapshot shot = Renderer::capture();
    EXPECT_THAT(pixelAt(shot, {-200, 0}), isColor(1, 0, 0));
    EXPECT_THAT(pixelAt(shot, {-200, 36}), isColor(1, 0, 0));
    EXPECT_THAT(pixelAt(shot, {-200, 44}), isColor(0, 0, 0));
    EXPECT_THAT(pixelAt(shot, {0, 0}), isColor(0, 0, 1));
    EXPECT_THAT(pixelAt(shot, {200, 0}), isColor(1, 0, 0));
}

}  // namespace
