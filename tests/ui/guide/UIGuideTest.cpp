/*
 * Runs steps of the shipped tutorial over a small lobby and checks what the overlay shows, which
 * touches it lets through and how a step ends. The tutorial manager starts a step by number and
 * hands it to the overlay through the screens object; a press, a merge or a direct call ends it,
 * and its number joins the user's list of finished steps. Touches go through the real input queue
 * and hit test, so a frame must run for each to arrive. The hole, finger and panel button appear
 * on timers, which is why most tests wait for the overlay's own delays.
 */
#include "ui/guide/UIGuide.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/canvas/Button.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/SortingOverride.h"
#include "engine/core/Input.h"
#include "framework/data/rows/DGuide.h"
#include "framework/resources/Res.h"
#include "game/tutorial/GuideManage.h"
#include "support/RecordingScreens.h"
#include "ui/collection/BoardFixture.h"
#include "ui/guide/Guide4.h"

namespace {

using testing::ElementsAre;
using Kind = InputEvent::Kind;

/// Hands the tutorial's steps to the overlay, as the game does.
class GuideScreens : public RecordingScreens {
public:
    void showGuide(const DGuide& step, bool tapAnywhere) override { window().Show(step, tapAnywhere); }
    void closeGuide() override { window().close(); }
    // The window is looked up on every call, so no reference to it is held between steps. The
    // result is used without a null check, so the window manager must be able to supply it.
    static UIGuide& window() { return *WindowManage::Instance().getWindow<UIGuide>(); }
};

/// The shipped tutorial over a bare lobby: its battle and pass buttons, the merge board where the lobby keeps it, and
/// the first card of the pass track chooser.
class UIGuideTest : public BoardFixture {
protected:
    UIGuideTest() {
        // The steps are looked up in this table, so it has to be loaded before a test starts one.
        DataManage::Instance().laodDataTable<DGuide>(Res::getDataTablePath("DGuide"));
        // The windows' parent is the canvas's last child.
        Node& windows = *canvas->children().back();
        // The node names are part of the contract: the overlay finds its targets by path, and the
        // helpers below use the same paths.
        Node& lobby = Template::parse(R"(
            <Node name="UIMain" anchor="fill">
              <Node name="Group" anchor="fill">
                <Node name="ComposePanel" anchor="0,0,1,0" pivot="bottom" size="0,1000"/>
                <Node name="DataPanel" anchor="fill">
                  <Node name="PassCheck" component="Button" size="150,150" at="400,200"/>
                  <Node name="GameMode" anchor="fill">
                    <Node name="FightBtn" component="Button" size="400,180" at="0,-100"/>
                  </Node>
                </Node>
              </Node>
            </Node>)")
                          .instantiate(&windows);
        lobby.setName("UIMain");
        // The merge lesson finds the board by this parent and name; one test renames the board to
        // make it unfindable.
        board->node().setParent(&lobby.child("Group/ComposePanel"));
        board->node().setName("ComposeUnit");
        Template::parse(R"(
            <Node name="UIPassCheckChange" anchor="fill">
              <Node name="Window"><Node name="Scroll View"><Node name="Content">
                <Node name="1" size="500,700" at="0,100"/>
              </Node></Node></Node>
            </Node>)")
            .instantiate(&windows)
            .setName("UIPassCheckChange");
        // Counts runs of the button's own action, apart from whatever listener a tutorial step
        // adds to the same button.
        fight().onClick.subscribe(board, [this] { ++fightActions; });
        lobby.moveToFront();
        Scene::runFrame(1.0 / 60);
    }

    UIGuide& guide() const { return GuideScreens::window(); }
    Button& fight() const {
        return canvas->children().back()->child<Button>("UIMain/Group/DataPanel/GameMode/FightBtn");
    }
    bool shown(std::string_view path) const { return guide().node().child(path).active(); }
    const std::vector<int>& done() const { return user.OverGuide(); }

