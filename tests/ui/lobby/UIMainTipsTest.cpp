/*
 * Raises OnMainToRubbish for three values of the highest fish and checks whether the moving finger
 * appears. The fixture builds the nodes itself and hands both fingers to the component, so no
 * template is loaded. The helpers run scene frames after the event and after the pointer press, so
 * the nodes have had time to change before a test looks at them.
 */
#include "ui/lobby/UIMainTips.h"

#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/core/Input.h"
#include "engine/platform/GameWindow.h"
#include "engine/scene/Scene.h"
#include "framework/events/GameEvents.h"
#include "support/RulesProfile.h"

namespace {

using namespace testing;
using Kind = InputEvent::Kind;

/// The board's hint with its two fingers and no board: the recycle hint comes in by its event.
class UIMainTipsTest : public RulesProfile {
protected:
    UIMainTipsTest() {
        GameWindow::requireContext();
        load();
        Node& screen = Node::create("Screen");
        screen.add<Canvas>();
        Node& holder = Node::create("MainTips", &screen);
        moveFinger = &Node::create("MoveFinger", &holder);
        clickFinger = &Node::create("ClickFinger", &holder);
        moveFinger->setActive(false);
        clickFinger->setActive(false);
        tips = &holder.add<UIMainTips>();
        tips->moveFinger = *moveFinger;
        tips->clickFinger = *clickFinger;
        Scene::runFrame(1.0 / 60);
    }
    ~UIMainTipsTest() override { Scene::quit(); }

    void askForRecycling() const {
        GameEvents::OnMainToRubbish.raise(std::vector<Vec3>{Vec3(0, 0, 0), Vec3(0, -5, 0)});
        Scene::runFor(0.5);
    }
    static void press() {
        Input::push({.kind = Kind::PointerDown, .position = Vec2(10, 10)});
        Scene::runFrame(1.0 / 60);
    }

    UIMainTips* tips = nullptr;
    Node* moveFinger = nullptr;
    Node* clickFinger = nullptr;
};

TEST_F(UIMainTipsTest, TheRecycleFingerWaitsUntilTheTutorialHasStoppedPointing) {
    struct Case {
        int highestFish;
        bool fingerShows;
    };
    // quietUpToFish itself still keeps the finger hidden, so the limit is inclusive. The press at
    // the end of a round puts the finger away, which lets the next round start hidden.
    for (const Case& c : {Case{1, false}, Case{UIMainTips::quietUpToFish, false}, Case{6, true}}) {
        SCOPED_TRACE(c.highestFish);
        user.setCurremtMaxRoleId(c.highestFish);
        askForRecycling();
        EXPECT_EQ(moveFinger->activeSelf(), c.fingerShows);
        press();
        EXPECT_FALSE(moveFinger->activeSelf());
    }
}

}  // namespace
