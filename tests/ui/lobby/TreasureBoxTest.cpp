/*
 * Takes the treasure box through its life on a small parsed canvas. initBox leaves it hidden,
 * moveBox brings it out, and scene time then makes it drift, bounce and blink. Running out of time
 * or being pressed hides it and ends the movement, after which moveBox can bring out the next one.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/RulesProfile.h"
#include "ui/lobby/TreasureBox.h"

namespace {

/// The box in an area as the lobby lays it out: the water's width, 900 high, so it may go 417 sideways and 327 up.
class TreasureBoxTest : public RulesProfile {
protected:
    TreasureBoxTest() {
        load();
        Node& canvas = Template::parse(R"(<Node name="UI" component="Canvas"/>)").instantiate();
        area = &Template::parse(R"(<Node name="TreasureBox" component="TreasureBox" size="-540,900">
                                     <Node name="Box" component="Button" size="200,200"/></Node>)")
                    .instantiate(&canvas);
        treasure = &area->get<TreasureBox>();
        treasure->initBox();
        box = &area->child("Box");
    }
    ~TreasureBoxTest() override { Scene::quit(); }

    static constexpr float halfWidth = 417;
    static constexpr float halfHeight = 327;

    Node* area = nullptr;
    TreasureBox* treasure = nullptr;
    Node* box = nullptr;
};

TEST_F(TreasureBoxTest, TheBoxBouncesOffOneEdgeAtATimeAndStaysInsideItsArea) {
    ASSERT_FALSE(box->activeSelf());
    treasure->moveBox();
    EXPECT_TRUE(box->activeSelf());
    Vec3 before = box->localPosition();
    bool turnedDown = false;
    // Eight seconds cover both turns, at the top and at the side, and end while the box is still
    // on its way back.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Scene::runFrame(1.0 / 60);
        const Vec3 at = box->localPosition();
        // The small margin allows for float rounding; ASSERT stops at the first bad frame and
        // prints its number.
        ASSERT_LE(std::abs(at.x), halfWidth + 0.01f) << frame;
        ASSERT_LE(std::abs(at.y), halfHeight + 0.01f) << frame;
        // The top is met first, at 4.4 s: the box turns down and keeps going right until the side, at 5.6 s.
        if (at.y < before.y && !turnedDown) {
            turnedDown = true;
            EXPECT_GT(at.x, before.x) << "only the up-and-down turned";
            // The turn is noticed only on the first frame that moves down, when the box has
            // already left the top a little, hence the tolerance of 3.
            EXPECT_NEAR(at.y, halfHeight, 3);
        }
        before = at;
    }
    EXPECT_TRUE(turnedDown);
    EXPECT_LT(before.x, halfWidth) << "the side sent it back left";
}

TEST_F(TreasureBoxTest, TheBoxLivesAMinuteAndBlinksInItsLastTenSeconds) {
    treasure->moveBox();
    // Stops 0.2 s before the blinking is due; the 0.4 s that follow end 0.2 s into it.
    Scene::runFor(TreasureBox::endtime - TreasureBox::blinkSeconds - 0.2);
    EXPECT_FALSE(treasure->isLasttime());
    EXPECT_FLOAT_EQ(box->localScale().x, 1);
    Scene::runFor(0.4);
    EXPECT_TRUE(treasure->isLasttime());
    bool blinked = false;
    // The scale need not drop at once, so up to one second of frames is searched for a dip below
    // 1.
    for (int frame = 0; frame < 60 && !blinked; ++frame) {
        Scene::runFrame(1.0 / 60);
        blinked = box->localScale().x < 1;
    }
    EXPECT_TRUE(blinked);
    // Between 50.2 s and 51.2 s have passed here. Adding 8.5 s ends before the minute is up, at
    // 59.7 s at most, and the last 1.5 s always pass it, at 60.2 s or later.
    Scene::runFor(TreasureBox::blinkSeconds - 1.5);
    EXPECT_TRUE(box->activeSelf());
    Scene::runFor(1.5);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_FALSE(treasure->isMove());

    // The next box comes out whole, not mid-blink.
    treasure->moveBox();
    EXPECT_FALSE(treasure->isLasttime());
    EXPECT_FLOAT_EQ(box->localScale().x, 1);
}

TEST_F(TreasureBoxTest, APressOffersTheBoxRainAndPutsTheBoxAway) {
    treasure->moveBox();
    Scene::runFor(1);
    // Empties the record of shown windows, so popup 14 below can come only from the press.
    screens.take();
    box->get<Button>().onClick.raise();
    EXPECT_THAT(screens.take(), testing::ElementsAre("popup 14"));
    EXPECT_FALSE(box->activeSelf());
    EXPECT_FALSE(treasure->isMove());
}

}  // namespace
