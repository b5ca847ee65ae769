/*
 * Plays keyframe tracks on small node trees and compares the resulting scale, position, rotation,
 * opacity and fill with values worked out by hand. An Animation drives the tracks that share a
 * clip name, while a track without a clip runs by itself. Time moves only through Scene::runFor,
 * so the expected numbers follow from the seconds added up so far.
 */
#include "engine/motion/Animation.h"

#include <gmock/gmock.h>

#include "engine/canvas/Group.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace {

Node& make(const std::string& xml) {
    return Template::parse(xml).instantiate();
}

TEST(Animation, InterpolatesTheKeysOfAClipAndCallsItsEndOnce) {
    Node& box = make(R"(
        <Node component="Animation" at="100,0">
          <Add component="Track" clip="appear" property="scale" keys="0:0 0.5:1 1:3" ease="linear"/>
          <Add component="Track" clip="appear" property="x" keys="0:0 0.5:50" ease="outQuad"/>
          <Add component="Track" clip="other" property="y" keys="0:40"/>
        </Node>)");
    auto& animation = box.get<Animation>();
    int ends = 0;
    animation.play("appear", [&] { ++ends; });
    // play() shows the first keys at once, before any frame has run; scale leaves z at 1.
    EXPECT_EQ(box.localScale(), Vec3(0, 0, 1));
    Scene::runFor(0.25);
    EXPECT_NEAR(box.localScale().x, 0.5f, 1e-3f);
    // Keys for x are added to the node's own 100. At 0.25 of 0.5 seconds outQuad gives 1 - 0.5 *
    // 0.5 = 0.75, hence 137.5.
    EXPECT_NEAR(box.anchoredPosition().x, 100 + 50 * 0.75f, 1e-2f);
    Scene::runFor(0.5);
    // At 0.75 seconds scale is halfway from 1 to 3. The x track ended at 0.5, but the clip lasts
    // as long as its longest track, so its end has not been called.
    EXPECT_NEAR(box.localScale().y, 2, 1e-3f);
    EXPECT_EQ(ends, 0);
    Scene::runFor(1);
    EXPECT_EQ(box.localScale(), Vec3(3, 3, 1));
    // x holds its last key, and y is still 0 because the track of clip "other" was not played.
    EXPECT_EQ(box.anchoredPosition(), Vec2(150, 0));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(animation.isPlaying());
}

TEST(Animation, LoopsAndPlaysOnWhileHiddenAsDoesALoneTrack) {
    Node& root = make(R"(
        <Node component="Animation" play="blink" loop="blink">
          <Node name="Lamp" active="false">
            <Add component="Track" clip="blink" property="rotation" keys="0:0 1:90" ease="linear"/>
          </Node>
          <Node name="Rays">
            <Add component="Track" property="rotation" keys="0:0 2:-360" ease="linear" time="0.5"/>
          </Node>
        </Node>)");
    Node& lamp = root.child("Lamp");
    Node& rays = root.child("Rays");
    // The lone track starts 0.5 seconds into its 2, a quarter of the way to -360.
    EXPECT_NEAR(rays.localEuler().z, -90, 1e-3f);
    rays.setActive(false);
    int ends = 0;
    root.get<Animation>().play("blink", [&] { ++ends; });
    Scene::runFor(2.5);
    // 2.5 seconds into a loop of one second is halfway through the third lap, so 45 degrees,
    // though Lamp is switched off.
    EXPECT_NEAR(lamp.localEuler().z, 45, 0.01f);
    // 2.5 seconds at -180 degrees each add -450 to the starting -90; the 360 takes off the lap
    // completed, leaving -180.
    EXPECT_NEAR(rays.localEuler().z, -90 - 450 + 360, 0.01f);
    EXPECT_EQ(ends, 0);
}

TEST(Animation, FadesAGroupOrElseAGraphicAndFillsImagesFromCode) {
    Node& root =
        make(R"(<Node component="Animation"><Node name="Panel" component="Group"><Add component="Image"/></Node>
                         <Node name="Bar" component="Image"/></Node>)");
    auto& animation = root.get<Animation>();
    animation.addTrack(root.child("Panel"), "show", TrackProperty::Opacity, {{0, 0}, {1, 1}}, Ease::Linear);
    animation.addTrack(root.child("Bar"), "show", TrackProperty::Opacity, {{0, 1}, {1, 0.5f}}, Ease::Linear);
    animation.addTrack(root.child("Bar"), "show", TrackProperty::Fill, {{0, 0}, {2, 1}}, Ease::Linear);
    EXPECT_THROW(animation.addTrack(make("<Node/>"), "show", TrackProperty::X, {}), Fault);
    animation.play("show");
    Scene::runFor(0.5);
    EXPECT_NEAR(root.child<Group>("Panel").opacity(), 0.5f, 1e-3f);
    // Panel has both a Group and an Image; the group takes the fade and the image keeps its own
    // opacity.
    EXPECT_EQ(root.child<Image>("Panel").opacity(), 1);
    EXPECT_NEAR(root.child<Image>("Bar").opacity(), 0.75f, 1e-3f);
    EXPECT_NEAR(root.child<Image>("Bar").fillAmount(), 0.25f, 1e-3f);
    // The longest track sets the length: the fades last 1 second, the fill 2.
    EXPECT_NEAR(animation.length("show"), 2, 1e-6f);

    Track& bare = make("<Node/>").add<Track>();
    bare.setProperty(TrackProperty::Fill);
    bare.setKeys({{0, 1}});
    // The node has no Image to fill. The first show() reports that, and later ones stay quiet, so
    // a broken track does not throw every frame.
    EXPECT_THROW(bare.show(0), Fault);
    EXPECT_NO_THROW(bare.show(0));
}

TEST(Animation, EndsWithItsNodeAndRestartsWhenSwitchedOn) {
    Node& box = make(R"(<Node component="Animation" play="appear">
                          <Add component="Track" clip="appear" property="scale" keys="0:0 1:1" ease="linear"/></Node>)");
    Scene::runFor(0.5);
    box.setActive(false);
    box.setActive(true);
    // Switching on starts the `play` clip from its first key: 0, not the 0.5 reached before.
    EXPECT_EQ(box.localScale().x, 0);
    box.get<Animation>().play("appear", [] { ADD_FAILURE(); });
    box.destroy();
    // Twice the clip's length, so the end callback would have fired if the animation had outlived
    // its node.
    Scene::runFor(2);
}

}  // namespace
