#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/canvas/Canvas.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DFish.h"
#include "framework/data/rows/DTalent.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/MatchType.h"
#include "support/RecordingScreens.h"
#include "support/ShippedGame.h"
#include "support/ShippedTexts.h"
#include "support/TempFolder.h"
#include "ui/collection/ComposeItem.h"
#include "ui/collection/ComposeUnit.h"

/// The baked merge board on a canvas, over a new player with an empty board, and a fish table where fish n pays 300 x n
/// a payment, costs 1000 x n at first and doubles its price with each purchase; fish 2 and 4 widen the board.
class BoardFixture : public testing::Test {
protected:
    static constexpr int fishRows = 12;

    BoardFixture() {
        Settings::open(profile.path());
        WallClock::setUnixSeconds(1'800'000'000);
        showTextsInEnglish();
        std::vector<DFish> fish(fishRows);
        for (int id = 1; id <= fishRows; ++id) {
            DFish& row = fish[id - 1];
            row.id = id;
            row.baseConsume = std::to_string(1000 * id);
            row.buyMultiple = "2000";
            row.AddGold = std::to_string(300 * id);
            row.gridUnlock = id == 2 || id == 4 ? 1 : 0;
        }
        DataManage::Instance().cacheTable("DFish", fish);
        std::vector<DTalent> talents(8);
        for (int id = 1; id <= 8; ++id) talents[id - 1].id = id;
        DataManage::Instance().cacheTable("DTalent", talents);
        user.Init();
        UserAdorn::Manage().Init();
        user.setFishNestGear(1);
        for (int nest = 1; nest <= UDNest::slots; ++nest) user.setFishNestUseFish(nest, 0, 0);
        resetStatics();
        canvas = &Template::parse(R"(<Node name="UI" component="Canvas"/>)").instantiate();
        board = &Template::require("Board/MergeBoard").instantiate(canvas).get<ComposeUnit>();
        // Merge effects play on the canvas above the board, as in the lobby scene.
        effects = &Template::parse(R"(<Node name="UIEffects" anchor="fill"/>)").instantiate(canvas);
        effects->setName("UIEffects");
        // Windows open in front of the board, as they do over the lobby.
        ShippedGame::openWindows(*canvas);
    }
    ~BoardFixture() override {
        resetStatics();
        Settings::close();
    }

    static void resetStatics() {
        GameConfig::ordinaryBoxTime = GameConfig::specialBoxTime = GameConfig::treasureBoxTime = 0;
        GameConfig::battleThisGameTime = 0;
        GameConfig::liveThisGameTime = 0;
        GameConfig::gameType = MatchType::Battle;
        GameConfig::mainIncomeSpeedUpOn = GameConfig::mainBoxRewardOn = false;
    }

    ComposeItem& slot(int index) const { return *board->slots().at(index); }
    Vec2 at(int index) const { return Canvas::localToScreen(slot(index).node()); }
    Vec2 recycle() const { return Canvas::localToScreen(board->node().child("BottomPanel/RecoveryBtn")); }
    /// The fish ids of the nest records 1 to n.
    std::vector<int> nests(int n) const {
        std::vector<int> ids;
        for (int i = 1; i <= n; ++i) ids.push_back(user.getFishNestUseFish(i).useFishId);
        return ids;
    }
    void drag(int from, Vec2 to) {
        board->FindClickJudgeBase(at(from));
        board->DoPointerUp(to);
    }
    void setNests(const std::vector<int>& ids) {
        for (size_t i = 0; i < ids.size(); ++i) user.setFishNestUseFish(static_cast<int>(i) + 1, ids[i], 0);
    }

    static void shot(const char* name) {
        Scene::runFor(0.3);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (std::string("board-") + name + ".png"));
    }

    TempFolder profile;
    RecordingScreens screens;
    UserData& user = UserData::Manage();
    Node* canvas = nullptr;
    Node* effects = nullptr;
    ComposeUnit* board = nullptr;
};
