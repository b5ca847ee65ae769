#include <gmock/gmock.h>

#include <array>

#include "battle/BattleProfile.h"
#include "engine/scene/Scene.h"
#include "framework/data/rows/DCountryName.h"
#include "framework/widgets/ShowHeadFrame.h"

namespace {

/// The hidden avatar widgets a match makes: the player's own in its frame, and one for each rival in an owned frame,
/// a real person's face for the first few and the rival's fish for the rest.
class MatchAvatarsTest : public BattleProfile {
protected:
    MatchAvatarsTest() : manager(*RoleManage::Instance()), player(makePlayer()) {
        manager.MyControlPlayer = &player;
        for (int id = 1; id <= 9; ++id) {
            manager.AllAiRoles.push_back(&makeBot(id, Vec3(10.f * id, 0, 0)));
            names[id - 1].id = id;
            GameConfig::dCountryNames.push_back(&names[id - 1]);
        }
    }
    ~MatchAvatarsTest() override { GameConfig::dCountryNames.clear(); }

    std::array<DCountryName, 9> names;

    RoleManage& manager;
    PlayerBase& player;
};

TEST_F(MatchAvatarsTest, ThePlayerAndEveryRivalGetAHiddenAvatarInAnOwnedFrame) {
    UserData& user = UserData::Manage();
    user.SetUdHeadFrame(6, true, 0, true);
    user.setCurHeadFrameIcon(6);
    user.setCurHeadInfoIcon(2);
    GameConfig::UnlockedHeadFrames.clear();
    GameConfig::easyAiBar = 2;  // Easy rivals, drawn without the segment's list.
    manager.init();
    GameConfig::easyAiBar = 0;
    ASSERT_TRUE(GameConfig::curThisGamePlayer);
    EXPECT_FALSE(GameConfig::curThisGamePlayer->activeSelf());
    EXPECT_EQ(GameConfig::curThisGamePlayer->name(), "HeadFrame_6(Clone)");
    EXPECT_EQ(GameConfig::curThisGamePlayer->get<ShowHeadFrame>().iconId(), 2);

    ASSERT_EQ(GameConfig::curThisGameAis.size(), manager.AllAiRoles.size());
    int faces = 0;
    for (std::size_t i = 0; i < GameConfig::curThisGameAis.size(); ++i) {
        const Node& widget = *GameConfig::curThisGameAis[i];
        EXPECT_FALSE(widget.activeSelf());
        EXPECT_THAT(widget.name(), testing::AnyOf("HeadFrame_1(Clone)", "HeadFrame_6(Clone)"));
        const int avatar = widget.get<ShowHeadFrame>().iconId();
        if (avatar >= 1001) {
            EXPECT_LE(avatar, 1200);
            EXPECT_EQ(faces, static_cast<int>(i)) << "the faces come first";
            ++faces;
        } else {
            EXPECT_EQ(avatar, manager.AllAiRoles[i]->currentRoleId);
        }
    }
    EXPECT_GE(faces, 4);
    EXPECT_LE(faces, 8);
}

// The kill feed moves the avatars into small holders; their frame and face must fit the holder, not their pictures.
TEST_F(MatchAvatarsTest, AnAvatarMovedIntoAHolderIsDrawnAtTheHoldersSize) {
    UserData::Manage().setCurHeadFrameIcon(1);
    GameConfig::UnlockedHeadFrames.clear();
    GameConfig::easyAiBar = 2;
    manager.init();
    GameConfig::easyAiBar = 0;
    ASSERT_TRUE(GameConfig::curThisGamePlayer);
    ASSERT_FALSE(GameConfig::curThisGameAis.empty());
    constexpr float side = 90.f;
    Node& holder = Node::create("Holder");
    holder.setSize(Vec2(side));
    for (Node* avatar : {GameConfig::curThisGamePlayer.get(), GameConfig::curThisGameAis.front().get()}) {
        avatar->setParent(&holder);
        for (const char* part : {"DefaultFrame/Frame", "RealFrame/Frame"}) {
            EXPECT_EQ(avatar->child(part).size(), Vec2(side)) << avatar->name() << " " << part;
        }
        const Vec2 face = avatar->child("DefaultFrame/Icon").size();
        EXPECT_NEAR(face.x, side * 0.8f, 0.01f) << avatar->name();
        EXPECT_NEAR(face.y, side * 0.8f, 0.01f) << avatar->name();
    }
}

}  // namespace
