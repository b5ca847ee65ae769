#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/core/Device.h"
#include "engine/core/Settings.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/events/GameEvents.h"
#include "framework/localization/LanguageTable.h"
#include "framework/localization/LocalizationHelper.h"
#include "framework/windows/WindowManage.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"
#include "support/ShippedGame.h"
#include "support/TempFolder.h"
#include "ui/atlas/HandbookCameraControl.h"
#include "ui/atlas/HandbookFish.h"
#include "ui/atlas/IPointerHandler.h"
#include "ui/atlas/ShowHandbook.h"
#include "ui/atlas/UIAtlas.h"
#include "ui/atlas/UIHandbook.h"

namespace {

using testing::ElementsAre;

/// The handbook window from its template with the shipped set, over a new player, with what it raises recorded.
class UIHandbookTest : public testing::Test {
protected:
    UIHandbookTest() {
        ShippedGame::openTables(profile.path());
        user.Init();
        canvas = &ShippedGame::makeCanvas();
        ShippedGame::openWindows(*canvas);
        GameEvents::OnOpenRoad.subscribe(&listener, [this](bool open) { road.push_back(open); });
        GameEvents::DoUIMianFade.subscribe(&listener, [this](float fade) { fades.push_back(fade); });
        UIAtlas::openFishSkin = [this](int fishId) { opened.push_back(fishId); };
        handbook = WindowManage::Instance().getWindow<UIHandbook>();
    }
    ~UIHandbookTest() override {
        GameEvents::OnOpenRoad.unsubscribe(&listener);
        GameEvents::DoUIMianFade.unsubscribe(&listener);
        UIAtlas::openFishSkin = [](int) {};
        ShowHandbook::projection = nullptr;
        GameConfig::isMainTipsOpen = true;
        Settings::close();
    }
    HandbookCameraControl& camera() const { return *HandbookCameraControl::Instance(); }