    static void frames(double seconds) { Scene::runFor(seconds); }
    // Press and release are pushed in separate frames, so the overlay and the buttons see a held
    // pointer in between, as with a real finger.
    static void tap(Vec2 at) {
        Input::push({.kind = Kind::PointerDown, .position = at});
        Scene::runFrame(1.0 / 60);
        Input::push({.kind = Kind::PointerUp, .position = at});
        Scene::runFrame(1.0 / 60);
    }
    static void drag(Vec2 from, Vec2 to) {
        Input::push({.kind = Kind::PointerDown, .position = from});
        Scene::runFrame(1.0 / 60);
        // Ten moves, one per frame, carry the pointer in equal parts, so a drag of 20 units moves
        // 2 units a frame.
        for (int step = 1; step <= 10; ++step) {
            Input::push({.kind = Kind::PointerMove, .position = glm::mix(from, to, step / 10.f)});
            Scene::runFrame(1.0 / 60);
        }
        Input::push({.kind = Kind::PointerUp, .position = to});
        Scene::runFrame(1.0 / 60);
    }
    // Uses the middle of the rectangle and not the node's origin, which differ when the pivot is
    // off centre.
    static Vec2 middle(const Node& node) {
        return Canvas::localToScreen(node, (node.rect().min + node.rect().max) / 2.f);
    }

