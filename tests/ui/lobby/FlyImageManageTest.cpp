#include "ui/lobby/FlyImageManage.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>

#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/core/Clock.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "framework/resources/Res.h"
#include "game/rules/ItemId.h"

namespace {

using namespace testing;

/// A canvas with the icons' holder, and a count of icons that have landed on the target.
class FlyImageManageTest : public Test {
protected:
    FlyImageManageTest() {
        GameWindow::requireContext();
        Node& screen = Node::create("Screen");
        screen.add<Canvas>();
        holder = &Node::create("FlayItem", &screen);
    }
    ~FlyImageManageTest() override { Scene::quit(); }

    /// Counts a landing, and checks that the icon is at the target as it lands.
    FlyImageManage::Arrival landing() {
        return [this] {
            ++landed;
            const auto atEnd = [this](const Node* icon) {
                return icon->active() && distance(icon->localPosition(), end) < 0.01f;
            };
            EXPECT_TRUE(std::ranges::any_of(holder->children(), atEnd));
        };
    }

    int activeIcons() const {
        return static_cast<int>(std::ranges::count_if(holder->children(), [](const Node* n) { return n->active(); }));
    }

    const Picture* coin = Res::getMoneyIcon(FlyKind::Gold);
    Node* holder = nullptr;
    const Vec3 start{-100, -400, 0};
    const Vec3 end{200, 700, 0};
    int landed = 0;
};

TEST_F(FlyImageManageTest, ABurstLandsTheLastIconFirstAndEveryIconOnce) {
    ASSERT_NE(coin, nullptr);
    FlyImageManage::Instance().dropMove(coin, 0.5f, 10, start, end, landing(), true);
    EXPECT_EQ(activeIcons(), 10);
    // Grown in 0.1 s, the last icon made leaves after 0.3 s and lands at 0.9 s; the others follow 0.09 s apart.
    Scene::runFor(0.85);
    EXPECT_EQ(landed, 0);
    Scene::runFor(0.1);
    EXPECT_EQ(landed, 1);
    if (const char* folder = std::getenv("GULPMAW_SHOTS"))
        Renderer::screenshot(std::filesystem::path(folder) / "fly-burst.png");
    Scene::runFor(0.71);
    EXPECT_EQ(landed, 9);
    Scene::runFor(0.1);
    EXPECT_EQ(landed, 10);
    EXPECT_EQ(activeIcons(), 0);
    Scene::runFor(1);
    EXPECT_EQ(landed, 10);

    // The next burst reuses the parked icons.
    FlyImageManage::Instance().dropMove(coin, 0.5f, 1, start, end, landing());
    EXPECT_EQ(activeIcons(), 1);
    EXPECT_EQ(holder->childCount(), 1);
}

TEST_F(FlyImageManageTest, IconsWithoutAFreePlaceInTheScatterHoldAtTheStart) {
    // Far more icons than free places 30 apart within the radius.
    constexpr int icons = 400;
    FlyImageManage::Instance().dropMove(coin, 0.5f, icons, start, end, landing());
    Scene::runFor(0.2);
    int atStart = 0;
    for (const Node* icon : holder->children()) {
        EXPECT_LE(distance(icon->localPosition(), start), FlyImageManage::burstRadius + 0.01f);
        if (distance(icon->localPosition(), start) < 0.01f) ++atStart;
    }
    EXPECT_GT(atStart, 0);
    Scene::runFor(FlyImageManage::burstHold(0, icons) + 0.5);
    EXPECT_EQ(landed, icons);
}

TEST_F(FlyImageManageTest, AStraightFlightLeavesTheLastIconFirstAndFliesWhilePausedOrHeld) {
    // Game time stands when the game pauses itself, and when an advert holds it.
    const std::pair<const char*, std::function<void(bool)>> stops[] = {
        {"paused", [](bool stop) { Clock::setTimeScale(stop ? 0 : 1); }},
        {"held", [](bool stop) { Clock::setHeld(stop); }},
    };
    for (const auto& [name, stop] : stops) {
        landed = 0;
        stop(true);
        FlyImageManage::Instance().moveTo(coin, 0.6f, 3, start, end, landing());
        // Delays of 0.3, 0.2 and 0.1 s for the icons made first to last.
        Scene::runFor(0.65);
        EXPECT_EQ(landed, 0) << name;
        Scene::runFor(0.1);
        EXPECT_EQ(landed, 1) << name;
        Scene::runFor(0.2);
        EXPECT_EQ(landed, 3) << name;
        stop(false);
    }
}

}  // namespace
