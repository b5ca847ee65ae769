/*
 * Builds a fish's model view from bare nodes and checks its bite and eat gates, bleeding flash,
 * level effects and trails. A started bite or meal stays open until the relay passes on the finish
 * of its clip, so the tests play the animation's part by calling finishAction. The bite interval
 * and the flash depend on time and are driven by the scene clock.
 */
#include <gmock/gmock.h>

#include "battle/BattleProfile.h"
#include "battle/roles/ActionEvent.h"
#include "battle/roles/RoleBase.h"
#include "engine/render/Model.h"
#include "engine/scene/Scene.h"

namespace {

using namespace testing;

/// A model view with a flashing body, three level groups of one effect each, and a relay of clip events.
class FishModelViewTest : public BattleProfile {
protected:
    FishModelViewTest() {
        Node& root = Node::create("Fish");
        root.setActive(false);  // Set up as a template would be, before it wakes.
        relay = &root.add<ActionEvent>();
        Model& body = Node::create("Body", &root).add<Model>();
        for (std::vector<Handle<Node>>* group : {&groups[0], &groups[1], &groups[2]}) {
            group->push_back(Node::create("Aura", &root));
        }
        dropMeat = Node::create("DropMeat", &root);
        view = &root.add<RoleBase>();
        view->curRoleId = 3;
        view->actionEvents = relay;
        view->shaderFlash = body;
        view->dropMeatEffect = dropMeat;
        view->fishEffOne = groups[0];
        view->fishEffTwo = groups[1];
        view->fishEffThree = groups[2];
        // The node wakes only after its fields are linked, so whatever the view and relay do on
        // waking finds them set. The effect groups are then put out, so tests start with none lit.
        root.setActive(true);
        view->hideProperEffect();
        GameConfig::currentFPS = 60;
    }

    // Looks at the first node of each group, which is enough here because the fixture gives each
    // group just one.
    std::vector<bool> lit() const {
        std::vector<bool> shown;
        for (const auto& group : groups) shown.push_back(group.front()->activeSelf());
        return shown;
    }

    ActionEvent* relay = nullptr;
    RoleBase* view = nullptr;
    Handle<Node> dropMeat;
    std::vector<Handle<Node>> groups[3];
};

TEST_F(FishModelViewTest, ABiteWaitsForItsIntervalAndEndsOnlyWithTheFinishOfAnAttack) {
    ASSERT_TRUE(view->tryDoPlayBattle(0.5f));
    EXPECT_FALSE(view->tryDoPlayBattle(0.5f)) << "one runs";
    // None of these ids ends a bite; 12 does, and 11 further down ends a meal. If any finish were
    // accepted, another clip could release the bite early.
    for (int aid : {0, 1, 2, 10, 14}) {
        relay->finishAction(aid);
        EXPECT_TRUE(view->isAtking) << aid;
    }
    relay->finishAction(12);
    EXPECT_FALSE(view->isAtking);

    // A new bite needs the last one finished and more than the interval behind it. At exactly 0.5
    // s it is refused, at 0.52 s it starts.
    Scene::runFor(0.5);
    EXPECT_FALSE(view->tryDoPlayBattle(0.5f)) << "0.5 s is not more than the interval";
    Scene::runFor(0.02);
    EXPECT_TRUE(view->tryDoPlayBattle(0.5f));

    ASSERT_TRUE(view->tryDoPlayEatAction());
    EXPECT_FALSE(view->tryDoPlayEatAction());
    relay->finishAction(11);
    EXPECT_TRUE(view->tryDoPlayEatAction());
}

TEST_F(FishModelViewTest, HitsWithinASecondGiveOneFlashSequence) {
    view->OnPlayBleeding();
    EXPECT_TRUE(view->isBleeding);
    EXPECT_TRUE(dropMeat->activeSelf());
    EXPECT_EQ(view->shaderFlash->tint(), Color::red());
    Scene::runFor(0.5);
    view->OnPlayBleeding();
    // The clock now stands at 1.05 s after the first hit and 0.55 s after the second. Had the
    // second hit restarted the sequence, the fish would still be red here.
    Scene::runFor(0.55);
    EXPECT_FALSE(view->isBleeding) << "the second hit added no time";
    EXPECT_EQ(view->shaderFlash->tint(), Color::white());
    EXPECT_FALSE(dropMeat->activeSelf());
    view->OnPlayBleeding();
    EXPECT_TRUE(view->isBleeding);
}

TEST_F(FishModelViewTest, EvolutionsLightTheGroupsInTurnAndLevelsLightTheirOwn) {
    // Four calls for three groups: the last finds all of them lit and must change nothing.
    for (int i = 0; i < 4; ++i) view->showProperEffect();
    EXPECT_THAT(lit(), ElementsAre(true, true, true));

    view->hideProperEffect();
    view->showProperEffectForLvl(4);
    EXPECT_THAT(lit(), ElementsAre(false, false, false));
    // Level 4 lights no group, while level 6 lights the second alone and leaves the first dark,
    // unlike evolutions, which add up.
    view->showProperEffectForLvl(6);
    EXPECT_THAT(lit(), ElementsAre(false, true, false));

    view->hideProperEffect();
    view->isPasseffect = true;
    view->showProperEffectForLvl(3);
    EXPECT_THAT(lit(), ElementsAre(false, false, false)) << "pass effects replace the level effects";
}

TEST_F(FishModelViewTest, TheDefaultTrailShowsAndHidesEveryLoadedOne) {
    Handle<Node> own = Node::create("Trail", &view->node());
    Handle<Node> loaded = Node::create("Loaded", &view->node());
    view->myDefaultTrailing = own;
    // Loaded trails are kept under their id, so equipping 4 shows this one and hides the default.
    // Id 0 means the default and works the other way round.
    view->loadTrailings[4] = loaded;
    view->EquipTrailing(4, true);
    EXPECT_FALSE(own->activeSelf());
    EXPECT_TRUE(loaded->activeSelf());
    view->EquipTrailing(0, true);
    EXPECT_TRUE(own->activeSelf());
    EXPECT_FALSE(loaded->activeSelf());
    view->HideAllTrailing();
    EXPECT_FALSE(own->activeSelf());
}

}  // namespace