    GuideScreens screens;
    GuideManage& manager = GuideManage::Instance();
    int fightActions = 0;
};

TEST_F(UIGuideTest, PressingTheTargetButtonRunsItsActionAndEndsTheStepOnce) {
    ASSERT_TRUE(manager.TryDoGuide(6, false));
    // The finger comes only after the hole has closed in on the button, so both delays are waited
    // out, with a little to spare.
    frames(UIGuide::holeSeconds + UIGuide::fingerDelaySeconds + 0.1);
    EXPECT_TRUE(shown("Mask"));
    EXPECT_TRUE(shown("MaskFinger"));
    EXPECT_NEAR(glm::distance(middle(guide().hole()), middle(fight().node())), 0, 1);
    // The mask takes a touch beside the hole, and the hole lets the button's through.
    EXPECT_TRUE(Pointer::hitTest(middle(fight().node()) + Vec2(0, 300))->isWithin(guide().node()));
    EXPECT_EQ(Pointer::hitTest(middle(fight().node())), &fight().node());

    // One tap does both jobs: it reaches the button through the hole, so the button's own action
    // runs, and it ends the step.
    tap(middle(fight().node()));
    EXPECT_EQ(fightActions, 1);
    EXPECT_THAT(done(), ElementsAre(6));
    EXPECT_FALSE(guide().IsShow());
    EXPECT_FALSE(GameConfig::isGuideShow);

    tap(middle(fight().node()));
    EXPECT_EQ(fightActions, 2);
    EXPECT_THAT(done(), ElementsAre(6)) << "the step's listener left with it";
}

TEST_F(UIGuideTest, APageOfTextTakesTheTapsThatAreNotItsButtons) {
    // The welcome page in the lobby and the merge lesson's page: a tap on the battle button beneath starts nothing.
    for (const int talk : {3, 5}) {
        SCOPED_TRACE(talk);
        ASSERT_TRUE(manager.TryDoGuide(talk, false));
        frames(0.1);
        tap(middle(fight().node()));
        EXPECT_EQ(fightActions, 0);
        EXPECT_EQ(guide().step(), talk);
        guide().OnClickContinue();
    }
}

TEST_F(UIGuideTest, AWindowOverTheTargetLeavesTheWayOnAndItsOwnWayOutOpen) {
    // A window the player opened before the step came, with a backdrop over the battle button and a close button.
    Node& cover = Template::parse(R"(
        <Node name="UICover" anchor="fill">
          <Node name="Backdrop" component="RaycastTarget" anchor="fill"/>
          <Node name="Close" component="Button" size="120,120" at="300,700"/>
        </Node>)")
                      .instantiate(canvas->children().back());
    cover.moveToFront();
    Scene::runFrame(1.0 / 60);
    ASSERT_TRUE(manager.TryDoGuide(6, false));
    // With the target covered there is no hole to wait for; the overlay offers its panel button
    // after this delay instead.
    frames(UIGuide::panelDelaySeconds + 0.1);
    EXPECT_FALSE(shown("Mask"));
    EXPECT_EQ(guide().targetButton(), nullptr);
    ASSERT_TRUE(shown("NextPanelBtn"));
    // The way on finishes the step without running the battle button's action, which the last
    // check confirms.
    tap(middle(guide().node().child("NextPanelBtn")));
    EXPECT_THAT(done(), ElementsAre(6));
    EXPECT_FALSE(guide().IsShow());
    const Node& close = cover.child("Close");
    // Once the overlay is gone the covering window must get its touches back, so the player can
    // still close it.
    EXPECT_EQ(Pointer::hitTest(middle(close)), &close);
    EXPECT_EQ(fightActions, 0);
}

TEST_F(UIGuideTest, WhileTheHoleShrinksOntoItsButtonNothingElseInItTakesATap) {
    Button& pass = canvas->children().back()->child<Button>("UIMain/Group/DataPanel/PassCheck");
    int passActions = 0;
    pass.onClick.subscribe(board, [&passActions] { ++passActions; });
    ASSERT_TRUE(manager.TryDoGuide(6, false));
    // Early in the shrink the hole is more than twice its final size and reaches over the pass
    // button. What may be pressed therefore cannot be decided by the visible opening alone.
    frames(0.05);
    ASSERT_GT(guide().hole().localScale().x, 2) << "the opening is still wide over the pass button";
    tap(middle(pass.node()));
    EXPECT_EQ(passActions, 0);
    EXPECT_EQ(guide().step(), 6);
    // The real target takes a tap even before the hole has settled, so a quick player does not
    // have to wait.
    tap(middle(fight().node()));
    EXPECT_EQ(fightActions, 1);
    EXPECT_THAT(done(), ElementsAre(6));
    // The step gone, its button's rectangle lets nothing through the next page.
    ASSERT_TRUE(manager.TryDoGuide(3, false));
    tap(middle(fight().node()));
    EXPECT_EQ(fightActions, 1);
}

TEST_F(UIGuideTest, AStepEndedAnotherWayTakesItsListenerHoleAndDelayedCallsAlong) {
    // Step 6 waits on the battle button with its hole still growing and its finger not yet due; step 23 has its panel
    // button due. Each is ended another way before then, and the next step, a talk page, comes.
    for (const int first : {6, 23}) {
        SCOPED_TRACE(first);
        // The finished list is emptied for each round, so it can be compared with a single step
        // number.
        user.OverGuide().clear();
        ASSERT_TRUE(manager.TryDoGuide(first, false));
        // Half the delay leaves the step's timed calls pending, which is the state the test is
        // about.
        frames(UIGuide::panelDelaySeconds / 2);
        manager.TryOverGuide();
        ASSERT_THAT(done(), ElementsAre(first));
        ASSERT_TRUE(manager.TryDoGuide(3, false));
        EXPECT_EQ(guide().targetButton(), nullptr);
        // The unfinished animation must not leave its scale behind, or the next step would begin
        // with a stretched hole.
        EXPECT_EQ(guide().hole().localScale(), Vec3(1));

        // Waits well past the full delay, so a call left over from the ended step would have fired
        // by now.
        frames(UIGuide::panelDelaySeconds + 1);
        EXPECT_FALSE(shown("MaskFinger"));
        EXPECT_FALSE(shown("NextPanelBtn"));
        // Raises the click directly because the talk page would swallow a tap. This way only a
        // listener left behind could end the step.
        fight().onClick.raise();
        EXPECT_EQ(guide().step(), 3) << "a press of the old target ends nothing now";
        EXPECT_THAT(done(), ElementsAre(first));
        guide().OnClickContinue();
        guide().close();
    }
}

TEST_F(UIGuideTest, AHighlightWithIsOpenEndsOnAPressAnywhereElseOnlyOnItsButton) {
    struct Case {
        bool isOpen;
        bool endsOnATapAside;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.isOpen);
        user.OverGuide().clear();
        // The second argument reaches the overlay as tapAnywhere and decides whether the
        // full-screen click button is shown.
        ASSERT_TRUE(manager.TryDoGuide(22, c.isOpen));
        frames(UIGuide::holeSeconds + 0.1);
        EXPECT_EQ(shown("ClickBtn"), c.isOpen);
        // This point lies in the lower left of the canvas, away from the battle and pass buttons,
        // so only the click-anywhere area can answer it.
        tap(Canvas::localToScreen(*canvas, Vec2(-300, -700)));
        EXPECT_EQ(manager.IsOverGuide(22), c.endsOnATapAside);
        // Where the tap aside did nothing, the step is ended by hand, so both rounds reach step
        // 23, which the manager starts by itself.
        if (!c.endsOnATapAside) guide().OnClickEmpty();
        EXPECT_EQ(guide().step(), 23) << "the pass chain goes on to the track chooser";
        guide().OnClickEmpty();
    }
}

