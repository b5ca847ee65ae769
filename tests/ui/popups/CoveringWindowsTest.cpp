/*
 * Opens windows that cover the lobby, presses one way out of each, and follows the event that
 * opens and closes the lobby's road to touches. A table of cases pairs a function that opens the
 * window with the path of the button that leaves it, so one loop checks them all the same way.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/lobby/UIFeedback.h"
#include "ui/lobby/UIOffLine.h"
#include "ui/popups/PopupFixture.h"
#include "ui/popups/UICompensate.h"
#include "ui/popups/UIFreeUpgrade.h"
#include "ui/popups/UIGetFish.h"

namespace {

using CoveringWindowsTest = PopupFixture;

/// A window over the lobby stops its touches while it shows, and gives them back on every way out.
TEST_F(CoveringWindowsTest, EachWindowOverTheLobbyClosesTheRoadOnShowAndOpensItOnEveryWayOut) {
    std::vector<bool> road;
    GameEvents::OnOpenRoad.subscribe(canvas, [&road](bool open) { road.push_back(open); });
    struct Case {
        std::string name;
        std::function<UIWindow&()> open;
        std::string wayOut;
    };
    // The return type is spelled out because a deduced one would be the window by value, not a
    // reference to the window on screen.
    const auto offline = [this]() -> UIWindow& {
        UIOffLine& it = window<UIOffLine>();
        it.show();
        return it;
    };
    const auto fish = [this]() -> UIWindow& {
        UIGetFish& it = window<UIGetFish>();
        it.Show(false, 2, {});
        return it;
    };
    const auto upgrade = [this]() -> UIWindow& {
        UIFreeUpgrade& it = window<UIFreeUpgrade>();
        it.Show(1, 0, {});
        return it;
    };
    const auto rating = [this]() -> UIWindow& {
        UIFeedback& it = window<UIFeedback>();
        it.Show({});
        return it;
    };
    const auto amends = [this]() -> UIWindow& {
        UICompensate& it = window<UICompensate>();
        it.show();
        return it;
    };
    const std::vector<Case> cases{
        {"offline later", offline, "Window/Bg/Content/Later"},
        {"offline collect", offline, "Window/Bg/Content/Receive"},
        {"new fish", fish, "Window/NewFish/ContinueBtn"},
        {"free upgrade skip", upgrade, "Window/Btns/SkipBtn"},
        {"rating close", rating, "Assess/AssessClose"},
        {"amends", amends, "Window/GetBtn"},
    };
    for (const Case& one : cases) {
        road.clear();
        // The offline window is opened by two cases, so its reward is marked as not received
        // before each.
        user.setReceiveOffLine(false);
        UIWindow& window = one.open();
        ASSERT_TRUE(window.IsShow()) << one.name;
        // The list was cleared just before, so opening must raise the event exactly once, with
        // false.
        EXPECT_THAT(road, testing::ElementsAre(false)) << one.name;
        press(window, one.wayOut);
        EXPECT_FALSE(window.IsShow()) << one.name;
        ASSERT_FALSE(road.empty()) << one.name;
        // Only the last value counts: the road may be told more than once on the way out, as long
        // as it ends open.
        EXPECT_TRUE(road.back()) << one.name;
        // Gives what the closing window still has running time to end before the next case opens.
        Scene::runFor(0.5);
    }
}

}  // namespace
