/*
 * Sets a player's stars, shows the road window and checks which steps are reached, claimable or
 * finished, and what a claim pays. Cases act through the window's own buttons or by raising game
 * events, then read back the user record, the item nodes and the announcements drained with
 * screens.take(). Reward texts are also granted directly, without the window. Stars have to be set
 * before Show, because the cases read the steps' state as a showing leaves it.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/canvas/Label.h"
#include "engine/scene/Scene.h"
#include "framework/data/rows/DStarLevel.h"
#include "game/GameConfig.h"
#include "game/record/UserAdorn.h"
#include "game/tutorial/GuideManage.h"
#include "ui/adorn/UIGetAdorn.h"
#include "ui/avatars/Destinations.h"
#include "ui/avatars/UIHeadReward.h"
#include "ui/popups/PopupFixture.h"
#include "ui/road/RoadItem.h"
#include "ui/road/RoadReward.h"
#include "ui/road/UIRoadOfEvolution.h"

namespace {

/// Step ids of the shipped road with what the cases need.
constexpr int firstStep = 1;     // star 1, 30 diamonds
constexpr int carnivalStep = 2;  // star 2, opens a system
constexpr int tutorialStep = 7;  // star 9, the first headdress
// A guide step for GuideManage::isAtStep, not an id on the road like the three above.
constexpr int roadLesson = 26;

class RoadOfEvolutionTest : public PopupFixture {
protected:
    RoadOfEvolutionTest() {
        // The hook is global and captures this fixture, so the destructor has to empty it before
        // shopPanels goes away.
        Destinations::openShop = [this](int panel) { shopPanels.push_back(panel); };
    }
    ~RoadOfEvolutionTest() override { Destinations::openShop = {}; }

    // A star is 100 points of segment experience, so setStars(9) stores 900.
    void setStars(int stars) { user.setSegmentExp(stars * 100); }
    // Step ids start at 1 and the items at 0: step 7 is the item at index 6. A step outside the
    // road throws from at().
    RoadItem& item(int step) { return *road.roadItems().at(step - 1); }
    // The button's path is built from the item's node name, which the tutorial case checks to be
    // the step id ("7").
    void claim(int step) {
        press(road, "Bg/Content/Scroll View/Viewport/Content/" + item(step).node().name() + "/Reward/CanGet/GetBtn");
    }

    UIRoadOfEvolution& road = window<UIRoadOfEvolution>();
    std::vector<int> shopPanels;
};

TEST_F(RoadOfEvolutionTest, TheBarShowsTheWayToTheNextStepAndItsMarkerTheStars) {
    // A step of the shipped road whose next step lies two stars or more above it; the player stands one above.
    int step = 0;
    for (const DStarLevel& row : DataManage::rows<DStarLevel>()) {
        const DStarLevel* next = DataManage::Instance().getData<DStarLevel>(row.id + 1);
        // With a gap of one star, standing one above the step would already reach the next one,
        // and no partly filled bar could be seen.
        if (next && next->star - row.star >= 2) {
            step = row.id;
            break;
        }
    }
    ASSERT_GT(step, 0);
    const DStarLevel& here = DataManage::row<DStarLevel>(step);
    const DStarLevel& next = DataManage::row<DStarLevel>(step + 1);
    setStars(here.star + 1);
    road.Show(false);
    // One star into the gap: with four stars between the steps the bar stands at 0.25.
    EXPECT_FLOAT_EQ(item(step).barValue(), 1.0f / static_cast<float>(next.star - here.star));
    Node& marker = item(step).node().child("Slider/Handle Slide Area/Handle/CurBar");
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_EQ(marker.child<Label>("curLevel").text(), std::to_string(here.star + 1));
    road.close();
    // Exactly on the next step's star counts as reached: this bar is full, its marker goes, and
    // the next step unlocks.
    setStars(next.star);
    road.Show(false);
    EXPECT_FLOAT_EQ(item(step).barValue(), 1);
    EXPECT_FALSE(marker.activeSelf());
    EXPECT_FALSE(item(step + 1).node().child("NotUnlocked").activeSelf());
}

TEST_F(RoadOfEvolutionTest, ASystemStepIsClaimedOnTheFirstShowingThatFindsItReached) {
    setStars(1);
    road.Show(false);
    EXPECT_FALSE(user.roadOfEvolutionIsFinish(carnivalStep));
    EXPECT_TRUE(item(carnivalStep).node().child("NotUnlocked").activeSelf());
    // The claim is made by a showing, so the road is closed and shown again after the stars rise
    // from 1 to 2.
    road.close();
    setStars(2);
    road.Show(false);
    EXPECT_TRUE(user.roadOfEvolutionIsFinish(carnivalStep));
    EXPECT_TRUE(item(carnivalStep).node().child("Finish").activeSelf());
    EXPECT_FALSE(item(carnivalStep).node().child("Reward").activeSelf());
}

TEST_F(RoadOfEvolutionTest, AStepPaysOnceHoweverFastTheTaps) {
    setStars(1);
    const int diamonds = user.diamonds();
    road.Show(false);
    claim(firstStep);
    // No frame runs between the two presses, so the first must mark the step as paid before it
    // returns.
    claim(firstStep);
    EXPECT_THAT(screens.take(), testing::ElementsAre("items 2x30"));
    EXPECT_EQ(user.diamonds(), diamonds + 30);
    EXPECT_TRUE(item(firstStep).node().child("Finish").activeSelf());
}

TEST_F(RoadOfEvolutionTest, ALoneAdornmentOrFrameIsGivenAndAnnouncedOnItsOwn) {
    // Reward texts read "type:id" or "type:amount". An adornment is unlocked but not put on, while
    // the head frame granted below is worn at once.
    RoadReward::grant("27:5");
    EXPECT_TRUE(UserAdorn::Manage().getUdAdornInfo(5).isUnlock);
    EXPECT_FALSE(UserAdorn::Manage().getUdAdornInfo(5).isEquip);
    EXPECT_THAT(screens.take(), testing::ElementsAre("adornment 5"));
    RoadReward::grant("20:12");
    EXPECT_TRUE(user.GetUdHeadFrame(12).isHave);
    EXPECT_EQ(user.curHeadFrameIcon(), 12);
    EXPECT_TRUE(window<UIHeadReward>().IsShow());
    // The log was emptied after the adornment, so the check below covers two grants: the frame,
    // which shows in its own window, and "0", which gives nothing.
    RoadReward::grant("0");
    EXPECT_TRUE(screens.take().empty());
}

TEST_F(RoadOfEvolutionTest, ARangeGrantsAWholeNumberWithinBothEnds) {
    // Were the three amounts equally likely, twenty equal draws would come up about once in 1.2
    // billion runs, so asking for two different ones is steady.
    for (int i = 0; i < 20; ++i) RoadReward::grant("2:10,12");
    std::set<std::string> seen;
    for (const std::string& line : screens.take()) seen.insert(line);
    for (const std::string& line : seen) EXPECT_THAT(line, testing::AnyOf("items 2x10", "items 2x11", "items 2x12"));
    EXPECT_GE(seen.size(), 2u);
}

TEST_F(RoadOfEvolutionTest, TheTutorialLocksTheListUntilTheFirstHeaddressIsClaimed) {
    setStars(9);
    road.Show(true);
    EXPECT_FALSE(road.canScroll());
    EXPECT_TRUE(shown(road, "CanClickShop"));
    EXPECT_EQ(item(tutorialStep).node().name(), "7");
    claim(tutorialStep);
    EXPECT_TRUE(road.canScroll());
    EXPECT_FALSE(shown(road, "CanClickShop"));
    EXPECT_TRUE(UserAdorn::Manage().getUdAdornInfo(1).isUnlock);
}

TEST_F(RoadOfEvolutionTest, ARoadClosedBeforeItsLessonCameUpTakesTheLessonWithIt) {
    setStars(GameConfig::UnlcokAdornLevel);
    for (bool closedAtOnce : {true, false}) {
        // The guide is shared by both passes and by other tests, so each pass starts with no
        // lesson running.
        GuideManage::Instance().EndGuide();
        road.Show(true);
        if (closedAtOnce) press(road, "Bg/closeBtn");
        // Forty frames are about 0.67 seconds. The pass that stays open shows that this is long
        // enough for the lesson to appear, which gives the closed pass its meaning.
        for (int frame = 0; frame < 40; ++frame) Scene::runFrame(1.0 / 60);
        EXPECT_EQ(GuideManage::Instance().isAtStep(roadLesson), !closedAtOnce) << closedAtOnce;
    }
    GuideManage::Instance().EndGuide();
}

TEST_F(RoadOfEvolutionTest, AForcedCloseShutsAnOpenRoadAndGivesTheLobbyBack) {
    std::vector<bool> lobby;
    GameEvents::OnOpenRoad.subscribe(canvas, [&](bool open) { lobby.push_back(open); });
    GameEvents::OnForceCloseNoStack.raise();
    // Forcing a close while the road is shut must not signal the lobby, or it would get a "true"
    // with no "false" before it.
    EXPECT_TRUE(lobby.empty());
    road.Show(false);
    GameEvents::OnForceCloseNoStack.raise();
    EXPECT_FALSE(road.IsShow());
    EXPECT_THAT(lobby, testing::ElementsAre(false, true));
    // The handler writes to a local vector, so it must not outlive the test.
    GameEvents::OnOpenRoad.unsubscribe(canvas);
}

TEST_F(RoadOfEvolutionTest, TheShopButtonWaitsForAClaimAllChainAndClosingTellsTheLobby) {
    std::vector<bool> dots;
    std::vector<bool> lobby;
    UIRoadOfEvolution::RefreshRedDot.subscribe(canvas, [&](bool on) { dots.push_back(on); });
    GameEvents::OnOpenRoad.subscribe(canvas, [&](bool open) { lobby.push_back(open); });
    road.Show(false);
    EXPECT_THAT(lobby, testing::ElementsAre(false));
    // While this flag is up the press does nothing: the road stays, and the single 10 in
    // shopPanels below comes from the second press.
    GameConfig::OpenOneKeyRewarding = true;
    press(road, "Bg/ShopBtn");
    EXPECT_TRUE(road.IsShow());
    GameConfig::OpenOneKeyRewarding = false;
    press(road, "Bg/ShopBtn");
    EXPECT_FALSE(road.IsShow());
    EXPECT_THAT(shopPanels, testing::ElementsAre(10));
    EXPECT_THAT(dots, testing::ElementsAre(false));
    EXPECT_THAT(lobby, testing::ElementsAre(false, true));
    GameEvents::OnOpenRoad.unsubscribe(canvas);
}

}  // namespace
