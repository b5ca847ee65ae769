#pragma once

#include <gmock/gmock.h>

#include "app/AppGameLink.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/core/Config.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LanguageTable.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"
#include "services/adverts/OvraGlogbal.h"
#include "services/standins/StandIns.h"
#include "support/RecordingScreens.h"
#include "support/ShippedGame.h"
#include "support/TempFolder.h"
#include "ui/shop/UIShop.h"

/// The shop from its template over a new player with the shipped tables and texts, recorded screens, and videos that
/// load and play to the end. No festival runs unless a test says so.
class ShopFixture : public testing::Test {
protected:
    ShopFixture() {
        ShippedGame::openPlayer(profile.path(), link);
        user.InitPassCheck();
        ShippedGame::openWindows(ShippedGame::makeCanvas());
        Config::overlayText(R"({"standIns":{"advertsReady":1}})");
        StandIns::install(StandIns::Pace::Lockstep);
        OvraGlogbal::Instance()->Init();
        GameConfig::IsHaveFestival = false;
        GameConfig::pushServiceing = false;
        shop = WindowManage::Instance().getWindow<UIShop>();
    }
    ~ShopFixture() override {
        // The tests listen in the shop's name, and the shop may outlive them: a listener left behind would count
        // the next test's events twice.
        GameEvents::OnPushRun.unsubscribe(shop);
        GameConfig::pushServiceing = false;
        GameConfig::IsHaveFestival = false;
        ShippedGame::closePlayer();
    }

    /// A player past the pass's first fish, with the adornments open.
    void grownUp() {
        user.setCurremtMaxRoleId(GameConfig::passCheckUnlockLevel);
        user.setSegmentExp(100 * GameConfig::UnlcokAdornLevel);
    }

    Node& part(const std::string& path) const { return shop->node().child("Window/Bg/Viewport/Contents/" + path); }
    bool shown(const std::string& path) const { return part(path).activeSelf(); }
    const std::string& text(const std::string& path) const { return part(path).get<Label>().text(); }

    TempFolder profile;
    AppGameLink link;
    UserData& user = UserData::Manage();
    RecordingScreens screens;
    UIShop* shop = nullptr;
};
