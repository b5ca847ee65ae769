#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppGameLink.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Config.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DTalent.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LanguageTable.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/standins/StandIns.h"
#include "services/standins/UIAdCard.h"
#include "support/RecordingScreens.h"
#include "support/TempFolder.h"
#include "ui/collection/ComposeUnit.h"
#include "ui/store/FishShopItem.h"
#include "ui/store/UIFishStore.h"
#include "ui/store/UISelectTalent.h"

/// The baked merge board on a canvas over a new player with an empty board of four nests, the shipped tables and
/// texts, the game's own service link, recorded screens, the store and the draw from their templates, and videos that
/// load and play to the end unless closed.
class StoreFixture : public testing::Test {
protected:
    StoreFixture() {
        GameWindow::requireContext();
        Settings::open(profile.path());
        WallClock::setUnixSeconds(1'800'000'000);
        LocalizationHelper::Init(
            [](const std::string& key, std::string_view language) { return LanguageTable::Ins().text(key, language); },
            [](Language language) { return language; });
        LocalizationHelper::setCurrentLanguage(Language::English);
        DataManage::Instance().loadShippedTables();
        DataInitHelper::Deserialize(*Resources::read("Data.bytes"));
        GameLink::install(&link);
        user.Init();
        UserAdorn::Manage().Init();
        user.setFishNestGear(1);
        for (int nest = 1; nest <= UDNest::slots; ++nest) user.setFishNestUseFish(nest, 0, 0);
        canvas = &Template::parse(R"(<Node name="UI" component="Canvas"/>)").instantiate();
        board = &Template::require("Board/MergeBoard").instantiate(canvas).get<ComposeUnit>();
        Node& windows = Template::parse(R"(<Node name="Windows" anchor="fill"/>)").instantiate(canvas);
        WindowManage::Instance().setWindowLoader([&windows](const std::string& name) {
            Node& window = Template::require("UIWindow/" + name).instantiate(&windows);
            window.setName(name);
            return &window.get<UIWindow>();
        });
        Config::overlayText(R"({"standIns":{"advertsReady":1}})");
        StandIns::install(StandIns::Pace::Lockstep);
        OvraGlogbal::Instance()->Init();
        GameConfig::pushServiceing = false;
        store = WindowManage::Instance().getWindow<UIFishStore>();
        draw = WindowManage::Instance().getWindow<UISelectTalent>();
    }

    /// Opens the store on the fish tab at a record level, with a rebuilt board.
    void openAt(int record) {
        user.setCurremtMaxRoleId(record);
        board->initCompose();
        store->Show();
    }
    ~StoreFixture() override {
        GameConfig::pushServiceing = false;
        GameLink::install(nullptr);
        Settings::close();
    }

    /// The fish ids of the nest records 1 to n.
    std::vector<int> nests(int n) const {
        std::vector<int> ids;
        for (int i = 1; i <= n; ++i) ids.push_back(user.getFishNestUseFish(i).useFishId);
        return ids;
    }
    void setNests(const std::vector<int>& ids) {
        for (size_t i = 0; i < ids.size(); ++i) user.setFishNestUseFish(static_cast<int>(i) + 1, ids[i], 0);
    }
    FishShopItem& row(int level) const { return *store->fishRows().at(level - 1); }
    Node& part(std::string_view path) const { return store->node().child(path); }
    void runSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Scene::runFrame(1.0 / 60);
    }
    /// Runs until a video card shows and plays it to its end.
    void watchVideo() {
        for (int i = 0; i < 10 && !UIAdCard::instance().isOpen(); ++i) Scene::runFrame(1.0 / 60);
        ASSERT_TRUE(UIAdCard::instance().isOpen());
        runSeconds(4);
    }
    static void storeShot(const char* name) {
        Scene::runFor(0.6);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (std::string("store-") + name + ".png"));
    }

    TempFolder profile;
    RecordingScreens screens;
    AppGameLink link;
    UserData& user = UserData::Manage();
    Node* canvas = nullptr;
    ComposeUnit* board = nullptr;
    UIFishStore* store = nullptr;
    UISelectTalent* draw = nullptr;
};
