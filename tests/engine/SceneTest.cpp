/*
 * Builds small node trees, from template text or in code, moves time on by hand with
 * Scene::runFrame or Scene::runFor and checks what has become of them. Probe is the component the
 * tests hang on nodes: its hooks write to the shared list of calls, and its fields show how
 * templates and clones fill in values and references. The list is emptied only in the last test,
 * and the first one needs it to be still empty.
 */
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "support/TempFolder.h"

#include <fstream>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> calls;

struct Probe : Component {
    int number = 0;
    Handle<Node> target;
    std::vector<Handle<Probe>> others;
    std::function<void()> onUpdate;

    // The names listed here are the attributes a template may set; one that is not listed, such as
    // "numbr", is a fault.
    void fields(Fields& fields) override {
        Component::fields(fields);
        fields("number", number);
        fields("target", target);
        fields("others", others);
    }
    void note(const char* hook) { calls.push_back(node().name() + "." + hook); }
    void wake() override { note("wake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override {
        if (onUpdate) onUpdate();
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onQuit() override { note("quit"); }

    // Counts before its first wait, so a run adds one at once and then one a second until its node
    // stops it.
    Routine count() {
        for (;;) {
            ++number;
            co_await waitSeconds(1);
        }
    }
    Routine pause() { co_await waitSeconds(1); }
    Routine nested() {
        co_await pause();
        number = 7;
    }
};
REGISTER_COMPONENT(Probe);

// An action without a fault gives a text that no case expects, so the match fails. Exceptions
// other than Fault pass through.
std::string faultOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Fault& fault) {
        return fault.what();
    }
    return "no fault";
}

TEST(Scene, HooksComeOnceAndInOrder) {
    Node& root = Template::parse(R"(<Node name="A" active="false" component="Probe">
        <Node name="B" component="Probe"/></Node>)")
                     .instantiate();
    // Takes off the "(Clone)" that an instance's name ends in, as the hooks record the name.
    root.setName("A");
    EXPECT_THAT(calls, testing::IsEmpty());
    root.setActive(true);
    Scene::runFor(0.1);
    // Off and on again brings another disable and enable, but no second wake or start.
    root.child("B").setActive(false);
    root.child("B").setActive(true);
    const Handle<Node> handle = root.child("B");
    root.destroy();
    // A destroyed node lives on until a frame has run; after that, reaching through the handle
    // throws.
    EXPECT_TRUE(handle);
    Scene::runFor(0.1);
    EXPECT_THAT(calls, ElementsAre("A.wake", "A.enable", "B.wake", "B.enable", "A.start", "B.start", "B.disable",
                                   "B.enable", "A.disable", "B.disable", "A.destroy", "B.destroy"));
    EXPECT_THROW(handle->name(), Fault);
}

TEST(Scene, ClonesPointIntoThemselvesAndKeepOutsideReferences) {
    Node& root = Template::parse(R"(<Node name="List">
        <Node name="Row" component="Probe" number="4" target="../Outside" others="Cells/*">
          <Node name="Cells"><Node name="Cell" component="Probe"/><Node name="Cell" component="Probe"/></Node>
        </Node><Node name="Outside"/></Node>)")
                     .instantiate();
    // The cells in others lie inside Row, so the copy must hold its own; target lies outside and
    // stays the same node.
    const Probe& copy = root.child("Row").clone(&root).get<Probe>();
    EXPECT_EQ(copy.node().name(), "Row(Clone)");
    EXPECT_EQ(copy.number, 4);
    EXPECT_EQ(copy.target, &root.child("Outside"));
    ASSERT_EQ(copy.others.size(), 2u);
    EXPECT_EQ(&copy.others[1]->node(), &root.child("Row(Clone)/Cells/#1"));
}

TEST(Scene, AMalformedTemplateNamesFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Node></Nod></Node>", "t.xml:2"},
        {"<Node>\n<Node component='Nope'/></Node>", "t.xml:2: there is no component \"Nope\""},
        {"<Node component='Probe' numbr='1'/>", "t.xml:1: Probe.numbr: there is no such field"},
        {"<Node component='Probe' target='Gone'/>", "no child \"Gone\""},
        {"<Node at='1,x'/>", "t.xml:1: at: \"x\" is not a number"},
    };
    for (const auto& [xml, message] : cases) {
        EXPECT_THAT(faultOf([xml = xml] { Template::parse(xml, "t.xml").instantiate(); }), HasSubstr(message));
    }
    // A fault halfway leaves no part of a tree behind.
    EXPECT_THAT(Scene::roots(), testing::IsEmpty());
}

TEST(Scene, RectanglesFollowTheirAnchors) {
    Node& root = Template::parse(R"(<Node size="100,200">
        <Node name="Corner" anchor="top-left" at="10,-10" size="20,20"/>
        <Node name="Inset" anchor="fill" margin="10,20,30,40"/></Node>)")
                     .instantiate();
    // Corner: the new top left is (-150, 200), and the offset (10, -10) makes (-140, 190). Inset:
    // margins run left, top, right, bottom, so 300 - 10 - 30 = 260 and 400 - 20 - 40 = 340, with
    // the middle shifted by (10 - 30) / 2 and (40 - 20) / 2.
    root.setSize({300, 400});
    EXPECT_EQ(root.child("Corner").position(), Vec3(-140, 190, 0));
    EXPECT_EQ(root.child("Inset").size(), Vec2(260, 340));
    EXPECT_EQ(root.child("Inset").position(), Vec3(-10, 10, 0));
}

