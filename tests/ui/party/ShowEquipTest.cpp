/*
 * Checks the stage that shows the player's fish in the party lobby: what the fish wears, where it
 * stands, and how it leaves when a match is launched. Show puts the fish in its current skin on
 * the stage and swaps the backdrops, and ShowOrHideFish(false) undoes that. Models stay loaded
 * between shows, so several tests keep a reference to one and look at it again after a later Show.
 * The launch runs on OnHarpoonsStart, where step 0 sends the fish off and the stage answers with
 * step 1.
 */
#include "ui/party/ShowEquip.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "battle/roles/RoleBase.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAdorn.h"
#include "framework/data/rows/DFishHarpoon.h"
#include "framework/events/GameEvents.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "support/ShippedGame.h"
#include "support/TempFolder.h"

namespace {

using namespace testing;

/// The shipped fish over a stage with both backdrops, bubbles and a light; headdress 2 is kept off fish 1 in its
/// second skin and pendant 1 off it in its first, and fish 1 stands 1.5 units back.
class ShowEquipTest : public Test {
protected:
    // The adornment and pose rows are cached before the tables are opened, so that they stand in
    // for the shipped ones.
    ShowEquipTest() {
        DataManage& data = DataManage::Instance();
        DAdorn headdress;
        headdress.id = 1;
        headdress.type = 1;
        // The adornment number the player wears is matched against this field, not the row's id.
        // The two rows have them crossed (id 1 for headdress 2, id 2 for pendant 1), so a lookup
        // by id would hit the wrong row.
        headdress.toDataId = 2;
        // A comma-separated list of fish and skin pairs that may not wear it: fish 1 in skin 2,
        // and fish 5 in skin 1.
        headdress.fishlimit = "1_2,5_1";
        DAdorn pendant;
        pendant.id = 2;
        pendant.type = 2;
        pendant.toDataId = 1;
        pendant.fishlimit = "1_1";
        data.cacheTable("DAdorn", std::vector{headdress, pendant});
        DFishHarpoon pose;
        pose.id = 1;
        pose.preId = 1;
        pose.scale = 0.9f;
        pose.Px = 0.2f;
        pose.Py = -0.1f;
        pose.Pz = 1.5f;
        pose.Ry = 90;
        data.cacheTable("DFishHarpoon", std::vector{pose});
        ShippedGame::openTables(profile.path());
        user.Init();
        UserAdorn::Manage().Init();
        user.setCurrentRoleId(1);
        // Starts with the main lobby's backdrop on and the party's off, so Show has to change
        // both.
        lobby.setActive(true);
        party.setActive(false);
        stage.lobbyBackdrop = lobby;
        stage.partyBackdrop = party;
        stage.EffectQiPao = bubbles;
        stage.EffectGuang = light;
        // The light's resting place, to which hiding the stage must return it.
        stage.guangVec = Vec3(-1, 2, 0);
        stage.moveSpeed = 0.5f;
        GameEvents::OnHarpoonsStart.subscribe(&lobby, [this](int step) { steps.push_back(step); });
    }
    ~ShowEquipTest() override { Settings::close(); }

