/*
 * Drives a lobby window built from its template and checks which red points light as the free
 * plays of two mini-games run down. The fixture caches the talent rows and prepares the player
 * before the window is made. Each row of the test stores both counters, raises one badge event and
 * then reads the badges back from the nodes.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DTalent.h"
#include "game/GameConfig.h"
#include "support/RulesProfile.h"
#include "ui/games/UIGuess.h"
#include "ui/games/UIRaffle.h"
#include "ui/lobby/UIMain.h"

namespace {

constexpr const char* drawer = "Group/DataPanel/LeftButtonBox/MinGameBtn";
constexpr const char* raffle = "Group/DataPanel/LeftButtonBox/MinGameBtn/AllMinGame/Floor/LuckyBtn";
constexpr const char* guess = "Group/DataPanel/LeftButtonBox/MinGameBtn/AllMinGame/Floor/GuessBox";

/// The lobby from its template, over a player who has the raffle and has played a match.
class GameBadgesTest : public RulesProfile {
protected:
    GameBadgesTest() {
        GameWindow::requireContext();
        std::vector<DTalent> talents(8);
        for (int id = 1; id <= 8; ++id) talents[id - 1].id = id;
        DataManage::Instance().cacheTable("DTalent", talents);
        load();
        GameConfig::IsHaveFestival = false;
        user.setCurremtMaxRoleId(10);
        user.setPlayGameNumber(1);
        Node& screen = Node::create("Screen");
        screen.add<Canvas>();
        lobby = &Template::load("UIWindow/UIMain")->instantiate(&screen).get<UIMain>();
    }
    ~GameBadgesTest() override { Scene::quit(); }

    // The raffle and guess buttons sit inside the drawer's subtree, so each caller passes a full
    // path and only the red point's name is appended.
    bool badge(const char* button) const { return lobby->child(std::string(button) + "/RedPoint").activeSelf(); }

    UIMain* lobby = nullptr;
};

TEST_F(GameBadgesTest, TheGameBadgesFollowTheFreePlaysLeft) {
    struct Case {
        int spins;
        int guesses;
        bool raffleBadge;
        bool guessBadge;
        bool drawerBadge;
    };
    // The second row raises the guess event with false while two guesses are left and still
    // expects that badge lit, so badges must follow the stored counters, not the event's argument.
    const Case cases[] = {
        {3, 3, true, true, true}, {0, 2, false, true, true}, {1, 0, true, false, true}, {0, 0, false, false, false}};
    lobby->show();
    for (const Case& c : cases) {
        UIRaffle::setFreeNumber(c.spins);
        UIGuess::setFreeNumber(c.guesses);
        // Either window's badge event redraws all three.
        (c.spins % 2 ? UIRaffle::RefreshRedDot : UIGuess::RefreshRedDot).raise(c.spins > 0);
        EXPECT_EQ(badge(raffle), c.raffleBadge) << c.spins << " " << c.guesses;
        EXPECT_EQ(badge(guess), c.guessBadge) << c.spins << " " << c.guesses;
        EXPECT_EQ(badge(drawer), c.drawerBadge) << c.spins << " " << c.guesses;
    }
    // The lobby's own refresh reads them too.
    UIRaffle::setFreeNumber(2);
    // No event follows the last change, and the last row left all three badges dark, so only
    // reopening can light them.
    lobby->close();
    lobby->show();
    EXPECT_TRUE(badge(raffle));
    EXPECT_TRUE(badge(drawer));
}

}  // namespace