    TempFolder profile;
    UserData& user = UserData::Manage();
    Node* canvas = nullptr;
    UIHandbook* handbook = nullptr;
    Object listener;
    std::vector<bool> road;
    std::vector<float> fades;
    std::vector<int> opened;
};

TEST_F(UIHandbookTest, OpeningCoversTheLobbyAndGoesToTheCurrentFishAndBackUncoversIt) {
    user.setCurrentRoleId(7);
    handbook->show();
    ASSERT_NE(HandbookCameraControl::Instance(), nullptr);
    EXPECT_EQ(camera().node().localPosition().z, camera().fishAtPositions.at(6));
    EXPECT_FALSE(GameConfig::isMainTipsOpen);
    EXPECT_TRUE(camera().handbookBg->activeSelf());
    // The special tab with an ordinary fish on starts at the top of its column.
    handbook->OnClickSpecialFish();
    EXPECT_EQ(camera().node().localPosition(), Vec3(0));
    EXPECT_FALSE(handbook->_isClickDefault);
    handbook->btnCallBack_back();
    EXPECT_TRUE(GameConfig::isMainTipsOpen);
    EXPECT_FALSE(camera().handbookBg->activeSelf());
    EXPECT_THAT(road, ElementsAre(false, true));
    EXPECT_THAT(fades, ElementsAre(0.0f, 1.0f));
    EXPECT_FALSE(handbook->node().activeSelf());
}

TEST_F(UIHandbookTest, ATapOnAnExhibitOpensItsSkinsAndClosesTheHandbook) {
    user.setCurrentRoleId(3);
    handbook->show();
    // Seen from above, a thousand canvas units to a world unit: the exhibits lie far apart.
    ShowHandbook::projection = [](Vec3 world) { return Vec2(world.x, world.z) * 1000.0f; };
    ShowHandbook& set = *ShowHandbook::Instance();
    const Vec3 third = set.handbookFishes.at(2)->GetClickPosition();
    GameEvents::OnHandbookClick.raise(third + Vec3(0.1f, 0, 0));
    EXPECT_THAT(opened, ElementsAre(3));
    EXPECT_FALSE(handbook->node().activeSelf());
    EXPECT_FALSE(set.handbookContent->activeSelf());
    // A tap far from every exhibit does nothing.
    handbook->show();
    GameEvents::OnHandbookClick.raise(third + Vec3(0.15f, 0, 0));
    EXPECT_THAT(opened, ElementsAre(3));
    EXPECT_TRUE(handbook->node().activeSelf());
}

TEST_F(UIHandbookTest, ClosedFromTheStackItTakesTheExhibitsAlong) {
    for (const bool special : {false, true}) {
        handbook->show();
        if (special) handbook->OnClickSpecialFish();
        ShowHandbook& set = *ShowHandbook::Instance();
        ASSERT_TRUE(set.handbookContent->activeSelf() || set.handbookSpecial->activeSelf());
        // As the system's back and every window opened over it close it, not through its own back button.
        WindowManage::Instance().closeCurrentWindow();
        EXPECT_FALSE(handbook->node().activeSelf());
        EXPECT_FALSE(set.handbookContent->activeSelf()) << special;
        EXPECT_FALSE(set.handbookSpecial->activeSelf()) << special;
        // Its water and camera too, or the lobby would be drawn through them.
        EXPECT_FALSE(camera().handbookBg->activeSelf()) << special;
        EXPECT_FALSE(camera().handbookCamera->activeSelf()) << special;
    }
}

TEST_F(UIHandbookTest, OnlyTheNearExhibitsOfTheShownColumnShowTheirPanels) {
    user.setCurrentRoleId(1);
    const auto shownPanels = [](const std::vector<Handle<HandbookFish>>& column) {
        std::vector<int> shown;
        for (const Handle<HandbookFish>& fish : column) {
            if (fish->panel->activeSelf()) shown.push_back(fish->fishId);
        }
        return shown;
    };
    ShowHandbook::projection = [](Vec3 world) { return Vec2(world.x, world.z); };
    for (int opening = 0; opening < 2; ++opening) {
        handbook->show();
        Scene::runFrame(1.0 / 60);
        ShowHandbook& set = *ShowHandbook::Instance();
        // The camera stands before the first exhibits, and the column not shown keeps every panel hidden.
        EXPECT_THAT(shownPanels(set.handbookFishes), ElementsAre(1)) << opening;
        EXPECT_THAT(shownPanels(set.handbookSpecialFishes), ElementsAre()) << opening;
        WindowManage::Instance().closeCurrentWindow();
        EXPECT_THAT(shownPanels(set.handbookFishes), ElementsAre()) << opening;
    }
}

TEST_F(UIHandbookTest, TheExhibitsNearestTheCameraShowAtOnceAndTheRestOverTheNextFrames) {
    ShowHandbook::projection = [](Vec3 world) { return Vec2(world.x, world.z); };
    const auto shown = [](const std::vector<Handle<HandbookFish>>& column) {
        std::vector<int> ids;
        for (const Handle<HandbookFish>& fish : column) {
            if (fish->node().activeSelf()) ids.push_back(fish->fishId);
        }
        return ids;
    };
    // The camera goes to the tenth exhibit's stop, beside the ninth: the nearest down the gallery come first.
    user.setCurrentRoleId(10);
    handbook->show();
    ShowHandbook& set = *ShowHandbook::Instance();
    EXPECT_THAT(shown(set.handbookFishes), ElementsAre(9, 10, 11, 12, 13, 14));
    Scene::runFrame(1.0 / 60);
    EXPECT_EQ(shown(set.handbookFishes).size(), size_t(ShowHandbook::exhibitsAtOnce + ShowHandbook::exhibitsPerFrame));
    for (int frame = 0; frame < 4; ++frame) Scene::runFrame(1.0 / 60);
    EXPECT_EQ(shown(set.handbookFishes).size(), set.handbookFishes.size());
    // The other column, and this one again after it closes, start over from the camera.
    handbook->OnClickSpecialFish();
    EXPECT_EQ(shown(set.handbookSpecialFishes).size(), size_t(ShowHandbook::exhibitsAtOnce));
    WindowManage::Instance().closeCurrentWindow();
    Scene::runFrame(1.0 / 60);
    user.setCurrentRoleId(1);
    handbook->show();
    EXPECT_THAT(shown(set.handbookFishes), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(UIHandbookTest, AFingerOnAnExhibitOpensThatFishAndAFingerOnOpenWaterNothing) {
    // The game's own way from the set to the canvas, through the interface's camera.
    MyTools::MainCanvas = &canvas->get<Canvas>();
    Node& interfaceCamera = Template::parse(R"(<Node name="UICamera" component="Camera"/>)").instantiate();
    MyTools::UICamera = &interfaceCamera.get<Camera>();
    user.setCurrentRoleId(1);
    handbook->show();
    const Camera* lens = Camera::main();
    ASSERT_NE(lens, nullptr);
    IPointerHandler& touch = handbook->node().child<IPointerHandler>("Touch");
    const auto tapAt = [&touch](Vec2 screen) {
        PointerEvent event;
        event.position = screen;
        touch.onPointerDown(event);
        touch.onPointerUp(event);
    };
    // Away from the middle of the screen, where every exhibit's finger lands only when the tap is read right.
    const Vec3 second = ShowHandbook::Instance()->handbookFishes.at(1)->GetClickPosition();
    const Vec2 onSecond(lens->worldToScreen(second));
    const Vec2 middle = Vec2(Device::current().screenSize) / 2.0f;
    ASSERT_GT(glm::distance(onSecond, middle), 10.0f);
    tapAt(Vec2(onSecond.x > middle.x ? 2.0f : static_cast<float>(Device::current().screenSize.x) - 2.0f, middle.y));
    EXPECT_TRUE(opened.empty());
    tapAt(onSecond);
    EXPECT_THAT(opened, ElementsAre(2));
    MyTools::MainCanvas = {};
    MyTools::UICamera = {};
}

}  // namespace
