/*
 * Raises the backdrop-choice events and checks which of the five backdrop nodes is active
 * afterwards, first on small node trees parsed from XML, then on the shipped lobby map. Two
 * components are compared: MainEffect goes on following choices while its node is inactive,
 * whereas ChangeBackground ignores them until it is activated and then takes up the stored choice.
 * The last case takes pictures and runs only when an environment variable names a folder for them.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Settings.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/events/GameEvents.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "support/RulesProfile.h"
#include "support/TempFolder.h"
#include "ui/lobby/ChangeBackground.h"
#include "ui/lobby/MainEffect.h"

namespace {

/// The five backdrops under one holder, as the lobby map lays them out.
class BackgroundChoiceTest : public RulesProfile {
protected:
    BackgroundChoiceTest() {
        load();
        UserAdorn::Manage().Init();
    }
    // The derived destructor runs before the one of RulesProfile, so the scene ends while the
    // fixture's profile still exists.
    ~BackgroundChoiceTest() override { Scene::quit(); }

    // The five bg attributes name the children B0 to B4 that the loop adds. The attributes are
    // written out by hand while the children follow BackgroundChoice::backgrounds, so a change of
    // that constant needs a change here too.
    static Node& holder(const std::string& component, bool active = true) {
        std::string xml = "<Node name=\"Holder\" component=\"" + component + "\" active=\"" +
                          (active ? "true" : "false") +
                          "\" bgZero=\"B0\" bgOne=\"B1\" bgTwo=\"B2\" bgThree=\"B3\" bgFour=\"B4\">";
        for (int i = 0; i < BackgroundChoice::backgrounds; ++i) xml += "<Node name=\"B" + std::to_string(i) + "\"/>";
        return Template::parse(xml + "</Node>").instantiate();
    }
    /// The backdrop on show, -1 for none; a fault when more than one shows.
    static int shown(const Node& holder) {
        int on = -1;
        for (int i = 0; i < BackgroundChoice::backgrounds; ++i) {
            if (!holder.child("B" + std::to_string(i)).activeSelf()) continue;
            // A fatal ASSERT needs a void function, so this only records the failure; the loop
            // goes on and the highest active index is returned.
            EXPECT_EQ(on, -1) << "two backdrops at once";
            on = i;
        }
        return on;
    }
};

TEST_F(BackgroundChoiceTest, TheLobbyWakesOnTheChosenBackdropAndFollowsEveryNewChoice) {
    // The id is stored before the node exists and no event is raised, so the component has to read
    // it while waking.
    UserAdorn::Manage().setCurUseBgAdornId(3);
    Node& lobby = holder("MainEffect");
    EXPECT_EQ(shown(lobby), 3);
    struct Step {
        int id;
        int shows;
    };
    // Id 7 has no backdrop: all five go dark, yet curChoiceIndex still reports 7. The step to 2
    // after it shows that a valid id brings a backdrop back.
    for (const Step& step : {Step{1, 1}, Step{4, 4}, Step{0, 0}, Step{7, -1}, Step{2, 2}}) {
        GameEvents::OnChoiceGameBg.raise(step.id);
        EXPECT_EQ(shown(lobby), step.shows) << step.id;
        EXPECT_EQ(lobby.get<MainEffect>().curChoiceIndex(), step.id);
    }
    // The lobby keeps following while it is hidden behind a match.
    lobby.setActive(false);
    // This is the other event, OnChangeGameBg, which must move the lobby just as OnChoiceGameBg
    // does. activeSelf reads a child's own flag, so shown() works under a holder that is off.
    GameEvents::OnChangeGameBg.raise(4);
    EXPECT_EQ(shown(lobby), 4);
}

TEST_F(BackgroundChoiceTest, AnotherBackdropFollowsOnlyWhileSwitchedOnAndCatchesUpWhenSwitchedOnAgain) {
    Node& preview = holder("ChangeBackground");
    EXPECT_EQ(shown(preview), 0);
    GameEvents::OnChangeGameBg.raise(2);
    EXPECT_EQ(shown(preview), 2);
    preview.setActive(false);
    // The id is stored as well as raised. The event leaves the inactive preview on 2, and the
    // stored id is there to be picked up on activation.
    UserAdorn::Manage().setCurUseBgAdornId(4);
    GameEvents::OnChoiceGameBg.raise(4);
    EXPECT_EQ(shown(preview), 2);
    preview.setActive(true);
    EXPECT_EQ(shown(preview), 4);
}

TEST(BackgroundChoiceMap, TheLobbysBackdropsSitOutThePartyStageWhileTheirEffectsKeepFollowing) {
    // Declared first so that the folder is removed last, after Settings::close at the end of the
    // test.
    TempFolder profile;
    Settings::open(profile.path());
    GameWindow::requireContext();
    DataManage::Instance().loadShippedTables();
    UserData::Manage().Init();
    UserAdorn::Manage().Init();
    UserAdorn::Manage().setCurUseBgAdornId(1);
    Scene::loadNow("Map_1");
    Node& backdrops = Scene::require("Sea/Backgrounds");
    // The effects hang below the backdrops' node, so switching that node off hides both, but only
    // MainEffect goes on taking choices.
    const auto& effects = backdrops.child<MainEffect>("Effects");
    // Gives the highest active index and, unlike shown() above, does not complain about two at
    // once.
    const auto showing = [](const Node& holder, const char* prefix) {
        int on = -1;
        for (int i = 0; i < BackgroundChoice::backgrounds; ++i)
            if (holder.child(prefix + std::to_string(i)).activeSelf()) on = i;
        return on;
    };
    EXPECT_EQ(showing(backdrops, "Background_"), 1);
    EXPECT_EQ(showing(effects.node(), "Effect_"), 1);

    // The party stage switches the backdrops off; a choice made meanwhile reaches the backdrops when they return.
    backdrops.setActive(false);
    UserAdorn::Manage().setCurUseBgAdornId(3);
    GameEvents::OnChoiceGameBg.raise(3);
    EXPECT_EQ(backdrops.get<ChangeBackground>().curChoiceIndex(), 1) << "not while off";
    EXPECT_EQ(effects.curChoiceIndex(), 3);
    backdrops.setActive(true);
    EXPECT_EQ(showing(backdrops, "Background_"), 3);
    EXPECT_EQ(showing(effects.node(), "Effect_"), 3);
    Scene::quit();
    Settings::close();
}

TEST(BackgroundChoiceShots, Screenshot) {
    const char* folder = std::getenv("GULPMAW_SHOTS");
    // Skipping leaves the test before any setup, so there is nothing to quit or close on this
    // path.
    if (!folder) GTEST_SKIP() << "pictures only on request";
    TempFolder profile;
    Settings::open(profile.path());
    GameWindow::requireContext();
    DataManage::Instance().loadShippedTables();
    UserData::Manage().Init();
    UserAdorn::Manage().Init();
    Scene::loadNow("Map_1");
    for (int id = 0; id < BackgroundChoice::backgrounds; ++id) {
        // The event alone is enough here, without storing the id, because the map's nodes are
        // active and listening.
        GameEvents::OnChoiceGameBg.raise(id);
        // Long enough for the water of each backdrop to fill with what drifts in it.
        Scene::runFor(4);
        Renderer::screenshot(std::filesystem::path(folder) / ("lobby-background-" + std::to_string(id) + ".png"));
    }
    Scene::quit();
    Settings::close();
}

}  // namespace
