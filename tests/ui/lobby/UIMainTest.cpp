#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DTalent.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "game/rules/MatchType.h"
#include "support/RulesProfile.h"
#include "ui/lobby/UIMain.h"

namespace {

using namespace testing;

/// The lobby window from its template, over a player past the tutorial.
class UIMainTest : public RulesProfile {
protected:
    UIMainTest() {
        GameWindow::requireContext();
        // The merge board inside the window reads every talent.
        std::vector<DTalent> talents(8);
        for (int id = 1; id <= 8; ++id) talents[id - 1].id = id;
        DataManage::Instance().cacheTable("DTalent", talents);
        load();
        GameConfig::IsHaveFestival = false;
        user.setCurremtMaxRoleId(3);
        Node& screen = Node::create("Screen");
        screen.add<Canvas>();
        lobby = &Template::load("UIWindow/UIMain")->instantiate(&screen).get<UIMain>();
        LobbyFlow::loadMap = [this](int map) { loaded.push_back(map); };
    }
    ~UIMainTest() override {
        LobbyFlow::loadMap = {};
        Scene::quit();
    }

    void press(std::string_view path) { lobby->child<Button>(path).onClick.raise(); }
    bool shown(std::string_view path) const { return lobby->child(path).active(); }

    UIMain* lobby = nullptr;
    std::vector<int> loaded;
};

TEST_F(UIMainTest, WithoutNetworkTheBattleButtonOnlyShowsTheOverlay) {
    lobby->show();
    ASSERT_FALSE(shown("NoNetwork"));
    GameConfig::IsNetworkSuccess = false;
    press("Group/DataPanel/GameMode/FightBtn");
    EXPECT_TRUE(shown("NoNetwork"));
    EXPECT_TRUE(shown("NoNetwork/Assess"));
    EXPECT_THAT(loaded, IsEmpty());
    EXPECT_TRUE(lobby->IsShow());

    GameConfig::IsNetworkSuccess = true;
    GameEvents::OnNetworkChange.raise(true);
    EXPECT_FALSE(shown("NoNetwork"));
    press("Group/DataPanel/GameMode/FightBtn");
    EXPECT_THAT(loaded, ElementsAre(MapId::Ocean));
    EXPECT_FALSE(lobby->IsShow());
    EXPECT_EQ(GameConfig::gameType, MatchType::Battle);
}

TEST_F(UIMainTest, TheCountersAndTheGoldBadgeFollowTheRecord) {
    user.setOfflineRevenueTime(3600);
    lobby->show();
    EXPECT_EQ(lobby->child<Label>("TopOverhead/GemGold/GemNumber").text(), std::to_string(user.diamonds()));
    EXPECT_FALSE(shown("TopOverhead/HaveGold/RedPoint")) << "an empty board earns nothing";

    GameConfig::allPerSecondIncome = BigInt(500);
    user.setReceiveOffLine(false);
    EXPECT_TRUE(shown("TopOverhead/HaveGold/RedPoint"));

    user.setReceiveOffLine(true);
    EXPECT_FALSE(shown("TopOverhead/HaveGold/RedPoint"));
    user.setDiamonds(480);
    EXPECT_EQ(lobby->child<Label>("TopOverhead/GemGold/GemNumber").text(), "480");
}

TEST_F(UIMainTest, TheTickRunsOnlyWhileTheLobbyIsShown) {
    lobby->show();
    Scene::runFor(10.5);
    EXPECT_EQ(lobby->clock().treasureBoxTimer, 11) << "the first second counts at once";
    press("Group/DataPanel/GameMode/FightBtn");
    Scene::runFor(5);
    EXPECT_EQ(lobby->clock().treasureBoxTimer, 11);
}

}  // namespace