TEST_F(UIGuideTest, TheTrackStepShowsItsHoleWithNoFingerAndThePanelButtonLater) {
    // The card is a plain node without a button, so pressing it could not end the step; the panel
    // button has to.
    const Node& card = canvas->children().back()->child("UIPassCheckChange/Window/Scroll View/Content/1");
    ASSERT_TRUE(manager.TryDoGuide(23, false));
    EXPECT_FALSE(shown("NextPanelBtn"));
    frames(UIGuide::panelDelaySeconds + 0.1);
    EXPECT_TRUE(shown("Mask"));
    EXPECT_FALSE(shown("MaskFinger"));
    EXPECT_TRUE(shown("NextPanelBtn"));
    EXPECT_NEAR(glm::distance(middle(guide().hole()), middle(card)), 0, 1);
    tap(middle(guide().node().child("NextPanelBtn")));
    EXPECT_THAT(done(), ElementsAre(23));
    EXPECT_FALSE(guide().IsShow());
}

TEST_F(UIGuideTest, ATargetThatIsNotThereLeavesTheWayOnOpen) {
    // Hiding the button before the step starts makes the target missing from the outset. The mask
    // must then stay off, since it would block the screen with no hole to press through.
    fight().node().setActive(false);
    ASSERT_TRUE(manager.TryDoGuide(6, false));
    EXPECT_FALSE(shown("Mask"));
    frames(UIGuide::panelDelaySeconds + 0.1);
    tap(middle(guide().node().child("NextPanelBtn")));
    EXPECT_THAT(done(), ElementsAre(6));
}

TEST_F(UIGuideTest, TheMergeLessonReleasedOnSlotOneMergesOntoSlotZero) {
    // Two fish of level 1 fill the first two slots, so the lesson has exactly one merge to teach,
    // giving a fish of level 2.
    setNests({1, 1});
    board->initCompose();
    ASSERT_TRUE(manager.TryDoGuide(5, false));
    frames(0.1);
    EXPECT_FALSE(shown("ContinueBtn"));
    for (int i : {0, 1}) {
        // A sorting override lifts both slots above the mask, so they can be seen and dragged
        // while the rest stays covered.
        const auto* layer = slot(i).node().tryGet<SortingOverride>();
        ASSERT_TRUE(layer && layer->enabled());
        EXPECT_EQ(layer->order(), Guide4::slotOrder);
    }
    // A press beside the slots teaches nothing and ends nothing.
    tap(at(0) + Vec2(0, 400));
    EXPECT_TRUE(guide().IsShow());

    // The drag moves only 20 units and is let go over slot 1 itself. The lesson still completes
    // the merge, into the other slot: nests 1, 1 become 2, 0.
    drag(at(1), at(1) + Vec2(20, 0));
    EXPECT_THAT(done(), ElementsAre(5));
    EXPECT_FALSE(guide().IsShow());
    EXPECT_FALSE(slot(1).isUseing);
    EXPECT_EQ(slot(0).fishId(), 2);
    EXPECT_THAT(nests(2), ElementsAre(2, 0));
    EXPECT_EQ(user.curremtMaxRoleId(), 2);
    // The override has to be switched off again, or the slot would keep drawing above later
    // windows.
    EXPECT_FALSE(slot(0).node().get<SortingOverride>().enabled());
}

TEST_F(UIGuideTest, AStepWithoutAMaskLetsNoPressThroughTheHoleOfTheStepBefore) {
    // Step 6 cuts its hole over the battle button; step 17 has no mask and ends on a press anywhere.
    ASSERT_TRUE(manager.TryDoGuide(6, false));
    frames(UIGuide::holeSeconds + 0.1);
    // Ends step 6 without a press, so its hole was still in place when the maskless step begins.
    manager.TryOverGuide();
    ASSERT_TRUE(manager.TryDoGuide(17, true));
    frames(0.1);
    ASSERT_FALSE(shown("Mask"));
    ASSERT_TRUE(shown("ClickBtn"));
    // The touch must land on the overlay even though the battle button lies under the old hole's
    // place.
    EXPECT_TRUE(Pointer::hitTest(middle(fight().node()))->isWithin(guide().node()));
    tap(middle(fight().node()));
    EXPECT_EQ(fightActions, 0) << "the old hole is not shown, so the press is the tutorial's";
    EXPECT_THAT(done(), ElementsAre(6, 17));
}

