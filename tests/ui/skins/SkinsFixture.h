/*
 * Gives each skins test a player record in a temporary folder, a carousel and the two windows, all
 * ready before the test body starts. The constructor works in a fixed order: the player is opened
 * first, then the node trees are made, and the window loader is set before getWindow asks for a
 * window. Tests change the record through user, act on carousel, skins and choose, and let time
 * pass only through runSeconds or their own frames.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/AppGameLink.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/localization/LanguageTable.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/windows/WindowManage.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "support/RecordingScreens.h"
#include "support/ShippedGame.h"
#include "support/TempFolder.h"
#include "ui/skins/FishSkin.h"
#include "ui/skins/UIChooseFish.h"
#include "ui/skins/UIFishSkin.h"

/// A new player over the shipped tables and texts, the skins carousel as the lobby's sea lays it out, and the skins
/// and choose-fish windows from their templates on a canvas.
class SkinsFixture : public testing::Test {
protected:
    SkinsFixture() {
        ShippedGame::openPlayer(profile.path(), link);
        carousel = &Template::parse(R"(
            <Node name="FishSkin" component="FishSkin" fishSkinParent="Row" showSkins="Row/*" skinsPoolParent="Pool"
                  centerPosition="Center" showcase="Stand">
              <Node name="Row">
                <Node name="Slot0" at="0,0,0"/>
                <Node name="Slot1" at="1.5,0,0"/>
                <Node name="Slot2" at="3,0,0"/>
              </Node>
              <Node name="Center"/>
              <Node name="Pool" active="false"/>
              <Node name="Stand" active="false"/>
            </Node>)")
                        .instantiate()
                        .get<FishSkin>();
        canvas = &ShippedGame::makeCanvas();
        Node& windows = Template::parse(R"(<Node name="Windows" anchor="fill"/>)").instantiate(canvas);
        // The capture refers to the node itself and not to the local name, so the loader still
        // works after the constructor returns, for as long as that node lives.
        WindowManage::Instance().setWindowLoader([&windows](const std::string& name) -> UIWindow* {
            const Template* made = Template::load("UIWindow/" + name);
            // A name without a template yields null, leaving it to the window manager to deal
            // with.
            if (!made) return nullptr;
            Node& window = made->instantiate(&windows);
            window.setName(name);
            return &window.get<UIWindow>();
        });
        skins = WindowManage::Instance().getWindow<UIFishSkin>();
        choose = WindowManage::Instance().getWindow<UIChooseFish>();
    }
    // Members are destroyed after this body, so the temporary folder and the link still exist
    // while the player is being closed.
    ~SkinsFixture() override { ShippedGame::closePlayer(); }

    /// A fish on the roster, owned, at a level.
    void own(int fishId, int level = 1) {
        // Ids above 0 go on the ordinary roster; 0 and the negative ones are entered as special
        // fish.
        if (fishId > 0) {
            user.addFishData(UserData::fishKey(fishId), fishId, true);
        } else {
            user.addFishSpecialData(UserData::fishKey(fishId), fishId, true);
        }
        user.setFishLevel(fishId, level);
    }
    void runSeconds(double seconds) {
        // Whole frames only, any fraction being cut off: 0.5 seconds makes 30 frames and 0.99
        // makes 59.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Scene::runFrame(1.0 / 60);
    }
    // Paths start at the skins window; nodes of the choose-fish window are reached through choose.
    Node& part(std::string_view path) const { return skins->node().child(path); }

    TempFolder profile;
    RecordingScreens screens;
    AppGameLink link;
    // Bound before the constructor body opens the player, so it counts on Manage() handing out the
    // same object throughout.
    UserData& user = UserData::Manage();
    FishSkin* carousel = nullptr;
    Node* canvas = nullptr;
    UIFishSkin* skins = nullptr;
    UIChooseFish* choose = nullptr;
};
