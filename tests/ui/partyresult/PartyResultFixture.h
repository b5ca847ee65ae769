#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppGameLink.h"
#include "battle/UIBattle.h"
#include "engine/canvas/Label.h"
#include "engine/core/Config.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LocalizationConfigText.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "game/rules/MatchType.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/standins/StandIns.h"
#include "services/standins/UIAdCard.h"
#include "support/RecordingScreens.h"
#include "support/ShippedGame.h"
#include "support/TempFolder.h"
#include "support/VideoCard.h"

/// A party match running on the shipped tables and texts over a new player, its windows made from their templates
/// on a canvas with the toast, recorded screens, videos that load and play to the end unless closed, and counts of
/// the match events the windows raise.
class PartyResultFixture : public testing::Test {
protected:
    PartyResultFixture() {
        ShippedGame::openPlayer(profile.path(), link);
        canvas = &ShippedGame::makeCanvas();
        ShippedGame::openWindows(*canvas);
        tips = &ShippedGame::makeToast(*canvas);
        Config::overlayText(R"({"standIns":{"advertsReady":1}})");
        StandIns::install(StandIns::Pace::Lockstep);
        OvraGlogbal::Instance()->Init();
        GameConfig::gameType = MatchType::Party;
        GameConfig::isPartyHarpoonsModel = true;
        GameConfig::GameOngoing = true;
        GameConfig::OnGameOver = false;
        GameConfig::partyReviveNumber = 2;
        GameConfig::battleThisGameTime = 0;
        GameConfig::thisGameKillEnemyNumber = 0;
        GameConfig::allPerSecondIncome = BigInt();
        UIBattle::loadMap = [this](int map) { maps.push_back(map); };
        GameEvents::OnGameOver.subscribe(canvas, [this] { ++gameOvers; });
        GameEvents::OnOverOpen.subscribe(canvas, [this] { ++overOpens; });
        GameEvents::OnGamePauseRecovery.subscribe(canvas, [this](int timer) { recoveries.push_back(timer); });
        GameEvents::OnStartGame.subscribe(canvas, [this](int type) { starts.push_back(type); });
    }
    ~PartyResultFixture() override {
        UIBattle::loadMap = {};
        Scene::quit();
        ShippedGame::closePlayer();
    }

    template <class Window>
    static Window& window() {
        return *WindowManage::Instance().getWindow<Window>();
    }
    template <class Window>
    static std::string text(const char* path) {
        return window<Window>().node().template child<Label>(path).text();
    }
    template <class Window>
    static bool shown(const char* path) {
        return window<Window>().node().child(path).active();
    }

    /// The key of the toast on screen, or empty.
    std::string toast() const {
        Node& shown = tips->child("OperTips");
        return shown.activeSelf() ? shown.child<LocalizationConfigText>("Text").localizationKey : std::string();
    }

    /// Closes the advert card before its video ends.
    static void closeVideoEarly() {
        for (int i = 0; i < 10 && !UIAdCard::instance().isOpen(); ++i) Scene::runFrame(1.0 / 60);
        ASSERT_TRUE(UIAdCard::instance().isOpen());
        UIAdCard::instance().close();
        Scene::runFor(0.5);
    }

    /// Saves a picture of the screen after it settled, when the run asks for pictures.
    static void shot(const std::string& name, double settle = 1.6) {
        Scene::runFor(settle);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / ("party-" + name + ".png"));
    }

    TempFolder profile;
    RecordingScreens screens;
    AppGameLink link;
    UserData& user = UserData::Manage();
    Node* canvas = nullptr;
    Node* tips = nullptr;
    std::vector<int> maps;
    std::vector<int> recoveries;
    std::vector<int> starts;
    int gameOvers = 0;
    int overOpens = 0;
};