TEST_F(UIGuideTest, AMergeLessonWithoutItsFingerOrItsBoardEndsAtOnceAndTheTutorialGoesOn) {
    struct Case {
        std::function<void()> breakIt;
        // A board that is there still makes the lesson's merge, by the tutorial's failure release.
        std::vector<int> nestsAfter;
    };
    // The order matters. Renaming the board is undone at the end of each round, while the
    // destroyed finger stays gone, so that case comes last. With no board found nothing can merge
    // and the nests stay 1, 1; with only the finger missing they become 2, 0.
    const Case cases[] = {
        {[this] { board->node().setName("Elsewhere"); }, {1, 1}},
        {[this] { guide().node().child("Pages/5/Tips/Finger").destroy(); }, {2, 0}},
    };
    // Set once for both rounds: the first leaves the pair unmerged, so the second still has two
    // fish to merge.
    setNests({1, 1});
    board->initCompose();
    for (size_t broken = 0; broken < std::size(cases); ++broken) {
        SCOPED_TRACE(broken);
        user.OverGuide().clear();
        cases[broken].breakIt();
        frames(0.1);
        ASSERT_TRUE(manager.TryDoGuide(5, false));
        frames(0.1);
        EXPECT_THAT(done(), ElementsAre(5));
        EXPECT_FALSE(guide().IsShow());
        for (int i : {0, 1}) {
            const auto* layer = slot(i).node().tryGet<SortingOverride>();
            // A slot may have no override at all or a disabled one; both count as not raised.
            EXPECT_FALSE(layer && layer->enabled()) << "slot " << i << " stays below the mask";
        }
        EXPECT_EQ(nests(2), cases[broken].nestsAfter);
        // The tutorial goes on with the next step there is.
        ASSERT_TRUE(manager.TryDoGuide(6, false));
        EXPECT_EQ(guide().step(), 6);
        // Ends step 6 so that the next round can start the lesson again.
        guide().OnClickEmpty();
        board->node().setName("ComposeUnit");
    }
}

TEST_F(UIGuideTest, TheMergeLessonReleasedOnSlotZeroMergesOntoSlotOne) {
    setNests({1, 1});
    board->initCompose();
    ASSERT_TRUE(manager.TryDoGuide(5, false));
    frames(0.1);
    // The mirror of the slot one case: the fish dragged from slot 0 leaves it empty and the result
    // stands in slot 1, so nests 1, 1 become 0, 2.
    drag(at(0), at(0) + Vec2(20, 0));
    EXPECT_THAT(done(), ElementsAre(5));
    EXPECT_FALSE(guide().IsShow());
    EXPECT_FALSE(slot(0).isUseing);
    EXPECT_EQ(slot(1).fishId(), 2);
    EXPECT_THAT(nests(2), ElementsAre(0, 2));
    EXPECT_EQ(user.curremtMaxRoleId(), 2);
}

}  // namespace

TEST_F(UIGuideTest, TheHoleFindsARowOfAWindowOpenedInTheSameFrame) {
    // The store opens on the press that ends the step before, and the buying step points into its list at once,
    // before the list has laid out its rows: the hole must stand over the row's button as it will be drawn.
    Node& store = Template::parse(R"(
        <Node name="UIFishStore" anchor="fill">
          <Node name="Window"><Node name="Bg"><Node name="Contents"><Node name="Fishs"><Node name="AtlasContent"
                size="800,1000" at="0,100">
            <Node name="Viewport" anchor="fill">
              <Node name="Content" component="ColumnLayout" padding="0,160,0,0" spacing="20" anchor="fill">
                <Node name="Header" size="800,120"/>
                <Node name="FishItem" size="800,150">
                  <Node name="BuyBtn" component="Button" size="240,110" at="250,0"/>
                </Node>
              </Node>
            </Node>
          </Node></Node></Node></Node></Node>
        </Node>)")
                      .instantiate(canvas->children().back());
    store.setName("UIFishStore");
    const Node& buy = store.child("Window/Bg/Contents/Fishs/AtlasContent/Viewport/Content/FishItem/BuyBtn");
    // No frame runs between building the store and starting the step, which is the timing under
    // test. The row gets its place from the column layout, not from a position of its own.
    ASSERT_TRUE(manager.TryDoGuide(8, false));
    frames(UIGuide::holeSeconds + 0.1);
    EXPECT_NEAR(glm::distance(middle(guide().hole()), middle(buy)), 0, 1);
    // A hole in the right place is not enough; the touch must also pass through it to the row's
    // button.
    EXPECT_EQ(Pointer::hitTest(middle(buy)), &buy);
}
