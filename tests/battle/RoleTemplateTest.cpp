#include <gmock/gmock.h>

#include "battle/BattleProfile.h"
#include "battle/roles/RoleBase.h"
#include "engine/motion/Animator.h"

namespace {

using namespace testing;

class RoleTemplateTest : public BattleProfile {};

TEST_F(RoleTemplateTest, ABotsLookIsAModelViewWithItsEffectsSeatsAndMouth) {
    RoleBase* view = RoleManage::Instance()->GetLoadRole("7", 2, false, false);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->curRoleId, 7);
    EXPECT_TRUE(view->animators);
    EXPECT_TRUE(view->_mouthPositions);
    for (const Handle<Node>* effect : {&view->eatEffect, &view->deathEffect, &view->speedUpEffect,
                                       &view->InvincibleEffect, &view->magnetEffect, &view->upgradeEffect}) {
        ASSERT_TRUE(*effect);
        EXPECT_FALSE((*effect)->activeSelf()) << (*effect)->name();
    }
    ASSERT_THAT(view->skeletons, SizeIs(Ge(10)));
    EXPECT_EQ(view->skeletons[8]->name(), "HeadSeat") << "seats count in the model's joint order";
    EXPECT_THAT(view->fishEffOne, SizeIs(1));

    view->EquipTrailing(0, true);
    EXPECT_TRUE(view->myDefaultTrailing->activeSelf());
    EXPECT_FALSE(RoleManage::Instance()->GetLoadRole("7", 99, false, false)) << "no such look";
}

}  // namespace
