/*
 * Drives the handbook's camera, pointer handler and exhibits directly, without the handbook
 * window, on a set parsed from an inline template. Presses on the touch handler become click and
 * drag events, drag events move the camera, and a tap that hits an exhibit ends in the
 * UIAtlas::openFishSkin hook, which the fixture records. The hooks and the player record outlive a
 * single test, so the fixture sets them up anew each time and puts the hooks back afterwards.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Label.h"
#include "engine/canvas/PointerEvent.h"
#include "engine/core/Settings.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/events/GameEvents.h"
#include "game/record/UserData.h"
#include "support/ShippedTexts.h"
#include "support/TempFolder.h"
#include "ui/atlas/HandbookCameraControl.h"
#include "ui/atlas/HandbookFish.h"
#include "ui/atlas/IPointerHandler.h"
#include "ui/atlas/ShowHandbook.h"
#include "ui/atlas/UIAtlas.h"

namespace {

using testing::ElementsAre;

/// A small set: three ordinary exhibits and two special ones, with a handbook camera, over a new player.
/// Taps and exhibits meet on the canvas through a flat projection: a world point's x and y are its canvas point.
class HandbookTest : public testing::Test {
protected:
    HandbookTest() {
        GameWindow::requireContext();
        Settings::open(profile.path());
        showTextsInEnglish();
        DataManage::Instance().loadShippedTables();
        user.Init();
        ShowHandbook::projection = [](Vec3 world) { return Vec2(world.x, world.y); };
        // Rig has stops for seven ordinary fish while the set holds three exhibits, so the camera
        // tests can use fish 7 without an exhibit for it. A alone has the Level, Red and Lock
        // parts that the redraw test reads.
        Node& root = Template::parse(R"(<Node name="Set">
            <Node name="Rig" component="HandbookCameraControl" cameraMoveSpeed="1000" cameraMoveRange="-12"
                  cameraMoveSpRange="-6" fishAtPositions="-1 -2 -3 -4 -5 -6 -7" spFishAtPositions="-10 -11"/>
            <Node name="Show" component="ShowHandbook" handbookContent="Ordinary" handbookSpecial="Special"
                  handbookFishes="Ordinary/A Ordinary/B Ordinary/C" handbookSpecialFishes="Special/S0 Special/S1">
              <Node name="Ordinary">
                <Node name="A" at="0,0,0" component="HandbookFish" fishId="1" fishExpLevel="Level" fishExpRedPoint="Red" fishUnlock="Lock">
                  <Node name="Level" component="Label"/><Node name="Red"/><Node name="Lock"/>
                </Node>
                <Node name="B" at="100,0,0" component="HandbookFish" fishId="2"/>
                <Node name="C" at="200,0,0" component="HandbookFish" fishId="3"/>
              </Node>
              <Node name="Special">
                <Node name="S0" at="0,0,0" component="HandbookFish" fishId="0"/>
                <Node name="S1" at="400,0,0" component="HandbookFish" fishId="-1"/>
              </Node>
            </Node>
            <Node name="Touch" component="IPointerHandler"/>
          </Node>)")
                         .instantiate();
        camera = &root.child<HandbookCameraControl>("Rig");
        set = &root.child<ShowHandbook>("Show");
        touch = &root.child<IPointerHandler>("Touch");
        exhibitA = &root.child<HandbookFish>("Show/Ordinary/A");
        UIAtlas::openFishSkin = [this](int fishId) { opened.push_back(fishId); };
    }
    // Both hooks are static and would carry over into the next test; the skin hook also captures
    // this and would write to a destroyed vector. Settings close in the body, while the profile
    // folder still exists, because members are destroyed after it.
    ~HandbookTest() override {
        ShowHandbook::projection = nullptr;
        UIAtlas::openFishSkin = [](int) {};
        Settings::close();
    }
    float cameraZ() const { return camera->node().localPosition().z; }
    static PointerEvent at(float x, float y) {
        PointerEvent event;
        event.position = Vec2(x, y);
        return event;
    }

    TempFolder profile;
    UserData& user = UserData::Manage();
    HandbookCameraControl* camera = nullptr;
    ShowHandbook* set = nullptr;
    IPointerHandler* touch = nullptr;
    HandbookFish* exhibitA = nullptr;
    std::vector<int> opened;
};

// Stops are looked up by fish id: 7 takes the seventh ordinary stop, -7. Special ids run 0, -1, so
// -1 takes the second special stop, -11. The test sets _isDefaultMove itself to match the column
// it shows.
TEST_F(HandbookTest, TheCameraJumpsToTheCurrentFishOnlyInTheColumnThatHoldsIt) {
    user.setCurrentRoleId(7);
    camera->_isDefaultMove = true;
    set->ShowHandbookDefault(true);
    EXPECT_EQ(cameraZ(), -7);
    // The special tab with an ordinary fish on does not turn.
    camera->_isDefaultMove = false;
    set->ShowHandbookSpecial(false);
    EXPECT_EQ(camera->node().localPosition(), Vec3(0));
    user.setCurrentRoleId(-1);
    set->ShowHandbookSpecial(true);
    EXPECT_EQ(cameraZ(), -11);
    // A fish past the list of stops stays at the start.
    user.setCurrentRoleId(9);
    camera->_isDefaultMove = true;
    set->ShowHandbookDefault(true);
    EXPECT_EQ(camera->node().localPosition(), Vec3(0));
}

// A drag step is one unit: true raises z and false lowers it, so -5 becomes -6. The result is held
// between 0 and the end of the column that _isDefaultMove picks, -12 or -6.
TEST_F(HandbookTest, DragsNeverTakeTheCameraPastEitherEndOfTheColumn) {
    camera->_isDefaultMove = true;
    EXPECT_EQ(camera->dragTarget(0, true), 0);
    EXPECT_EQ(camera->dragTarget(-12, false), -12);
    EXPECT_EQ(camera->dragTarget(-5, false), -6);
    camera->_isDefaultMove = false;
    // -12 is a valid place in the ordinary column but lies past the special end, so a step up from
    // it lands on -6, not -11.
    EXPECT_EQ(camera->dragTarget(-12, true), -6);
    Scene::runFrame(1.0 / 60);
    camera->_isDefaultMove = true;
    // Forty steps are far more than the twelve units of the column, so the camera is pushed
    // against its end.
    for (int i = 0; i < 40; ++i) GameEvents::OnHandbookDrag.raise(false);
    EXPECT_GE(cameraZ(), -12);
    EXPECT_LT(cameraZ(), -11);
    for (int i = 0; i < 40; ++i) GameEvents::OnHandbookDrag.raise(true);
    EXPECT_LE(cameraZ(), 0);
    EXPECT_GT(cameraZ(), -1);
}

TEST_F(HandbookTest, AnyMoveBetweenDownAndUpIsADragAndOnlyAStillPressTaps) {
    std::vector<Vec3> taps;
    std::vector<bool> drags;
    GameEvents::OnHandbookClick.subscribe(touch, [&](Vec3 point) { taps.push_back(point); });
    GameEvents::OnHandbookDrag.subscribe(touch, [&](bool down) { drags.push_back(down); });
    touch->onPointerDown(at(10, 10));
    touch->onDrag(at(11, 10));  // under the step: no camera step, but no tap either
    touch->onPointerUp(at(11, 10));
    EXPECT_TRUE(taps.empty());
    EXPECT_TRUE(drags.empty());
    touch->onPointerDown(at(10, 10));
    // The direction comes from y: 10 to 0 reports true, then 0 to 30 reports false.
    touch->onDrag(at(10, 0));
    touch->onDrag(at(10, 30));
    touch->onPointerUp(at(10, 30));
    EXPECT_THAT(drags, ElementsAre(true, false));
    touch->onPointerDown(at(10, 10));
    touch->onPointerUp(at(10, 10));
    EXPECT_EQ(taps.size(), 1u);
    // The handlers hold references to the local vectors, so they must go before the test returns.
    GameEvents::OnHandbookClick.unsubscribe(touch);
    GameEvents::OnHandbookDrag.unsubscribe(touch);
}

TEST_F(HandbookTest, ATapHitsTheFirstExhibitWithinReachOfTheShownColumn) {
    set->ShowHandbookDefault(false);
    // 149 from A and 51 from B: both within reach, A is first.
    EXPECT_TRUE(set->OnHandbookClick(Vec3(149, 0, 0), true));
    // 350 is exactly 150 from C, the nearest ordinary exhibit, and misses, while 149 from A was a
    // hit: the reach is strictly under 150. The flag picks the column, so with false the point at
    // 400 meets S1.
    EXPECT_FALSE(set->OnHandbookClick(Vec3(350, 0, 0), true));
    EXPECT_FALSE(set->OnHandbookClick(Vec3(0, 150, 0), true));
    EXPECT_TRUE(set->OnHandbookClick(Vec3(400, 0, 0), false));
    EXPECT_THAT(opened, ElementsAre(1, -1));
}

TEST_F(HandbookTest, RaisingFishDataChangeWithZeroRedrawsEveryExhibit) {
    // Exhibits wake, and start listening, when their column first shows.
    set->ShowHandbookDefault(false);
    user.addFishData(UserData::fishKey(1), 1, true);
    user.setFishExp(1, 5, 0);
    user.setFishRewardIsGet(1, 0, "0");
    GameEvents::OnFishDataChange.raise(0);
    EXPECT_EQ(exhibitA->node().child<Label>("Level").text(), "5");
    EXPECT_TRUE(exhibitA->node().child("Red").activeSelf());
    EXPECT_FALSE(exhibitA->node().child("Lock").activeSelf());
    // "0" marks a reward waiting to be taken and "1" one already taken, so this change alone puts
    // the red point out.
    user.setFishRewardIsGet(1, 0, "1");
    GameEvents::OnFishDataChange.raise(0);
    EXPECT_FALSE(exhibitA->node().child("Red").activeSelf());
}

}  // namespace
