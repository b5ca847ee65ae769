/*
 * Tests the carousel that slides a fish's skins past the middle. Its slots stand 1.5 apart in a
 * row node, so a row x of -1.5 * i centres slot i, which holds skin i + 1. OnChangeSkin pushes the
 * row during a swipe, OnChoiceSkinOver ends the swipe and starts a glide to the nearest slot, and
 * OnShowFishSkinData reports that slot's index when the glide is done. isComeBack is true while
 * gliding; a new fish or a closing must cancel the glide before it reports.
 */
#include "battle/roles/RoleBase.h"
#include "framework/data/rows/DFishSkin.h"
#include "framework/events/GameEvents.h"
#include "game/rules/MyGlobal.h"
#include "ui/skins/SkinsFixture.h"

namespace {

using SkinCarouselTest = SkinsFixture;

Node& slot(FishSkin& carousel, int index) {
    return *carousel.showSkins.at(index);
}

float rowX(FishSkin& carousel) {
    return carousel.fishSkinParent->localPosition().x;
}

TEST_F(SkinCarouselTest, SlotsShrinkAndRecedeWithTheirDistanceFromTheMiddle) {
    carousel->showFishSkin(*MyGlobal::getDFishSkin(3));
    struct Case {
        float x, scale, depth;
    };
    // Depth is the distance divided by 3 and scale is 1 minus that, both held at 0.5 from a
    // distance of 1.5 on: 0.75 gives depth 0.25 and scale 0.75. Very near the middle the scale is
    // already full, so 0.05 gives scale 1 while the depth still follows at about 0.017.
    const Case cases[] = {{0, 1, 0}, {0.05f, 1, 0.05f / 3}, {0.75f, 0.75f, 0.25f}, {1.5f, 0.5f, 0.5f}, {4, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        // Slot 0 sits at x 0 within the row, so the row's x is also that slot's distance from the
        // middle.
        carousel->fishSkinParent->setLocalPosition(Vec3(c.x, 0, 0));
        carousel->DragAnimation();
        EXPECT_NEAR(slot(*carousel, 0).localScale().x, c.scale, 1e-4) << c.x;
        EXPECT_NEAR(slot(*carousel, 0).localPosition().z, c.depth, 1e-4) << c.x;
    }
}

TEST_F(SkinCarouselTest, AFishStartsOnItsSkinInUseWithLocksOnTheSkinsNotOwned) {
    std::vector<Node*> locked;
    GameEvents::OnFishSkinShowLock.subscribe(carousel, [&locked](Node* target) { locked.push_back(target); });
    user.setCurremtMaxRoleId(4);
    own(3);
    user.setUseSkinIdToFish(3, 3);
    carousel->showFishSkin(*MyGlobal::getDFishSkin(3));
    // Skin 3 is slot 2, so the row starts at -2 * 1.5 = -3. limitX is the same reach as a positive
    // number, (skins - 1) * 1.5, which makes 1.5 for the two skins of fish 4.
    EXPECT_FLOAT_EQ(rowX(*carousel), -3);
    EXPECT_FLOAT_EQ(carousel->limitX, 3);
    EXPECT_EQ(locked, std::vector<Node*>{&slot(*carousel, 1)});
    EXPECT_EQ(carousel->showRoleDic().size(), 3u);

    // A fish of two skins hides the third slot, and the models of the fish before are parked. Past the record even
    // the first skin is locked.
    user.setCurremtMaxRoleId(3);
    locked.clear();
    carousel->showFishSkin(*MyGlobal::getDFishSkin(4));
    EXPECT_FALSE(slot(*carousel, 2).activeSelf());
    EXPECT_FLOAT_EQ(carousel->limitX, 1.5f);
    EXPECT_EQ(rowX(*carousel), 0);
    EXPECT_EQ(locked, (std::vector<Node*>{&slot(*carousel, 0), &slot(*carousel, 1)}));
    // Models are kept for reuse, keyed by look: the three of fish 3 stay, switched off, beside the
    // two of fish 4.
    EXPECT_EQ(carousel->showRoleDic().size(), 5u);
    EXPECT_FALSE(carousel->showRoleDic().at("3_1")->node().activeSelf());
}

TEST_F(SkinCarouselTest, SwipingPastEitherEndHoldsTheRowAtThatEnd) {
    carousel->showFishSkin(*MyGlobal::getDFishSkin(3));
    // Over three seconds of steady swiping, so the row goes on being pushed after it has met the
    // end.
    for (int step = 0; step < 200; ++step) {
        Scene::runFrame(1.0 / 60);
        GameEvents::OnChangeSkin.raise(true);
    }
    EXPECT_NEAR(rowX(*carousel), -3, 1e-3);
    // The check above asks that the row gets to the end within a small tolerance; this one allows
    // no overshoot at all.
    EXPECT_GE(rowX(*carousel), -3);
    for (int step = 0; step < 200; ++step) {
        Scene::runFrame(1.0 / 60);
        GameEvents::OnChangeSkin.raise(false);
    }
    EXPECT_LE(rowX(*carousel), 0);
    EXPECT_NEAR(rowX(*carousel), 0, 1e-3);
}

TEST_F(SkinCarouselTest, AReleaseSettlesOnTheNearestSkinAndReportsIt) {
    std::vector<int> settled;
    GameEvents::OnShowFishSkinData.subscribe(carousel, [&settled](int index) { settled.push_back(index); });
    carousel->showFishSkin(*MyGlobal::getDFishSkin(3));
    // -1.9 is 0.4 from slot 1 at -1.5 and 1.1 from slot 2 at -3, so the glide goes back to slot 1.
    carousel->fishSkinParent->setLocalPosition(Vec3(-1.9f, 0, 0));
    GameEvents::OnChoiceSkinOver.raise();
    EXPECT_TRUE(carousel->isComeBack());
    GameEvents::OnChoiceSkinOver.raise();  // a release while it glides does nothing
    runSeconds(0.5);
    EXPECT_FALSE(carousel->isComeBack());
    EXPECT_FLOAT_EQ(rowX(*carousel), -1.5f);
    EXPECT_EQ(settled, std::vector{1});
}

TEST_F(SkinCarouselTest, ANewFishOrAClosingStopsTheGlideWithoutReportingTheOldSlot) {
    std::vector<int> settled;
    GameEvents::OnShowFishSkinData.subscribe(carousel, [&settled](int index) { settled.push_back(index); });
    carousel->showFishSkin(*MyGlobal::getDFishSkin(3));
    // This glide heads for slot 2 at -3. If it outlived the change of fish it would report index
    // 2, a slot that fish 4 does not fill.
    carousel->fishSkinParent->setLocalPosition(Vec3(-2.9f, 0, 0));
    GameEvents::OnChoiceSkinOver.raise();
    carousel->showFishSkin(*MyGlobal::getDFishSkin(4));
    EXPECT_FALSE(carousel->isComeBack());
    runSeconds(0.5);
    EXPECT_TRUE(settled.empty());
    EXPECT_EQ(rowX(*carousel), 0);

    // Nearest to slot 1, so a glide left running after hideSkinToData would add a 1 to the list.
    carousel->fishSkinParent->setLocalPosition(Vec3(-1.2f, 0, 0));
    GameEvents::OnChoiceSkinOver.raise();
    carousel->hideSkinToData();
    runSeconds(0.5);
    EXPECT_TRUE(settled.empty());
    EXPECT_FALSE(carousel->isComeBack());
}

TEST_F(SkinCarouselTest, ClosingTheWindowInMidSwipeLeavesNothingBehind) {
    own(3);
    skins->Show(3);
    GameEvents::OnChangeSkin.raise(true);
    EXPECT_FALSE(skins->node().child("Bg/ShowMain/Info").activeSelf());
    GameEvents::OnChoiceSkinOver.raise();
    skins->close();
    runSeconds(0.5);
    // The release that ends the swipe after the close moves nothing.
    GameEvents::OnChoiceSkinOver.raise();
    runSeconds(0.5);
    EXPECT_FALSE(skins->IsShow());
    EXPECT_FALSE(carousel->isComeBack());
    for (const auto& [look, model] : carousel->showRoleDic()) EXPECT_FALSE(model->node().activeSelf()) << look;
    skins->Show(3);
    // The swipe hid the info panel and the close came before any slot was reported, so Show has to
    // bring the panel back itself.
    EXPECT_TRUE(skins->node().child("Bg/ShowMain/Info").activeSelf());
}

}  // namespace