TEST(Scene, EulerAnglesRollThenPitchThenYawAndAreKeptAsSet) {
    Node& node = Node::create("Fish");
    node.setEuler({0, 450, 90});
    EXPECT_EQ(node.euler(), Vec3(0, 450, 90));
    // The yaw of 450 is a quarter turn and takes forward to the right. Up is first rolled to the
    // left and then yawed to forward; with the yaw first it would end on the left.
    EXPECT_LT(sqrDistance(node.forward(), worldRight), 1e-6);
    EXPECT_LT(sqrDistance(node.up(), worldForward), 1e-6);
    EXPECT_LT(sqrDistance(eulerFromRotation(rotationFromEuler({20, 200, 310})), {20, 200, 310}), 1e-4);
}

TEST(Scene, TimersCatchUpAndEndWithTheirOwner) {
    Probe& probe = Node::create("A").add<Probe>();
    int ticks = 0;
    // Fires at 0, 0.01 and so on up to 0.1: 11 times within one long frame, even on an inactive
    // node.
    probe.every(0, 0.01f, [&] { ++ticks; });
    probe.after("late", 0.05f, [] { ADD_FAILURE(); });
    probe.cancel("late");
    EXPECT_EQ(ticks, 0);
    probe.node().setActive(false);
    Scene::runFrame(0.1);
    EXPECT_EQ(ticks, 11);
    probe.node().destroy();
    Scene::runFrame(0);
    Scene::runFor(1);
    EXPECT_EQ(ticks, 11);
}

TEST(Scene, ATimerStartedByAnUpdateFirstFiresInTheNextFrame) {
    Probe& probe = Node::create("A").add<Probe>();
    int fired = 0;
    bool started = false;
    probe.onUpdate = [&] {
        // The exchange lets only the first update start a timer, so a second firing could not hide
        // a late first one.
        if (!std::exchange(started, true)) probe.after(0, [&] { ++fired; });
    };
    Scene::runFrame(1.0 / 60);
    EXPECT_EQ(fired, 0);
    Scene::runFrame(1.0 / 60);
    EXPECT_EQ(fired, 1);
}

TEST(Scene, RoutinesStartAtOnceNestAndStopWithTheirNode) {
    Probe& probe = Node::create("A").add<Probe>();
    // Runs up to its first wait before run returns, so no frame is needed for the 1.
    probe.run(probe.count());
    EXPECT_EQ(probe.number, 1);
    Scene::runFor(2);
    EXPECT_EQ(probe.number, 3);
    // Switching off ends the routine for good; switching on does not take it up again.
    probe.node().setActive(false);
    probe.node().setActive(true);
    Scene::runFor(2);
    EXPECT_EQ(probe.number, 3);
    probe.run(probe.nested());
    Scene::runFor(1);
    EXPECT_EQ(probe.number, 7);
}

TEST(Scene, EventsWalkASnapshotAndSkipDeadOwners) {
    Event<int> event;
    std::vector<int> heard;
    auto owner = std::make_unique<Object>();
    // The subscriber added during the raise hears nothing of this 5, and the one whose owner dies
    // during it is passed over although it was there at the start.
    event.subscribeForever([&](int value) {
        owner.reset();
        event.subscribeForever([&](int) { heard.push_back(0); });
        heard.push_back(value);
    });
    event.subscribe(owner.get(), [](int) { ADD_FAILURE(); });
    event.raise(5);
    EXPECT_THAT(heard, ElementsAre(5));
}

TEST(Scene, AFaultStopsOnlyItsOwnCallbackUnlessFatal) {
    int updates = 0;
    Probe& broken = Node::create("A").add<Probe>();
    broken.onUpdate = [&] { broken.child("Missing"); };
    Node::create("B").add<Probe>().onUpdate = [&] { ++updates; };
    // While faults are fatal, this one leaves runFrame before B is updated, so the single update
    // counted comes from the second frame.
    EXPECT_THROW(Scene::runFrame(0.01), Fault);
    Fault::setFatal(false);
    Scene::runFrame(0.01);
    EXPECT_EQ(updates, 1);
}

TEST(Scene, SteppedMotionIsDrawnEvenly) {
    Node& node = Node::create("Swimmer");
    node.setInterpolated(true);
    // One unit a step at 50 steps a second: drawn where it stands, the node would move by 1 in
    // some of the 60 frames and by 0 in others, instead of 0.833 in each.
    Scene::phase(Scene::Phase::Physics).subscribeForever([&] { node.setPosition(node.position() + worldRight); });
    Scene::runFor(0.1);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = node.drawnPosition().x;
        Scene::runFrame(1.0 / 60);
        EXPECT_NEAR(node.drawnPosition().x - before, 50.f / 60, 1e-3);
    }
}

TEST(Scene, ALoadKeepsPersistentRootsAndQuitHooksComeBeforeTeardown) {
    const TempFolder folder;
    std::filesystem::create_directory(folder / "Templates");
    std::ofstream(folder / "Templates/Map.xml") << "<Scene><Node name='Sea'/></Scene>";
    Resources::setRoot(folder.path());
    Node::create("Old");
    Node::create("Kept").add<Probe>().node().setPersistent();
    Scene::load("Map");
    // Old roots are gone only once a frame has run, so one of no length comes before the look.
    Scene::runFrame(0);
    EXPECT_FALSE(Scene::find("Old"));
    EXPECT_TRUE(Scene::find("Sea"));
    calls.clear();
    Scene::quit();
    EXPECT_THAT(calls, ElementsAre("Kept.quit", "Kept.disable", "Kept.destroy"));
}

}  // namespace
