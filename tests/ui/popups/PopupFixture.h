#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppGameLink.h"
#include "engine/canvas/Button.h"
#include "engine/core/Config.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/events/GameEvents.h"
#include "framework/windows/UIWindow.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "services/GameLink.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/analytics/AnalyticsSink.h"
#include "services/standins/StandIns.h"
#include "support/RecordingScreens.h"
#include "support/ShippedGame.h"
#include "support/ShippedTexts.h"
#include "support/TempFolder.h"

/// The shipped tables and texts, a new player, videos that load, and the baked pop-ups made on a canvas as the game
/// makes them. It counts how often the pop-up queue is told to go on and keeps every product analytics event.
class PopupFixture : public testing::Test, public AnalyticsSink {
protected:
    PopupFixture() {
        Settings::open(profile.path());
        // A fixed time makes everything derived from the clock the same on every run.
        WallClock::setUnixSeconds(1'800'000'000);
        GameWindow::requireContext();
        DataManage::Instance().loadShippedTables();
        useShippedTablesAndTexts();
        Config::overlayText(R"({"standIns":{"advertsReady":1}})");
        StandIns::install(StandIns::Pace::Lockstep);
        OvraGlogbal::Instance()->Init();
        // The user data is one shared object that outlives the test, so it is initialised anew,
        // after the tables and texts are loaded.
        user.Init();
        GameLink::install(&link);
        AnalyticsSink::install(this);
        canvas = &Template::parse(R"(<Node name="UI" component="Canvas"/>)").instantiate();
        ShippedGame::openWindows(*canvas);
        GameEvents::OnPushRun.subscribe(canvas, [this] { ++queueRuns; });
    }
    // The sink and the link point into this fixture and are taken out first, so nothing raised
    // while the scene quits reaches them. The two flags are static and would otherwise carry over
    // into the next test.
    ~PopupFixture() override {
        AnalyticsSink::install(nullptr);
        GameLink::install(nullptr);
        GameConfig::isGetSpecialFish = false;
        GameConfig::OpenOneKeyRewarding = false;
        Scene::quit();
        Settings::close();
    }

    void send(const std::string& service, const std::string& eventName,
              const AnalyticsProperties& properties) override {
        // Events for other services are dropped, so tests can compare the list without filtering
        // it.
        if (service == "product") events.push_back({eventName, properties});
    }

    template <class Window>
    Window& window() {
        return *WindowManage::Instance().getWindow<Window>();
    }
    // Raises the click directly on the button, without a touch at its position, so it does not
    // prove that the button can be reached on screen.
    static void press(UIWindow& window, const std::string& path) { window.child<Button>(path).onClick.raise(); }
    static bool shown(const UIWindow& window, const std::string& path) { return window.node().child(path).active(); }

    static void shot(const std::string& name) {
        // The scene runs on by 0.4 seconds even when no picture is asked for, so timing stays the
        // same with and without the folder.
        Scene::runFor(0.4);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    struct Event {
        std::string name;
        AnalyticsProperties properties;
    };

    // Declared first and so destroyed last of the members, after the destructor body has closed
    // the settings kept in it.
    TempFolder profile;
    AppGameLink link;
    UserData& user = UserData::Manage();
    RecordingScreens screens;
    Node* canvas = nullptr;
    int queueRuns = 0;
    std::vector<Event> events;
};
