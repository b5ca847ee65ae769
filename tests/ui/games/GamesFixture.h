#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/AppGameLink.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Config.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DTurntable.h"
#include "services/GameLink.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/standins/StandIns.h"
#include "services/standins/UIAdCard.h"
#include "support/RulesProfile.h"
#include "support/ShippedTexts.h"

/// A mini-game window from its template over a new player with videos that load, and eight raffle prizes that are all
/// diamonds, prize n paying 10 n, so that what a spin granted tells which prize it was.
class GamesFixture : public RulesProfile {
protected:
    GamesFixture() {
        GameWindow::requireContext();
        useShippedTablesAndTexts();
        cachePrizes({80, 95, 92, 98, 62, 90, 78, 72});
        Config::overlayText(R"({"standIns":{"advertsReady":1}})");
        StandIns::install(StandIns::Pace::Lockstep);
        OvraGlogbal::Instance()->Init();
        load();
        GameLink::install(&link);
        screen = &Node::create("Screen");
        screen->add<Canvas>();
    }
    ~GamesFixture() override {
        Scene::quit();
        GameLink::install(nullptr);
    }

    static void cachePrizes(const std::vector<int>& weights) {
        std::vector<DTurntable> rows(weights.size());
        for (int id = 1; id <= static_cast<int>(rows.size()); ++id) {
            rows[id - 1].id = id;
            rows[id - 1].name = "ui_amount_100";
            rows[id - 1].reward = fmt::format("2:{}", 10 * id);
            rows[id - 1].probability = weights[id - 1];
        }
        DataManage::Instance().cacheTable("DTurntable", rows);
    }

    template <class Window>
    Window& make(const std::string& name) {
        return Template::load("UIWindow/" + name)->instantiate(screen).get<Window>();
    }
    static void press(Component& window, const std::string& path) { window.child<Button>(path).onClick.raise(); }
    /// Runs frames until the advert card opened; false if it never does.
    static bool untilVideoShows() {
        for (int i = 0; i < 10 && !UIAdCard::instance().isOpen(); ++i) Scene::runFrame(1.0 / 60);
        return UIAdCard::instance().isOpen();
    }
    /// Watches the video to its end, or closes it at once.
    static void answerVideo(bool watched) {
        ASSERT_TRUE(untilVideoShows());
        if (!watched) UIAdCard::instance().child<Button>("Window/CloseBtn").onClick.raise();
        runSeconds(watched ? 4 : 1);
    }
    static void runSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Scene::runFrame(1.0 / 60);
    }

    /// The game's own answers to the services: the no-ads perk, the record's save, the video task.
    AppGameLink link;
    Node* screen = nullptr;
};
