/*
 * Plays effects by kind name through the UIEffectsManage singleton and watches the children of a
 * canvas node called UIEffects to see which are active, where they sit and when they stop showing.
 * The fixture builds that screen for each test and quits the scene afterwards. Effects retire as
 * scene time passes, so the tests step it with Scene::runFor.
 */
#include "ui/lobby/UIEffectsManage.h"

#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/core/Fault.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Scene.h"
#include "ui/lobby/UIEffectsItem.h"

namespace {

using namespace testing;

class UIEffectsManageTest : public Test {
protected:
    UIEffectsManageTest() {
        GameWindow::requireContext();
        Node& screen = Node::create("Screen");
        screen.add<Canvas>();
        holder = &Node::create("UIEffects", &screen);
        // The holder stands off the origin, so points applied as world positions would fail the
        // localPosition checks.
        holder->setLocalPosition(Vec3(50, 50, 0));
    }
    ~UIEffectsManageTest() override { Scene::quit(); }

    // Keeps the holder's child order, which lets a test match the first shown effect to the first
    // point.
    std::vector<Node*> playing() const {
        std::vector<Node*> shown;
        for (Node* effect : holder->children())
            if (effect->active()) shown.push_back(effect);
        return shown;
    }

    Node* holder = nullptr;
};

TEST_F(UIEffectsManageTest, EffectsPlayAtLocalPointsAndAreParkedAfterTheirTime) {
    UIEffectsManage& effects = *UIEffectsManage::Instance();
    effects.playEffects("Compose", {Vec3(-120, 40, 0), Vec3(130, -60, 0)}, 0.5f);
    const std::vector<Node*> shown = playing();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->localPosition(), Vec3(-120, 40, 0));
    EXPECT_EQ(shown[1]->localPosition(), Vec3(130, -60, 0));
    for (Node* effect : shown) EXPECT_TRUE(effect->get<UIEffectsItem>().thisEff()->isEmitting());

    // The play asked for 0.5 s: at 0.45 s both still show, and at 0.55 s both are gone.
    Scene::runFor(0.45);
    EXPECT_EQ(playing().size(), 2u);
    Scene::runFor(0.1);
    EXPECT_THAT(playing(), IsEmpty());

    // Parked, not destroyed: the next play takes one of them again.
    effects.playEffects("Compose", Vec3(0), 0.5f);
    ASSERT_EQ(playing().size(), 1u);
    EXPECT_THAT(shown, Contains(playing()[0]));
}

TEST_F(UIEffectsManageTest, NoPointsPlayNothingAndAnUnknownKindIsAFault) {
    UIEffectsManage::Instance()->playEffects("Compose", std::vector<Vec3>{}, 0.5f);
    EXPECT_THAT(playing(), IsEmpty());
    EXPECT_THROW(UIEffectsManage::Instance()->playEffects("NoSuchEffect", Vec3(0), 0.5f), Fault);
}

}  // namespace
