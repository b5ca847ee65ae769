/*
 * Starts tweens on bare nodes, moves the time on and compares the values with those worked out by
 * hand. Completions and calls are counted or recorded, since their number and order matter as much
 * as the values.
 */
#include "engine/motion/Tween.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"

namespace {

TEST(Tween, RunsOnHiddenNodesAndCompletesOnceAtItsExactEnd) {
    Node& node = Node::create("A");
    node.setActive(false);
    int completions = 0;
    Tween::localMove(node, Axis::Y, 10, 1).ease(Ease::Linear).onComplete([&] { ++completions; });
    // With from, the 4 is the start, set at once, and the present 0 is the end.
    Tween::localMove(node, Axis::X, 4, 1).from();
    EXPECT_EQ(node.localPosition().x, 4);
    Scene::runFor(0.5);
    EXPECT_NEAR(node.localPosition().y, 5, 1e-3);
    Scene::runFor(1);
    EXPECT_EQ(node.localPosition(), Vec3(0, 10, 0));
    EXPECT_EQ(completions, 1);
}

TEST(Tween, AKillOrADeadOwnerSkipsTheCompletion) {
    Node& killed = Node::create("A");
    Node& destroyed = Node::create("B");
    for (Node* node : {&killed, &destroyed}) Tween::scale(*node, 2, 1).onComplete([] { ADD_FAILURE(); });
    Scene::runFor(0.5);
    Tween::killAll(killed);
    destroyed.destroy();
    Scene::runFor(1);
    // The ease used when none is set has done three quarters of the way at half time, and a kill
    // leaves the value there.
    EXPECT_NEAR(killed.localScale().x, 1.75f, 1e-3);
}

TEST(Tween, LoopsGoBackAndForthAndRealTimeIgnoresTheScale) {
    Clock::setTimeScale(0);
    Node& node = Node::create("A");
    Tween::scale(node, 3, 1).ease(Ease::Linear).loops(Tween::forever, LoopStyle::BackAndForth).realTime();
    Tween::move(node, worldUp, 1);
    Scene::runFor(3.25);
    // The fourth run goes back from 3 to 1, and a quarter of it is done: 3 - 0.25 * 2 = 2.5.
    EXPECT_NEAR(node.localScale().x, 2.5f, 1e-3);
    EXPECT_EQ(node.position(), Vec3(0));
}

TEST(Tween, ASequenceKeepsItsOrderThroughALongFrameAndEveryLoop) {
    Node& node = Node::create("A");
    std::vector<float> seen;
    const auto look = [&] { seen.push_back(node.localScale().x + node.position().x); };
    Sequence(&node)
        .append(Tween::scale(node, 2, 0.1f))
        .join(Tween::move(node, Axis::X, 10, 0.05f))
        .call(look)
        .wait(0.05f)
        .append(Tween::scale(node, 5, 0.1f))
        .call(look)
        .loops(2);
    // A loop takes 0.25 s, so this frame passes both calls and the loop's end. Each call must see
    // the values of its own moment: 2 + 10 and then 5 + 10.
    Scene::runFrame(0.3);
    Scene::runFrame(0.3);
    EXPECT_THAT(seen, testing::ElementsAre(12, 15, 12, 15));
}

}  // namespace
