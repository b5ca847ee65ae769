/*
 * Feeds touches to the canvas and checks which nodes hear them and in what order. A test pushes
 * downs, moves and ups at screen positions, and running a frame delivers them. PressProbe writes
 * each call down as a word, so whole sequences can be compared, including a click that must be
 * absent. The later tests ask which node a touch reaches when masks, groups, filters or sorting
 * come between, and the parameterised one runs a single scene through a table of such cases.
 */
#include "engine/canvas/Pointer.h"

#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasFixture.h"
#include "engine/canvas/Group.h"
#include "engine/canvas/PointerArea.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/SortingOverride.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

using testing::ElementsAre;

namespace {

/// A button that writes down what it hears.
struct PressProbe : Button {
    // Grows until a test clears it, so a test that presses the same probe again for a fresh check
    // empties it first.
    std::vector<std::string> heard;
    /// Shrinks under the finger, as the game's buttons do.
    bool sinks = false;

    void fields(Fields& fields) override {
        Button::fields(fields);
        fields("sinks", sinks);
    }

    PressProbe() {
        // A click is heard through the button's signal and not through an override, so it is
        // written down only when the button itself decides that the press counts.
        onClick.subscribe(this, [this] { heard.push_back("click"); });
    }
    void onPointerDown(const PointerEvent&) override {
        heard.push_back("down");
        // The node stays at this scale, since nothing here restores it on the way up.
        if (sinks) node().setLocalScale(0.8f);
    }
    void onPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void onPointerExit(const PointerEvent&) override { heard.push_back("exit"); }
};
REGISTER_COMPONENT(PressProbe);

/// Takes touches only on the right half of its node.
struct RightHalf : Component, HitFilter {
    // Tested in the node's own space, so the split is at its pivot, which is the middle for a
    // centred node.
    bool takesTouchAt(Vec2 screenPoint) const override { return Canvas::screenToLocal(node(), screenPoint).x >= 0; }
};
REGISTER_COMPONENT(RightHalf);

using PointerTest = CanvasFixture;

TEST_F(PointerTest, DragFromAButtonScrollsItsListAndCancelsTheClick) {
    Node& list = make(R"(<Node name="List" component="ScrollView" content="Viewport/Content" size="600,800">
        <Node name="Viewport" anchor="fill">
          <Node name="Content" anchor="fill-top" pivot="top" size="0,2000">
            <Node name="Item" component="PressProbe" anchor="top" at="0,-100" size="400,160"/>
          </Node>
        </Node></Node>)");
    auto& item = list.child<PressProbe>("Viewport/Content/Item");
    Node& content = list.child("Viewport/Content");

    // A plain tap first, to show that the button does click when nothing is dragged.
    tap(item.node());
    EXPECT_THAT(item.heard, ElementsAre("down", "up", "click"));

    item.heard.clear();
    const Vec2 start = screenPoint(item.node());
    down(start);
    frame();
    // A move of 20 pixels is enough for the list to take over. The button then hears an up without
    // a click, while the finger is still down.
    moveTo(start + Vec2(0, 20));
    frame();
    EXPECT_THAT(item.heard, ElementsAre("down", "up")) << "the list took the finger, and the button was let go at once";
    // Measured once the list has the finger, so only the next 100 pixels of movement count.
    const float before = content.anchoredPosition().y;
    moveTo(start + Vec2(0, 120));
    frame();
    EXPECT_NEAR(content.anchoredPosition().y - before, unitsOf(100), 0.01f) << "the content follows the finger";
    up(start + Vec2(0, 120));
    frame();
    // The real up adds nothing, because the button was already let go.
    EXPECT_THAT(item.heard, ElementsAre("down", "up"));
}

TEST_F(PointerTest, AnUpReachesThePressedNodeEvenWhenItHides) {
    Node& node = make(R"(<Node name="Btn" component="PressProbe" size="300,200"/>)");
    auto& probe = node.get<PressProbe>();
    down(screenPoint(node));
    frame();
    // Hidden between the down and the up. The probe must still hear the up, or it would stay
    // pressed, but it gets no click.
    node.setActive(false);
    up(screenPoint(node));
    frame();
    EXPECT_THAT(probe.heard, ElementsAre("down", "up"));

    node.setActive(true);
    probe.heard.clear();
    down(screenPoint(node));
    frame();
    // No frame is run before the check, so the up has to come from within this call.
    Scene::notifyFocus(false);
    EXPECT_THAT(probe.heard, ElementsAre("down", "up")) << "losing focus lets go at once";
    Scene::notifyFocus(true);
    up(screenPoint(node));
    frame();
    EXPECT_THAT(probe.heard, ElementsAre("down", "up")) << "and the late up clicks nothing";
}

TEST_F(PointerTest, EachFingerPressesOnItsOwn) {
    Node& root = make(R"(<Node name="Root" size="800,400">
        <Node name="A" component="PressProbe" anchor="left" at="150,0" size="300,300"/>
        <Node name="B" component="PressProbe" anchor="right" at="-150,0" size="300,300"/></Node>)");
    auto& a = root.child<PressProbe>("A");
    auto& b = root.child<PressProbe>("B");
    // Pushes events straight into the input, since each one needs its own finger number.
    const auto finger = [](Kind kind, const Node& node, int number) {
        Input::push({.kind = kind, .position = screenPoint(node), .finger = number});
    };
    finger(Kind::PointerDown, a.node(), 1);
    frame();
    finger(Kind::PointerDown, b.node(), 2);
    // Down and up arrive in the same frame and must still make a full click, while the first
    // finger keeps holding A.
    finger(Kind::PointerUp, b.node(), 2);
    frame();
    EXPECT_THAT(a.heard, ElementsAre("down"));
    EXPECT_THAT(b.heard, ElementsAre("down", "up", "click"));
    finger(Kind::PointerUp, a.node(), 1);
    frame();
    EXPECT_THAT(a.heard, ElementsAre("down", "up", "click"));
}

TEST_F(PointerTest, SlidingOffAButtonExitsItAndClicksNothing) {
    Node& node = make(R"(<Node name="Btn" component="PressProbe" sinks="true" size="300,200"/>)");
    auto& probe = node.get<PressProbe>();
    // The half size is 150 by 100, and 120 by 80 once sunk to 0.8. This point is inside the first
    // and outside the second, so the click must not depend on the shrunken rectangle.
    const Vec2 edge = screenPoint(node, Vec2(140, 90));
    tap(edge);
    EXPECT_THAT(probe.heard, ElementsAre("down", "up", "click")) << "a tap by the edge of a sinking button counts";

    probe.heard.clear();
    const Vec2 start = screenPoint(node);
    down(start);
    frame();
    moveTo(start + Vec2(400, 0));
    frame();
    up(start + Vec2(400, 0));
    frame();
    // The exit comes while the finger is still down, and the up still follows it, so every down is
    // paired.
    EXPECT_THAT(probe.heard, ElementsAre("down", "exit", "up"));
}

TEST_F(PointerTest, DragEventsComeAtMostOnceAFrame) {
    Node& node = make(R"(<Node name="Pad" component="PointerArea" size="800,800"/>)");
    auto& area = node.get<PointerArea>();
    std::vector<std::string> heard;
    std::vector<Vec2> deltas;
    area.dragBegan.subscribeForever([&](const PointerEvent&) { heard.push_back("begin"); });
    area.dragged.subscribeForever([&](const PointerEvent& event) {
        heard.push_back("drag");
        deltas.push_back(event.delta);
    });
    area.dragEnded.subscribeForever([&](const PointerEvent&) { heard.push_back("end"); });

    const Vec2 start = screenPoint(node);
    down(start);
    frame();
    // Five moves within one frame become a single drag whose delta is the whole way from the
    // press, 50 pixels.
    for (int step = 1; step <= 5; ++step) moveTo(start + Vec2(10.f * step, 0));
    frame();
    for (int step = 1; step <= 3; ++step) moveTo(start + Vec2(50, -10.f * step));
    // The up shares a frame with the moves before it, so their drag has to be delivered first and
    // the end after it.
    up(start + Vec2(50, -30));
    frame();
    EXPECT_THAT(heard, ElementsAre("begin", "drag", "drag", "end"));
    EXPECT_THAT(deltas, ElementsAre(Vec2(50, 0), Vec2(0, -30)));
}

TEST_F(PointerTest, TouchablesAreWhatCouldBeTouchedCoveredOrNot) {
    Node& root = make(R"(<Node name="Root" size="600,600">
        <Node name="Covered" component="PressProbe" size="100,100"/>
        <Node name="Cover" component="PointerArea" anchor="fill"/>
        <Node name="Offscreen" component="PressProbe" at="2000,0" size="100,100"/>
        <Node name="Through" component="Group" blocksTouches="false" anchor="fill">
          <Node name="Ghost" component="PressProbe" anchor="fill"/>
        </Node>
        <Node name="Plain" component="Group" anchor="fill"/></Node>)");
    std::vector<Node*> touchables = Pointer::touchables();
    // The list covers the whole scene, so whatever lies outside this test's root is dropped.
    std::erase_if(touchables, [&](const Node* node) { return !node->isWithin(root); });
    // The order matters here too: the covered button comes before its later sibling. The node off
    // the screen, the one in a group that lets touches through and the plain group are all left
    // out.
    EXPECT_THAT(touchables, ElementsAre(&root.child("Covered"), &root.child("Cover")));
    EXPECT_EQ(Pointer::pressTarget(screenPoint(root)), nullptr) << "the cover takes the touch and hears nothing";
    EXPECT_EQ(Pointer::hitTest(screenPoint(root)), &root.child("Cover"));
}

TEST_F(PointerTest, WhatAMaskHidesTakesNoTouch) {
    Node& root = make(R"(<Node name="Root" size="600,600">
        <Node name="Behind" component="PressProbe" anchor="fill"/>
        <Node name="Mask" component="ClipMask" size="600,200">
          <Node name="Item" component="PressProbe" size="600,600"/>
        </Node></Node>)");
    tap(screenPoint(root));
    // The mask reaches only 100 units up from the middle. At 250 the item's own rectangle still
    // contains the point, but the touch goes to the button behind.
    tap(screenPoint(root, Vec2(0, 250)));
    EXPECT_THAT(root.child<PressProbe>("Mask/Item").heard, ElementsAre("down", "up", "click"));
    EXPECT_THAT(root.child<PressProbe>("Behind").heard, ElementsAre("down", "up", "click"));
}

/// A button B in front of a button A of the same size, with B below a group.
struct Layering {
    const char* name;
    // Markup attributes for the group and for B, pasted into their tags. An empty string keeps the
    // defaults.
    const char* groupFields;
    const char* frontFields;
    /// Components added to A and to B.
    const char* backAdds;
    const char* frontAdds;
    /// Left of the middle, or right of it.
    float side;
    // The path of the button that must click, or empty when neither may.
    const char* clicked;
};

// GoogleTest finds this by its name and argument types and uses it to print a case by name instead
// of as raw bytes.
void PrintTo(const Layering& layering, std::ostream* out) {
    *out << layering.name;
}

class LayeringTest : public CanvasFixture, public testing::WithParamInterface<Layering> {};

TEST_P(LayeringTest, TheFrontmostNodeThatTakesTheTouchGetsIt) {
    const Layering& layering = GetParam();
    // The arguments follow the order of the places in the markup, which differs from the order of
    // the fields in the struct.
    Node& root = make(fmt::format(R"(<Node name="Root" size="600,600">
        <Node name="A" component="PressProbe" anchor="fill">{}</Node>
        <Node name="Cover" component="Group" anchor="fill" {}>
          <Node name="B" component="PressProbe" anchor="fill" {}>{}</Node>
        </Node></Node>)",
                                  layering.backAdds, layering.groupFields, layering.frontFields, layering.frontAdds));
    tap(screenPoint(root, Vec2(layering.side, 0)));
    std::string clicked;
    // Paths are joined, so if both buttons clicked the result would be "ACover/B", which matches
    // no case.
    for (const char* path : {"A", "Cover/B"}) {
        const auto& heard = root.child<PressProbe>(path).heard;
        if (std::ranges::count(heard, "click")) clicked += path;
        // Holds in every case, also for a button that was never pressed, where both counts are 0.
        EXPECT_EQ(std::ranges::count(heard, "down"), std::ranges::count(heard, "up")) << path;
    }
    EXPECT_EQ(clicked, layering.clicked);
}

// Given to B in two cases: a touch at -100 falls through to A, and one at 100 stays with B.
constexpr const char* filter = R"(<Add component="RightHalf"/>)";

// The last argument names each test after its case, so the names must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pointer, LayeringTest,
    testing::Values(Layering{"LaterSiblingInFront", "", "", "", "", 100, "Cover/B"},
                    Layering{"GroupLetsTouchesThrough", R"(blocksTouches="false")", "", "", "", 100, "A"},
                    Layering{"LockedGroupStopsButDoesNothing", R"(interactable="false")", "", "", "", 100, ""},
                    Layering{"LockedButtonStopsButDoesNothing", "", R"(interactable="false")", "", "", 100, ""},
                    Layering{"FilterCutsAHole", "", "", "", filter, -100, "A"},
                    Layering{"FilterKeepsTheRest", "", "", "", filter, 100, "Cover/B"},
                    Layering{"SortingOverrideLiftsTheEarlier", "", "",
                             R"(<Add component="SortingOverride" order="1"/>)", "", 100, "A"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
