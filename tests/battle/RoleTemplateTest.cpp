/*
 * Checks what a loaded role looks like before it enters a match: which parts are already wired up,
 * which of them start switched off, and which model it carries. Looks come from
 * RoleManage::GetLoadRole, from EnemyBase::InitRole or from the horn boss template, and the tests
 * read the RoleBase that results. GameConfig::isBossMode is global and changes what GetLoadRole
 * returns for the same arguments, so the boss test sets it before its first load and clears it
 * before the second.
 */
#include <gmock/gmock.h>

#include "battle/BattleProfile.h"
#include "battle/roles/RoleBase.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Animator.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "framework/resources/Res.h"

namespace {

using namespace testing;

class RoleTemplateTest : public BattleProfile {};

TEST_F(RoleTemplateTest, ABotsLookIsAModelViewWithItsEffectsSeatsAndMouth) {
    RoleBase* view = RoleManage::Instance()->GetLoadRole("7", 2, false, false);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->curRoleId, 7);
    EXPECT_TRUE(view->animators);
    EXPECT_TRUE(view->_mouthPositions);
    // An effect has to exist and yet be inactive after loading, so nothing shows until it is
    // played. The streamed name tells which of the six failed.
    for (const Handle<Node>* effect : {&view->eatEffect, &view->deathEffect, &view->speedUpEffect,
                                       &view->InvincibleEffect, &view->magnetEffect, &view->upgradeEffect}) {
        ASSERT_TRUE(*effect);
        EXPECT_FALSE((*effect)->activeSelf()) << (*effect)->name();
    }
    // Asserted rather than expected, because the next check indexes seat 8 and would read past the
    // end of a shorter list.
    ASSERT_THAT(view->skeletons, SizeIs(Ge(10)));
    EXPECT_EQ(view->skeletons[8]->name(), "HeadSeat") << "seats count in the model's joint order";
    EXPECT_THAT(view->fishEffOne, SizeIs(1));

    view->EquipTrailing(0, true);
    EXPECT_TRUE(view->myDefaultTrailing->activeSelf());
    // GetLoadRole gives null for an unknown look instead of a substitute, so a caller has to test
    // the pointer.
    EXPECT_FALSE(RoleManage::Instance()->GetLoadRole("7", 99, false, false)) << "no such look";
}

TEST_F(RoleTemplateTest, TheKnifeLightFlashesOnlyWhenAskedTo) {
    RoleBase* view = RoleManage::Instance()->GetLoadRole("7", 2, false, false);
    ASSERT_TRUE(view && view->harpoonKnifeLight);
    ParticleSystem* light = view->harpoonKnifeLight->findBelow<ParticleSystem>();
    ASSERT_TRUE(light);
    view->playHarpoonsKnife(false);
    // The light's node is on after either call. The argument decides whether the particles below
    // it emit, which is why both are checked.
    EXPECT_TRUE(view->harpoonKnifeLight->activeSelf());
    EXPECT_FALSE(light->isEmitting());
    view->playHarpoonsKnife(true);
    EXPECT_TRUE(light->isEmitting());
}

TEST_F(RoleTemplateTest, ARivalInASkinItsFishDoesNotComeInWearsThatFishsOwnLook) {
    EnemyBase& bot = makeBot(1, Vec3(0));
    bot.InitRole(1, 7, 3, 1, nullptr);  // fish 7 comes in two skins
    ASSERT_TRUE(bot.currentRole);
    EXPECT_EQ(bot.currentRole->roleModel->get<Model>().model(), "Fish/7_1");
    // Skin 3 is kept here because fish 6 has it, whereas fish 7 fell back to 7_1: the outcome
    // depends on the fish, not on the number alone.
    bot.InitRole(1, 6, 3, 1, nullptr);
    EXPECT_EQ(bot.currentRole->roleModel->get<Model>().model(), "Fish/6_3");
}

TEST_F(RoleTemplateTest, BothBossesAreRolesOnTheirOwnModelsAndTheHarpoonBossCarriesItsHarpoon) {
    GameConfig::isBossMode = true;
    RoleBase* carnival = RoleManage::Instance()->GetLoadRole("7", 1, true, false);
    ASSERT_TRUE(carnival) << "the carnival boss, which the player becomes";
    const Template* hornTemplate = Res::getHornBossPrefab();
    ASSERT_TRUE(hornTemplate);
    RoleBase* horn = hornTemplate->instantiate().tryGet<RoleBase>();
    ASSERT_TRUE(horn);
    for (RoleBase* boss : {carnival, horn}) {
        // A boss has an id from 1000 up, even the carnival one that was asked for as "7".
        EXPECT_GE(boss->curRoleId, 1000);
        EXPECT_TRUE(boss->animators);
        EXPECT_TRUE(boss->_mouthPositions);
        EXPECT_TRUE(boss->eatEffect) << "the shared effect set joins a boss too";
        EXPECT_TRUE(Res::getHeadInfoIcon(boss->curUseHeadId)) << "the ranking shows the boss's face";
    }
    EXPECT_NE(carnival->roleModel->get<Model>().model(), horn->roleModel->get<Model>().model());
    GameConfig::isBossMode = false;
    EXPECT_EQ(RoleManage::Instance()->GetLoadRole("7", 1, true, false)->roleModel->get<Model>().model(), "Fish/7_1")
        << "outside the carnival the boss's seat holds an ordinary fish";
    const Node& seat = horn->node().child("Body/HarpoonFirst");
    ASSERT_FALSE(seat.children().empty());
    EXPECT_TRUE(seat.children().front()->tryGet<Model>()) << "the harpoon is the seat's first child";
    ASSERT_TRUE(horn->harpoonFireEffect);
    EXPECT_FALSE(horn->harpoonFireEffect->activeSelf());
}

}  // namespace
