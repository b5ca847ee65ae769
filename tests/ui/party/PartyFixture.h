#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppGameLink.h"
#include "engine/core/Config.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/localization/LocalizationConfigText.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/standins/StandIns.h"
#include "services/standins/UIAdCard.h"
#include "support/ShippedGame.h"
#include "support/TempFolder.h"

/// A new player over the shipped tables and texts, the party windows made from their templates on a canvas, the
/// toast above them and videos that load and play to the end (or none at all). Tables cached before the fixture opens
/// stand in for the shipped ones.
class PartyFixture : public testing::Test {
protected:
    PartyFixture() = default;

    /// Without `advertsReady` no video is ever loaded.
    void open(bool advertsReady = true) {
        ShippedGame::openPlayer(profile.path(), link);
        canvas = &ShippedGame::makeCanvas();
        ShippedGame::openWindows(*canvas);
        tips = &ShippedGame::makeToast(*canvas);
        Config::overlayText(advertsReady ? R"({"standIns":{"advertsReady":1}})" : R"({"standIns":{"advertsReady":0}})");
        StandIns::install(StandIns::Pace::Lockstep);
        OvraGlogbal::Instance()->Init();
    }
    ~PartyFixture() override { ShippedGame::closePlayer(); }

    template <class Window>
    Window& window() {
        return *WindowManage::Instance().getWindow<Window>();
    }
    /// The key of the toast on screen, or empty; the toast is put away so that the next one shows afresh.
    std::string toast() const {
        Node& shown = tips->child("OperTips");
        std::string key = shown.activeSelf() ? shown.child<LocalizationConfigText>("Text").localizationKey : "";
        shown.setActive(false);
        return key;
    }
    static void runSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Scene::runFrame(1.0 / 60);
    }
    /// Runs until a video card shows and plays it to its end.
    static void watchVideo() {
        for (int i = 0; i < 10 && !UIAdCard::instance().isOpen(); ++i) Scene::runFrame(1.0 / 60);
        ASSERT_TRUE(UIAdCard::instance().isOpen());
        runSeconds(4);
    }
    /// Saves a picture of the screen when the run asks for pictures.
    static void shot(const char* name) {
        Scene::runFor(0.6);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (std::string("party-") + name + ".png"));
    }

    TempFolder profile;
    AppGameLink link;
    UserData& user = UserData::Manage();
    Node* canvas = nullptr;
    Node* tips = nullptr;
};
