/*
 * Drives the sample fish's Animator through triggers, speeds, fades and switching off, with no
 * camera in the scene. A trigger leads from the looping Swim into the one-shot Bite, which reports
 * its end and its clip events and falls back to Swim. The fixture gathers those reports in two
 * lists, and the tail's skinning matrix shows whether the pose really moved.
 */
#include "engine/motion/Animator.h"

#include <gmock/gmock.h>

#include "engine/render/Model.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace {

using testing::ElementsAre;

/// The end of the tail fin, in the model's space.
constexpr Vec3 tailTip{0, 0, -1.6f};
using testing::Pair;

/// The sample fish with no camera to draw it through: the animator must run all the same.
class AnimatorTest : public testing::Test {
protected:
    // `fish` must stay declared before `animator`, since members are initialised in that order and
    // the second is fetched from the first.
    AnimatorTest()
        : fish(Template::require("Sample/Fish").instantiate().child("Body")), animator(fish.get<Animator>()) {
        animator.onEnd.subscribe(&fish, [this](const std::string& state) { ends.push_back(state); });
        animator.onClipEvent.subscribe(
            &fish, [this](const std::string& name, int value) { events.emplace_back(name, value); });
    }

    // Waits are given as shares of the clip's real length, so they hold if the model's bite is
    // made longer or shorter.
    float biteSeconds() const { return fish.get<Model>().asset()->clip("Bite")->seconds; }

    /// How far the tip of the tail stands from where it rests.
    float tailSwing() const {
        // A skinning matrix carries a point from its resting place to its posed one, so the
        // distance is 0 at rest. The last joint is the one taken to move the tail; with no
        // matrices yet there is no swing.
        const std::vector<Mat4>& skin = fish.get<Model>().skinning();
        return skin.empty() ? 0 : glm::distance(Vec3(skin.back() * Vec4(tailTip, 1)), tailTip);
    }

    Node& fish;
    Animator& animator;
    std::vector<std::string> ends;
    std::vector<std::pair<std::string, int>> events;
};

TEST_F(AnimatorTest, ALatchedTriggerPlaysOnceAndEndsWithItsEvents) {
    EXPECT_EQ(animator.state(), "Swim");
    // A trigger is a latch and not a counter: three calls before the next frame give one bite, and
    // starting it clears the latch.
    for (int i = 0; i < 3; ++i) animator.setTrigger("Bite");
    Scene::runFor(0.05);
    EXPECT_EQ(animator.state(), "Bite");
    EXPECT_FALSE(animator.isTriggerSet("Bite"));
    Scene::runFor(biteSeconds() * 3);
    EXPECT_THAT(ends, ElementsAre("Bite"));
    EXPECT_THAT(events, ElementsAre(Pair("finishAction", 1)));
    EXPECT_EQ(animator.state(), "Swim");
}

TEST_F(AnimatorTest, ATriggerDuringAOneShotWaitsForItsEnd) {
    animator.setTrigger("Bite");
    Scene::runFor(biteSeconds() / 2);
    const float halfway = animator.stateTime();
    animator.setTrigger("Bite");
    Scene::runFor(0.05);
    EXPECT_GT(animator.stateTime(), halfway) << "the first bite goes on";
    // Now just past one bite length: the first has ended, and the latch set halfway has started
    // the second.
    Scene::runFor(biteSeconds() / 2);
    EXPECT_THAT(ends, ElementsAre("Bite"));
    EXPECT_EQ(animator.state(), "Bite");
    Scene::runFor(biteSeconds() * 2);
    EXPECT_THAT(ends, ElementsAre("Bite", "Bite"));
}

TEST_F(AnimatorTest, EachStateKeepsItsOwnSpeed) {
    animator.setStateSpeed("Bite", 2);
    animator.setTrigger("Bite");
    // At double speed the bite needs 0.5 of its length, so 0.6 is enough; at normal speed it would
    // still be running.
    Scene::runFor(biteSeconds() * 0.6);
    EXPECT_THAT(ends, ElementsAre("Bite"));
    // Speed 0 stops the animator as a whole, so the time must match exactly and not just nearly.
    animator.setSpeed(0);
    const float frozen = animator.stateTime();
    Scene::runFor(0.5);
    EXPECT_EQ(animator.stateTime(), frozen);
}

TEST_F(AnimatorTest, TheFishFlexesUnseenAndRestsWhileOff) {
    float most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Scene::runFor(1 / 60.);
        // The largest swing is kept because the tail passes through rest, and a single frame could
        // catch it there.
        most = std::max(most, tailSwing());
    }
    EXPECT_GT(most, 0.1f);

    const float time = animator.stateTime();
    fish.setActive(false);
    Scene::runFor(0.5);
    EXPECT_EQ(animator.stateTime(), time);
    fish.setActive(true);
    Scene::runFor(0.1);
    EXPECT_NE(animator.stateTime(), time);
}

TEST_F(AnimatorTest, ACrossFadeStartsFromThePoseItLeaves) {
    const auto tailAfterChange = [this](float fade) {
        animator.play("Swim", 0);
        Scene::runFor(0.2);
        // Copied and not referenced, because play() below changes the skinning at once, without a
        // frame in between.
        const Mat4 before = fish.get<Model>().skinning().back();
        animator.play("Bite", fade);
        return glm::distance(Vec3(before * Vec4(tailTip, 1)),
                             Vec3(fish.get<Model>().skinning().back() * Vec4(tailTip, 1)));
    };
    EXPECT_GT(tailAfterChange(0), 0.05f) << "a cut jumps to the rest of the tail";
    // At the first moment of a fade the old pose has full weight, so the tail must not have moved.
    EXPECT_LT(tailAfterChange(0.3f), 1e-4f);
}

TEST_F(AnimatorTest, AStateTheModelLacksIsAFault) {
    EXPECT_THROW(animator.play("Dance"), Fault);
    EXPECT_THROW(animator.setTrigger("Dance"), Fault);
    // Binding gives the unknown name a state to lead to, so the same setTrigger call that threw
    // above is accepted.
    animator.bindTrigger("Dance", "Bite");
    animator.setTrigger("Dance");
    Scene::runFor(0.05);
    EXPECT_EQ(animator.state(), "Bite");
}

}  // namespace
