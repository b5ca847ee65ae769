/*
 * Follows a sprint in a party harpoon match from pushed input to spent energy. A press by finger,
 * mouse or space bar shows up in GameConfig::isSprintTouch, in the sound held by StripAudioSource
 * and in the falling EnergyTotalTimeValue, which the bar's fill mirrors. The fixture also records
 * the energy and sprint events, so a test can count drain steps and starts as well as read the
 * state. These GameConfig values are global and outlast a match, so tests set the reserve and
 * clear the records before they measure.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "battle/UIBattle.h"
#include "battle/arena/ArenaContactRules.h"
#include "battle/arena/Food.h"
#include "battle/arena/JoyStick.h"
#include "battle/arena/MeatChunks.h"
#include "battle/hud/EnergyRelease.h"
#include "battle/hud/EnergyStrip.h"
#include "battle/roles/ArenaContacts.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Pointer.h"
#include "engine/core/Input.h"
#include "engine/physics/Trigger.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/data/DataManage.h"
#include "framework/events/GameEvents.h"
#include "game/GameConfig.h"
#include "support/RecordProfile.h"
#include "support/RecordingScreens.h"

namespace {

using namespace testing;

// About six of these make one drain step of a tenth of a second, so the single frame that delivers
// an input hardly shifts the drain.
constexpr double frame = 1.0 / 60;

/// The shipped battle screen running a party harpoon match, its sprint button at hand, with the player's fish.
class SprintEnergyTest : public RecordProfile {
protected:
    // The canvas and battle members are already built when this body runs, because default member
    // initialisers come first. That lets the body subscribe on the canvas and show the screen at
    // its end, once the tables, user, mode flags and player are in place.
    SprintEnergyTest() {
        GameWindow::requireContext();
        DataManage::Instance().loadShippedTables();
        user.Init();
        // A user with no matches behind them would get the tutorial, which holds the countdown
        // back.
        user.setPlayGameNumber(5);
        GameConfig::gameType = MatchType::Party;
        GameConfig::isBossMode = false;
        GameConfig::isPartyHarpoonsModel = true;
        player = &Node::create("Player").add<PlayerBase>();
        player->isPlayer = true;
        player->InitControl(nullptr);
        player->setLife(100);
        RoleManage::Instance()->MyControlPlayer = player;
        RoleManage::Instance()->AllAiRoles.clear();
        // Swallows map loads, so the end of a match cannot ask for another scene. The hook is
        // static and outlives the fixture, hence the reset in the destructor.
        UIBattle::loadMap = [](int) {};
        Input::setMultiTouch(false);  // as the lobby leaves it
        GameEvents::OnEnergyChange.subscribe(&canvas, [this](float change) { changes.push_back(change); });
        GameEvents::OnSprintUpOrDown.subscribe(&canvas, [this](bool down) { sprints.push_back(down); });
        battle.Show(MatchType::Party);
        // Long enough to pass the countdown, so a test begins in a running match. The take
        // afterwards drops the screens opened on the way.
        Scene::runFor(4.5);
        screens.take();
    }
    ~SprintEnergyTest() override { UIBattle::loadMap = nullptr; }

    Node& tank() const { return battle.node().child("EnergyTank"); }
    Node& button() const { return tank().child("EnergyRelease"); }
    EnergyStrip& strip() const { return tank().child<EnergyStrip>("EnergyStrip"); }
    float barFill() const { return tank().child<Image>("EnergyStrip/Bar/Fill").fillAmount(); }
    // Runs a frame after queueing the event, so that it has been handled by the time the caller
    // looks at the result.
    static void space(bool down) {
        Input::push({.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, .key = Key::Space});
        Scene::runFrame(frame);
    }
    // Finger 0 serves as the mouse and as the first finger. A test with two fingers passes 1 for
    // the second.
    static void mouse(InputEvent::Kind kind, Vec2 at, int finger = 0) {
        Input::push({.kind = kind, .position = at, .finger = finger});
        Scene::runFrame(frame);
    }
    // Worked out from the button's rect at each call, so the point follows the layout and window
    // size.
    Vec2 buttonMiddle() const { return Canvas::localToScreen(button(), button().rect().center()); }
    /// The button held or let go by the mouse or by the key.
    void hold(bool byKey, bool down) {
        if (byKey) return space(down);
        mouse(down ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp, buttonMiddle());
    }
    /// Holds the button with the given reserve for `seconds`, by the key that stands for a finger.
    void holdFor(float reserve, double seconds) {
        // The reserve and the record are set before the press, since the frame that delivers it
        // already counts towards the drain. The key is still down on return, so the caller has to
        // release it or check what ends the hold.
        GameConfig::EnergyTotalTimeValue = reserve;
        changes.clear();
        space(true);
        Scene::runFor(seconds);
    }
    // Writes a picture when GULPMAW_SHOTS names a folder and does nothing otherwise, so an
    // ordinary run leaves no files behind.
    static void shot(const char* name) {
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (std::string("sprint-") + name + ".png"));
    }

    // Has to stay above battle: members are initialised in order of declaration, and battle is
    // instantiated under this node.
    Node& canvas = Template::parse(R"(<Node name="Canvas" component="Canvas"/>)").instantiate();
    UIBattle& battle = Template::require("UIWindow/UIBattle").instantiate(&canvas).get<UIBattle>();
    RecordingScreens screens;
    PlayerBase* player = nullptr;
    // The amounts sent with OnEnergyChange, in order of arrival; a drain step adds -0.1.
    std::vector<float> changes;
    // The values sent with OnSprintUpOrDown: true when a sprint starts and false when it ends, so
    // one whole sprint leaves exactly that pair.
    std::vector<bool> sprints;
};

TEST_F(SprintEnergyTest, APartyMatchStartsWithAFullBarAndTheButtonLetGo) {
    ASSERT_TRUE(tank().active());
    EXPECT_FLOAT_EQ(GameConfig::EnergyTotalTimeValue, EnergyStrip::fullReserve);
    EXPECT_FLOAT_EQ(barFill(), 1);
    EXPECT_TRUE(button().child("DefaultType").activeSelf());
    EXPECT_FALSE(button().child("DownType").activeSelf());
    EXPECT_TRUE(button().child("Key").activeSelf()) << "the key that holds it is on show";
    shot("idle");
}

TEST_F(SprintEnergyTest, HoldingDrainsATenthATenthAndClampsTheLastStepThenTheSoundStops) {
    // From 0.25 the steps leave 0.15, then 0.05, and the third would reach -0.05 but is held at 0.
    // Half a second has room for more steps, so finding exactly three also shows that the drain
    // stops at zero.
    holdFor(0.25f, 0.5);
    ASSERT_THAT(changes, ElementsAre(-0.1f, -0.1f, -0.1f)) << "the step that finds too little still spends";
    EXPECT_FLOAT_EQ(GameConfig::EnergyTotalTimeValue, 0);
    EXPECT_FALSE(GameConfig::isSprintTouch);
    EXPECT_FALSE(GameConfig::StripAudioSource) << "the sprint sound stops with the reserve";
    EXPECT_FLOAT_EQ(barFill(), 0);
    EXPECT_TRUE(button().child("DownType").activeSelf()) << "the pressed look stays until the release";
    space(false);
    EXPECT_TRUE(button().child("DefaultType").activeSelf());
    EXPECT_FALSE(button().child("DownType").activeSelf());
}

TEST_F(SprintEnergyTest, TheKeyHoldsTheButtonSpendingATenthEveryTenthOfASecond) {
    holdFor(EnergyStrip::fullReserve, 0.35);
    EXPECT_TRUE(GameConfig::isSprintTouch);
    EXPECT_TRUE(GameConfig::StripAudioSource);
    EXPECT_TRUE(button().child("DownType").activeSelf());
    // A lower bound, because a fourth step may fall inside the 0.35 s and the frame of the press.
    // The reserve is then checked against the number of steps recorded.
    ASSERT_GE(changes.size(), 3u);
    EXPECT_NEAR(GameConfig::EnergyTotalTimeValue, EnergyStrip::fullReserve - 0.1f * changes.size(), 1e-4);
    EXPECT_NEAR(barFill(), GameConfig::EnergyTotalTimeValue / EnergyStrip::fullReserve, 1e-4);
    shot("held");
    space(false);
    EXPECT_FALSE(GameConfig::isSprintTouch);
    EXPECT_FALSE(GameConfig::StripAudioSource);
    const std::size_t drained = changes.size();
    Scene::runFor(0.5);
    EXPECT_EQ(changes.size(), drained) << "nothing drains once let go";
}

TEST_F(SprintEnergyTest, SpaceSprintsWhileTheMouseSteers) {
    std::vector<Vec2> moves;
    JoyStick::OnMove.subscribe(&canvas, [&moves](Vec2 direction) { moves.push_back(direction); });
    // Well away from the button, so this press takes hold of the stick and leaves the sprint to
    // the key.
    const Vec2 from = buttonMiddle() + Vec2(-150, 450);
    mouse(InputEvent::Kind::PointerDown, from);
    mouse(InputEvent::Kind::PointerMove, from + Vec2(60, 80));
    holdFor(EnergyStrip::fullReserve, 0.35);
    ASSERT_GE(changes.size(), 3u) << "the key sprints while the mouse holds the stick";
    EXPECT_TRUE(GameConfig::isSprintTouch);
    ASSERT_FALSE(moves.empty());
    // The drag of (60, 80) is 100 long, so its unit direction is (0.6, 0.8). The later (-80, 60)
    // gives (-0.8, 0.6) in the same way.
    EXPECT_NEAR(moves.back().x, 0.6f, 1e-4) << "and the stick still steers";
    EXPECT_NEAR(moves.back().y, 0.8f, 1e-4);
    mouse(InputEvent::Kind::PointerMove, from + Vec2(-80, 60));
    Scene::runFrame(frame);
    EXPECT_NEAR(moves.back().x, -0.8f, 1e-4) << "a new heading while sprinting";
    EXPECT_NEAR(moves.back().y, 0.6f, 1e-4);
    EXPECT_TRUE(GameConfig::isSprintTouch);
    space(false);
    mouse(InputEvent::Kind::PointerUp, from + Vec2(-80, 60));
    EXPECT_FALSE(GameConfig::isSprintTouch);
}

TEST_F(SprintEnergyTest, OnATouchScreenASecondFingerSprintsWhileTheFirstHoldsTheStick) {
    // The constructor switched multi-touch off before the show, so finding it on means the match
    // did it.
    EXPECT_TRUE(Input::multiTouch()) << "the match let the second finger in when it started";
    std::vector<Vec2> moves;
    JoyStick::OnMove.subscribe(&canvas, [&moves](Vec2 direction) { moves.push_back(direction); });
    const Vec2 stick = buttonMiddle() + Vec2(-150, 450);
    mouse(InputEvent::Kind::PointerDown, stick);
    mouse(InputEvent::Kind::PointerMove, stick + Vec2(60, 80));
    changes.clear();
    // Finger 1 lands while finger 0 still holds the stick. The index keeps the two apart: the
    // later move without one belongs to the stick, and the release with 1 ends the sprint.
    mouse(InputEvent::Kind::PointerDown, buttonMiddle(), 1);
    EXPECT_TRUE(button().get<EnergyRelease>().held()) << "the second finger reaches the sprint button";
    EXPECT_TRUE(GameConfig::isSprintTouch);
    Scene::runFor(0.35);
    EXPECT_GE(changes.size(), 3u);
    mouse(InputEvent::Kind::PointerMove, stick + Vec2(-80, 60));
    ASSERT_FALSE(moves.empty());
    EXPECT_NEAR(moves.back().x, -0.8f, 1e-4) << "the first finger still steers";
    EXPECT_NEAR(moves.back().y, 0.6f, 1e-4);
    mouse(InputEvent::Kind::PointerUp, buttonMiddle(), 1);
    EXPECT_FALSE(GameConfig::isSprintTouch);
    mouse(InputEvent::Kind::PointerUp, stick + Vec2(-80, 60));
}

TEST_F(SprintEnergyTest, MouseAndKeyTogetherSprintOnceUntilTheLastLetsGo) {
    // Both orders are run, so each device once starts the sprint and once is the last to let go.
    for (const bool keyFirst : {false, true}) {
        GameConfig::EnergyTotalTimeValue = EnergyStrip::fullReserve;
        sprints.clear();
        hold(keyFirst, true);
        AudioSource* sound = GameConfig::StripAudioSource.get();
        Scene::runFor(0.25);
        changes.clear();
        hold(!keyFirst, true);
        EXPECT_EQ(GameConfig::StripAudioSource.get(), sound) << "the second press does not restart the sound";
        EXPECT_THAT(sprints, ElementsAre(true)) << keyFirst;
        Scene::runFor(0.3);
        // Three steps fit into 0.3 s, and a fourth is allowed for the phase and the frame of the
        // second press. Two drains running side by side would give about six.
        EXPECT_LE(changes.size(), 4u) << "nor spends an extra step";
        hold(keyFirst, false);
        Scene::runFor(0.2);
        EXPECT_TRUE(GameConfig::isSprintTouch) << "the other still holds it";
        EXPECT_TRUE(GameConfig::StripAudioSource);
        EXPECT_TRUE(button().child("DownType").activeSelf());
        EXPECT_THAT(sprints, ElementsAre(true));
        hold(!keyFirst, false);
        EXPECT_FALSE(GameConfig::isSprintTouch);
        EXPECT_FALSE(GameConfig::StripAudioSource);
        EXPECT_THAT(sprints, ElementsAre(true, false));
        EXPECT_TRUE(button().child("DefaultType").activeSelf());
    }
}

TEST_F(SprintEnergyTest, TheWhistleEndsASprintHeldByMouseOrKeyAndALateLetGoIsHarmless) {
    for (const bool byKey : {false, true}) {
        GameEvents::OnGamePauseRecovery.raise(1);  // one second left on the clock
        sprints.clear();
        screens.take();
        hold(byKey, true);
        ASSERT_TRUE(GameConfig::isSprintTouch);
        // Covers the last second on the clock and the short wait before the result opens, with the
        // button held throughout.
        Scene::runFor(2);
        ASSERT_THAT(screens.take(), Contains("party result")) << byKey;
        EXPECT_FALSE(GameConfig::isSprintTouch);
        EXPECT_FALSE(GameConfig::StripAudioSource);
        EXPECT_THAT(sprints, ElementsAre(true, false));
        changes.clear();
        Scene::runFor(0.5);
        EXPECT_THAT(changes, IsEmpty());
        hold(byKey, false);  // the finger leaves the result window
        EXPECT_THAT(sprints, ElementsAre(true, false)) << "a late let-go ends nothing twice";

        // The whistle leaves this flag set, so it is cleared by hand before the screen is shown
        // for another match.
        GameConfig::OnGameOver = false;
        battle.Show(MatchType::Party);
        Scene::runFor(4.5);
        changes.clear();
        Scene::runFor(0.5);
        EXPECT_THAT(changes, IsEmpty()) << "the next match does not sprint unpressed";
        EXPECT_TRUE(button().child("DefaultType").activeSelf());
    }
}

TEST_F(SprintEnergyTest, NoSprintStartsOnAnAlmostEmptyReserveOrForADeadFish) {
    struct Case {
        float reserve;
        float life;
    };
    // One condition fails in each case: 0.05 is less than a step of 0.1 for a living fish, and
    // then the reserve is full but the life is zero.
    for (const Case c : {Case{0.05f, 100}, Case{EnergyStrip::fullReserve, 0}}) {
        player->setLife(c.life);
        // Set beforehand to tell a cleared flag from an untouched one. The low reserve clears it,
        // while the dead fish leaves it as it was.
        GameConfig::isSprintTouch = true;
        holdFor(c.reserve, 0.4);
        EXPECT_THAT(changes, IsEmpty()) << c.reserve << " " << c.life;
        EXPECT_EQ(GameConfig::isSprintTouch, c.reserve >= EnergyRelease::drainStep)
            << "too little energy clears the flag";
        EXPECT_TRUE(button().child("DefaultType").activeSelf());
        EXPECT_FALSE(GameConfig::StripAudioSource);
        space(false);
    }
}

TEST_F(SprintEnergyTest, MeatFillsTheReserveUpToItsCapAndNoFurther) {
    // Reserve before and after one bite worth 0.7: 1.0 becomes 1.7, 3.2 would become 3.9 but stops
    // at 3.5, and 3.5 stays put.
    const std::pair<float, float> cases[] = {{3.2f, 3.5f}, {3.5f, 3.5f}, {1.f, 1.7f}};
    for (const auto& [before, after] : cases) {
        GameConfig::EnergyTotalTimeValue = before;
        Node* made = ArenaContacts::makeFood("Food", 12);
        ASSERT_NE(made, nullptr);
        Scene::runFor(1.1);
        // Calls the contact rule directly with the chunk's trigger, so the check does not depend
        // on physics bringing fish and meat together.
        ArenaContactRules::stay(*player, made->get<Food>().meatChunks()[0]->node().get<Trigger>());
        EXPECT_FLOAT_EQ(GameConfig::EnergyTotalTimeValue, after) << before;
        EXPECT_NEAR(barFill(), after / EnergyStrip::fullReserve, 1e-4);
    }
}

TEST_F(SprintEnergyTest, AMatchThatEndsWithTheButtonHeldLetsItGoAndTheNextStartsClean) {
    holdFor(EnergyStrip::fullReserve, 0.3);
    ASSERT_TRUE(GameConfig::isSprintTouch);
    // The key is still down and no key-up arrives, so hiding the layer has to end the sprint by
    // itself.
    battle.HideMode(false);  // the whistle, a result or an offer takes the layer away
    EXPECT_FALSE(GameConfig::isSprintTouch);
    EXPECT_FALSE(GameConfig::StripAudioSource);
    const std::size_t drained = changes.size();
    Scene::runFor(0.5);
    EXPECT_EQ(changes.size(), drained);
    // This release comes after the sprint has already ended, and the match that follows must start
    // unaffected by it.
    space(false);

    battle.onGameOver();
    battle.Show(MatchType::Party);
    Scene::runFor(4.5);
    changes.clear();
    Scene::runFor(0.5);
    EXPECT_THAT(changes, IsEmpty()) << "the next match does not sprint unpressed";
    EXPECT_FALSE(GameConfig::isSprintTouch);
    EXPECT_TRUE(button().child("DefaultType").activeSelf());
    EXPECT_FLOAT_EQ(GameConfig::EnergyTotalTimeValue, EnergyStrip::fullReserve);
}

TEST_F(SprintEnergyTest, AResumedMatchRefillsTheReserve) {
    GameConfig::EnergyTotalTimeValue = 0.4f;
    // -1 pauses the match and 0 resumes it with the clock as it stood; a positive value would also
    // set the clock to that many seconds.
    GameEvents::OnGamePauseRecovery.raise(-1);
    GameEvents::OnGamePauseRecovery.raise(0);
    EXPECT_FLOAT_EQ(GameConfig::EnergyTotalTimeValue, EnergyStrip::fullReserve);
    EXPECT_TRUE(tank().active());
}

}  // namespace