    TempFolder profile;
    UserData& user = UserData::Manage();
    Node& lobby = Node::create("LobbyBackdrop");
    Node& party = Node::create("PartyBackdrop");
    Node& bubbles = Node::create("Bubbles");
    Node& light = Node::create("Light");
    ShowEquip& stage = Node::create("Stage").add<ShowEquip>();
    std::vector<int> steps;
};

TEST_F(ShowEquipTest, AHeaddressStaysOffTheLookItsRowExcludesAndNoTrailShows) {
    UserAdorn::Manage().setCurUseHeaddressAdornId(2);
    stage.Show(1);
    RoleBase& plain = *stage.curActor();
    ASSERT_TRUE(plain.curUseHeaddress);
    EXPECT_TRUE(plain.curUseHeaddress->activeSelf()) << "fish 1 in skin 1 may wear it";
    EXPECT_TRUE(party.activeSelf());
    EXPECT_FALSE(lobby.activeSelf());
    EXPECT_TRUE(bubbles.activeSelf());
    EXPECT_FALSE(plain.myDefaultTrailing && plain.myDefaultTrailing->activeSelf());

    // A change of skin brings in a second model. The first one stays loaded but hidden, which is
    // why two fish are counted at the end.
    user.setUseSkinIdToFish(1, 2, true);
    stage.Show(1);
    RoleBase& neon = *stage.curActor();
    EXPECT_NE(&neon, &plain);
    EXPECT_FALSE(plain.node().activeSelf());
    // Either answer is accepted: the headdress was never put on this model, or it is there and
    // switched off.
    EXPECT_TRUE(!neon.curUseHeaddress || !neon.curUseHeaddress->activeSelf()) << "its row names 1_2";
    EXPECT_TRUE(stage.isFishLimit(nullptr));
    EXPECT_EQ(stage.loadFishs().size(), 2u);
}

TEST_F(ShowEquipTest, APendantIsWornWhereItsRowAllowsAndNoTrailShowsThoughOneIsInUse) {
    UserAdorn& adorn = UserAdorn::Manage();
    adorn.setCurUsePendantAdornId(1);
    adorn.setCurUseTrailingAdornId(1);
    // An empty handle and a part that is switched off both count as not worn.
    const auto wears = [](const Handle<Node>& part) { return part && part->activeSelf(); };
    // Looks at the model's default trail and at any loaded for it, since either could be left
    // showing.
    const auto trails = [&wears](const RoleBase& actor) {
        return wears(actor.myDefaultTrailing) ||
               std::ranges::any_of(actor.loadTrailings, [&wears](const auto& loaded) { return wears(loaded.second); });
    };

    stage.Show(1);
    RoleBase& plain = *stage.curActor();
    // Makes sure there is a trail to hide; without one the check below would prove nothing.
    ASSERT_TRUE(plain.myDefaultTrailing);
    EXPECT_FALSE(wears(plain.curUsePendant)) << "its row names 1_1";
    EXPECT_FALSE(trails(plain));

    user.setUseSkinIdToFish(1, 2, true);
    stage.Show(1);
    RoleBase& neon = *stage.curActor();
    ASSERT_TRUE(neon.curUsePendant);
    EXPECT_TRUE(neon.curUsePendant->activeSelf()) << "fish 1 in skin 2 may wear it";
    EXPECT_FALSE(trails(neon));

    // Number 0 means that no pendant is in use. The skin has not changed, so Show dresses the same
    // model again and neon still refers to the one on stage.
    adorn.setCurUsePendantAdornId(0);
    stage.Show(1);
    EXPECT_FALSE(wears(neon.curUsePendant)) << "taken off";
    // Switched on by hand, so that Show has to put it out actively and not merely leave it off.
    neon.myDefaultTrailing->setActive(true);
    stage.Show(1);
    EXPECT_FALSE(trails(neon)) << "a trail left on is put away on the stage";
}

TEST_F(ShowEquipTest, TheFishStandsByItsPoseAndALargeScreenKeepsItAtDepthZero) {
    stage.Show(1);
    Node& model = stage.curActor()->node();
    EXPECT_EQ(model.localPosition(), Vec3(0.2f, -0.1f, 1.5f));
    EXPECT_FLOAT_EQ(model.localEuler().y, 90);
    const DFishHarpoon& pose = *DataManage::Instance().getData<DFishHarpoon>(1);
    // A large screen drops the row's depth of 1.5 to 0 and keeps x and y; otherwise the position
    // is taken as it stands in the row.
    EXPECT_EQ(ShowEquip::standPosition(pose, true), Vec3(0.2f, -0.1f, 0));
    EXPECT_EQ(ShowEquip::standPosition(pose, false), Vec3(0.2f, -0.1f, 1.5f));
    EXPECT_EQ(model.localScale(), Vec3(0.9f));

    // Fish 2 has no pose row: the middle of the stage, facing off to the right, at its model's own size.
    user.setCurrentRoleId(2);
    stage.Show(2);
    Node& unposed = stage.curActor()->node();
    EXPECT_EQ(unposed.localPosition(), Vec3(0));
    EXPECT_FLOAT_EQ(unposed.localEuler().y, 90);
    EXPECT_EQ(unposed.localScale(), Vec3(1));
}

TEST_F(ShowEquipTest, TheLaunchSwimsTheFishOffThenSaysSoAndHidingPutsTheLobbyBack) {
    stage.Show(1);
    Node& model = stage.curActor()->node();
    // Measured in world space before the launch, and used both for the distance swum and for the
    // return.
    const float startX = model.position().x;
    stage.showEffect();
    EXPECT_EQ(light.localPosition(), Vec3(1, 1, 1));
    // The test raises step 0 itself, in the lobby's place. The 1 that follows in the list comes
    // from the stage when the swim has ended, well within the second that is run.
    GameEvents::OnHarpoonsStart.raise(0);
    Scene::runFor(1);
    EXPECT_NEAR(model.position().x, startX + ShowEquip::launchDistance, 0.01f);
    EXPECT_THAT(steps, ElementsAre(0, 1));

    // The swim moved the model itself, so Show has to put it back on its pose or the fish would
    // stay off stage.
    stage.Show(1);
    EXPECT_NEAR(model.position().x, startX, 0.01f) << "back on the stage at the next show";
    stage.ShowOrHideFish(false);
    EXPECT_FALSE(model.activeSelf());
    EXPECT_FALSE(party.activeSelf());
    EXPECT_TRUE(lobby.activeSelf());
    EXPECT_FALSE(bubbles.activeSelf());
    EXPECT_EQ(light.localPosition(), Vec3(-1, 2, 0));
}

}  // namespace
