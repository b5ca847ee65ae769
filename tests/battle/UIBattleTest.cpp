#include "battle/UIBattle.h"

#include <gmock/gmock.h>

#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/core/Random.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "support/RecordProfile.h"
#include "support/RecordingScreens.h"

namespace {

using namespace testing;

constexpr double frame = 1.0 / 30;

/// The shipped battle screen over a match with the player's fish and no bots, so a time-over goes to the settlement.
class UIBattleTest : public RecordProfile {
protected:
    UIBattleTest() {
        GameWindow::requireContext();
        DataManage::Instance().loadShippedTables();
        user.Init();
        user.setPlayGameNumber(5);
        Random::seed(7);
        GameConfig::gameType = MatchType::Battle;
        GameConfig::isBossMode = false;
        GameConfig::isPartyHarpoonsModel = false;
        PlayerBase& player = Node::create("Player").add<PlayerBase>();
        player.isPlayer = true;
        player.InitControl(nullptr);
        RoleManage::Instance()->MyControlPlayer = &player;
        RoleManage::Instance()->AllAiRoles.clear();
        UIBattle::loadMap = [this](int mapId) { loads.push_back(mapId); };
        GameEvents::OnGameOver.subscribe(&battle, [this] { ++gameOvers; });
        GameEvents::OnGameFormalStart.subscribe(&battle, [this] {
            startedAtPicture = battle.countdownStepShown();
            startedOngoing = GameConfig::GameOngoing;
        });
    }
    ~UIBattleTest() override { UIBattle::loadMap = nullptr; }

    void showAndCountDown() {
        battle.Show(MatchType::Battle);
        Scene::runFor(4.5);
        screens.take();
    }
    bool backShown() const { return battle.node().child("BackBtn").active(); }

    Node& canvas = Template::parse(R"(<Node name="Canvas" component="Canvas"/>)").instantiate();
    UIBattle& battle = Template::require("UIWindow/UIBattle").instantiate(&canvas).get<UIBattle>();
    RecordingScreens screens;
    std::vector<int> loads;
    int gameOvers = 0;
    int startedAtPicture = -2;
    bool startedOngoing = false;
};

TEST_F(UIBattleTest, TheCountdownShowsThreeTwoOneGoAndStartsTheMatchOnGo) {
    battle.Show(MatchType::Battle);
    std::vector<int> pictures;
    for (double t = 0; t < 5; t += frame) {
        if (pictures.empty() || pictures.back() != battle.countdownStepShown())
            pictures.push_back(battle.countdownStepShown());
        if (pictures.back() != 3 && pictures.back() != -1) {
            EXPECT_FALSE(GameConfig::GameOngoing);
            EXPECT_FALSE(backShown());
        }
        Scene::runFrame(frame);
    }
    EXPECT_THAT(pictures, ElementsAre(0, 1, 2, 3, -1));
    EXPECT_EQ(startedAtPicture, 3);
    EXPECT_TRUE(startedOngoing);
    EXPECT_TRUE(backShown());
    // Two seconds after the start, on the phase of the show.
    EXPECT_THAT(battle.clock().countTimer(), AllOf(Lt(MatchClock::matchSeconds), Ge(MatchClock::matchSeconds - 2)));
}

TEST_F(UIBattleTest, TheWhistleStopsTheMatchAtOnceSoBackCannotEndItTwice) {
    showAndCountDown();
    while (battle.clock().countTimer() > 0) Scene::runFrame(frame);
    EXPECT_FALSE(GameConfig::GameOngoing);
    battle.btnCallBack_back();
    EXPECT_EQ(gameOvers, 0);
    EXPECT_THAT(loads, IsEmpty());
    Scene::runFor(3);
    EXPECT_THAT(screens.take(), Contains(StartsWith("settlement 1 ")).Times(1));
    EXPECT_FALSE(battle.IsShow());
}

TEST_F(UIBattleTest, BackInARunningMatchForfeitsItToTheLobbyWithoutASettlement) {
    showAndCountDown();
    battle.btnCallBack_back();
    EXPECT_EQ(gameOvers, 1);
    EXPECT_THAT(loads, ElementsAre(0));
    EXPECT_FALSE(battle.IsShow());
    Scene::runFor(3);
    EXPECT_THAT(screens.take(), Not(Contains(StartsWith("settlement"))));
    battle.btnCallBack_back();
    EXPECT_EQ(gameOvers, 1);
}

}  // namespace
