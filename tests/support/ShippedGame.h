#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/canvas/Canvas.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/windows/WindowManage.h"
#include "game/record/UserAdorn.h"
#include "game/record/UserData.h"
#include "services/GameLink.h"
#include "support/ShippedTexts.h"

/// The game as the window tests find it: the shipped tables in English over a fresh profile, and windows made from
/// their templates on a canvas. Each step is what the game itself does at start, so a window under test meets the
/// same world it meets in play.
namespace ShippedGame {

/// Our moment in time for every window test, so that daily counters and offers read the same on every run.
inline constexpr std::int64_t testSeconds = 1'800'000'000;

/// Opens the settings in a profile folder and loads the shipped tables with English texts, on an unseen context.
inline void openTables(const std::filesystem::path& profile) {
    GameWindow::requireContext();
    Settings::open(profile);
    showTextsInEnglish();
    DataManage::Instance().loadShippedTables();
}

/// Also stops the clock, reads the baked data, puts the service link in and starts a new player with adornments.
/// Close with `closePlayer`.
inline void openPlayer(const std::filesystem::path& profile, GameLink& link) {
    openTables(profile);
    WallClock::setUnixSeconds(testSeconds);
    DataInitHelper::Deserialize(*Resources::read("Data.bytes"));
    GameLink::install(&link);
    UserData::Manage().Init();
    UserAdorn::Manage().Init();
}

inline void closePlayer() {
    GameLink::install(nullptr);
    Settings::close();
}

/// A canvas at the root of the scene.
inline Node& makeCanvas() {
    return Template::parse(R"(<Node name="UI" component="Canvas"/>)").instantiate();
}

/// A layer over the whole canvas where each window asked for is made from its template; a missing one is a fault.
inline Node& openWindows(Node& canvas) {
    Node& windows = Template::parse(R"(<Node name="Windows" anchor="fill"/>)").instantiate(&canvas);
    WindowManage::Instance().setWindowLoader([&windows](const std::string& name) {
        Node& window = Template::require("UIWindow/" + name).instantiate(&windows);
        window.setName(name);
        return &window.get<UIWindow>();
    });
    return windows;
}

/// The toast the rules show their short notes in, on the canvas.
inline Node& makeToast(Node& canvas) {
    return Template::parse(R"(<Node name="Tips" component="UITips">
        <Node name="OperTips" size="600,100">
          <Node name="Text" component="Label" size="600,100"><Add component="LocalizationConfigText"/></Node>
        </Node></Node>)")
        .instantiate(&canvas);
}

}  // namespace ShippedGame
