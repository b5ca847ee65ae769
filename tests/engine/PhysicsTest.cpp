/*
 * Runs trigger contacts and flocking through scene frames. ball() places sphere triggers, step()
 * advances one short frame, and Mouth logs its callbacks in the order they arrive, so a test can
 * compare the whole log. The flock test samples positions once a second instead.
 */
#include <gmock/gmock.h>

#include "engine/physics/FlockBox.h"
#include "engine/physics/Trigger.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

using testing::ElementsAre;

namespace {

struct Mouth : Component, ContactListener {
    std::vector<std::string> heard;
    bool swallows = false;

    void onTriggerEnter(Trigger& other) override {
        heard.push_back("enter " + other.node().name());
        if (swallows) other.node().setActive(false);
    }
    void onTriggerStay(Trigger& other) override { heard.push_back("stay " + other.node().name()); }
};

Node& ball(const char* name, Vec3 position) {
    Node& node = Node::create(name);
    node.setPosition(position);
    node.add<SphereTrigger>();
    return node;
}

void step() {
    Scene::runFrame(0.02);
}

// Both radii are 0.5, so shapes touch when their segments come within 1 of each other. The last
// case has no length and is 0.8 off on two axes, yet sqrt(0.64 + 0.64) = 1.13 away, so it misses.
TEST(Contacts, CapsulesTouchByTheirNearestPoints) {
    const Trigger::Shape alongX{{-2, 0, 0}, {2, 0, 0}, 0.5f};
    const std::pair<Trigger::Shape, bool> cases[] = {
        {{{1, 0.9f, -3}, {1, 0.9f, 3}, 0.5f}, true}, {{{1, 1.1f, -3}, {1, 1.1f, 3}, 0.5f}, false},
        {{{1, 0, 0.9f}, {5, 0, 0.9f}, 0.5f}, true},  {{{3.1f, 0, 0}, {5, 0, 0}, 0.5f}, false},
        {{{9, 0, 3}, {1.5f, 0, 0.9f}, 0.5f}, true},  {{{2.8f, 0, 0.8f}, {2.8f, 0, 0.8f}, 0.5f}, false},
    };
    for (const auto& [shape, touches] : cases) {
        EXPECT_EQ(alongX.touches(shape), touches) << shape.a.x;
        EXPECT_EQ(shape.touches(alongX), touches) << shape.a.x;
    }
}

TEST(Contacts, ShapesFollowScaleAndSwitchingOffForgetsATouch) {
    Node& fish = Node::create("Fish");
    fish.add<CapsuleTrigger>().setHeight(4);
    fish.setEuler({0, 90, 0});
    Mouth& mouth = fish.add<Mouth>();
    Node& food = ball("Food", {4, 0, 0});
    step();
    EXPECT_THAT(mouth.heard, testing::IsEmpty());
    // The yaw of 90 lays the capsule along x, but only the doubled scale brings it to the food at
    // 4. The step where a touch begins logs both enter and stay.
    fish.setLocalScale(2);
    step();
    step();
    food.setActive(false);
    food.setActive(true);
    step();
    EXPECT_THAT(mouth.heard, ElementsAre("enter Food", "stay Food", "stay Food", "enter Food", "stay Food"));
}

// First switches the food off inside its enter callback, so neither its own stay nor Second's
// enter may follow in that step.
TEST(Contacts, WhatOneMouthSwallowedIsNotReportedToTheNext) {
    Mouth& first = ball("First", {-0.8f, 0, 0}).add<Mouth>();
    Mouth& second = ball("Second", {0.8f, 0, 0}).add<Mouth>();
    first.swallows = true;
    ball("Food", {0, 0, 0});
    step();
    EXPECT_THAT(first.heard, ElementsAre("enter Food"));
    EXPECT_THAT(second.heard, testing::IsEmpty());
}

TEST(Flock, SwimsTogetherInsideItsBoxAndLeavesTheDeadBehind) {
    FlockBox& box = Node::create("Box").add<FlockBox>();
    const Template& fish = Template::parse("<Node component='FlockAgent'/>");
    FlockAgent& dead = box.spawn(fish);
    std::vector<Node*> flock;
    while (flock.size() < 12) flock.push_back(&box.spawn(fish).node());
    // Spawned by the same box but kept out of the flock list; from here on it must not move at
    // all.
    dead.onDeath();
    const Vec3 grave = dead.node().position();
    for (int second = 0; second < 30; ++second) {
        Scene::runFor(1);
        for (const Node* member : flock) {
            ASSERT_LT(std::max(std::abs(member->position().x), std::abs(member->position().z)), 12);
            ASSERT_LT(glm::distance(member->position(), flock[0]->position()), 10);
            ASSERT_TRUE(member == flock[0] || glm::distance(member->position(), flock[0]->position()) > 0.1f);
        }
    }
    EXPECT_EQ(dead.node().position(), grave);
}

}  // namespace
