#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppGameLink.h"
#include "engine/audio/AudioSource.h"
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
#include "framework/localization/LocalizationConfigText.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/sound/SoundManager.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/tutorial/GuideManage.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/standins/StandIns.h"
#include "services/standins/UIAdCard.h"
#include "support/RecordingScreens.h"
#include "support/ShippedGame.h"
#include "support/TempFolder.h"
#include "ui/collection/ComposeUnit.h"
#include "ui/store/FishShopItem.h"
#include "ui/store/UIFishStore.h"
#include "ui/store/UISelectTalent.h"

/// The baked merge board on a canvas over a new player with an empty board of four nests, the shipped tables and
/// texts, the game's own service link, recorded screens, the store and the draw from their templates, the toast and
/// the fly layer above them, and videos that load and play to the end unless closed.
class StoreFixture : public testing::Test {
protected:
    StoreFixture() {
        ShippedGame::openPlayer(profile.path(), link);
        user.setFishNestGear(1);
        for (int nest = 1; nest <= UDNest::slots; ++nest) user.setFishNestUseFish(nest, 0, 0);
        canvas = &ShippedGame::makeCanvas();
        board = &Template::require("Board/MergeBoard").instantiate(canvas).get<ComposeUnit>();
        ShippedGame::openWindows(*canvas);
        tips = &ShippedGame::makeToast(*canvas);
        flyLayer = &Node::create("FlayItem", canvas);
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
        // A lesson left on screen would teach the next test.
        for (GuideManage& guide = GuideManage::Instance(); guide.Guide();) guide.TryOverGuide();
        // The tests listen in the store's name; the store may outlive them.
        GameEvents::OnOpenRoad.unsubscribe(store);
        GameEvents::OnPushRun.unsubscribe(store);
        GameEvents::OnFishStoreAdChange.unsubscribe(store);
        GameEvents::OnSendMainFlyImage.unsubscribe(store);
        GameConfig::pushServiceing = false;
        ShippedGame::closePlayer();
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
    /// The key of the toast on screen, or empty.
    std::string toast() const {
        Node& shown = tips->child("OperTips");
        return shown.activeSelf() ? shown.child<LocalizationConfigText>("Text").localizationKey : std::string();
    }
    /// Whether an effect sound of that name is playing.
    static bool playing(std::string_view sound) {
        for (const AudioSource* source : SoundManager::Manage().effectSources()) {
            if (source->isPlaying() && source->clip() && source->clip()->path().ends_with(sound)) return true;
        }
        return false;
    }
    /// The lessons asked for since the last call.
    std::vector<std::string> lessons() {
        std::vector<std::string> asked;
        for (const std::string& line : screens.take())
            if (line.starts_with("guide ")) asked.push_back(line);
        return asked;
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
    /// Saves a picture of the screen, after letting it settle for a while, when the run asks for pictures.
    static void storeShot(const char* name, double settle = 0.6) {
        Scene::runFor(settle);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (std::string("store-") + name + ".png"));
    }

    TempFolder profile;
    RecordingScreens screens;
    AppGameLink link;
    UserData& user = UserData::Manage();
    Node* canvas = nullptr;
    Node* tips = nullptr;
    Node* flyLayer = nullptr;
    ComposeUnit* board = nullptr;
    UIFishStore* store = nullptr;
    UISelectTalent* draw = nullptr;
};
