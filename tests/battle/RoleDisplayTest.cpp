/*
 * Follows one display node, shared by several windows through a singleton, from its first lookup
 * to its last close.
 */
#include "battle/roles/RoleDisplayManage.h"

#include <gmock/gmock.h>

#include "engine/scene/Node.h"

namespace {

TEST(RoleDisplayTest, TheDisplayIsFoundOffAndGoesOffOnlyWhenTheLastOpeningCloses) {
    RoleDisplayManage& display = RoleDisplayManage::Instance();
    EXPECT_TRUE(display.loadedRoles.empty());
    EXPECT_EQ(display.roleDisplayGo(), nullptr) << "no display in this scene yet";

    Node& stage = Node::create("RoleDisplay");
    ASSERT_EQ(display.roleDisplayGo(), &stage);
    EXPECT_FALSE(stage.activeSelf()) << "switched off when first found";

    stage.setActive(true);
    // The counter holds the openings beyond the first: two closes take it from 2 to 0 with the
    // stage still on, and the third switches the stage off.
    display.curOpenNum = 2;  // Three windows opened it.
    display.closeCamera();
    display.closeCamera();
    EXPECT_TRUE(stage.activeSelf());
    EXPECT_EQ(display.curOpenNum, 0);
    display.closeCamera();
    EXPECT_FALSE(stage.activeSelf());
    stage.setActive(true);
    EXPECT_EQ(display.roleDisplayGo(), &stage) << "kept, and not switched off again on later reads";
    EXPECT_TRUE(stage.activeSelf());
}

}  // namespace
