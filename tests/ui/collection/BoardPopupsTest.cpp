/*
 * Opens the pop-ups that belong to the merge board and checks how they choose, show and hand back
 * their results: the rare box reel, the critical merge offer and the new fish notice. Some tests
 * reach a window through the board, by a tap or a merge, and follow its answer back into the
 * nests; others call Show directly with their own callback. Windows come from the shared
 * WindowManage. Opening one raises OnOpenRoad with false, and true follows once the lobby is free
 * again, so the tests record that sequence.
 */
#include <functional>
#include <map>

#include "engine/canvas/Image.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/motion/Animation.h"
#include "framework/data/rows/DFishSeat.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "framework/windows/WindowManage.h"
#include "ui/collection/BoardFixture.h"
#include "ui/collection/UIComposeDouble.h"
#include "ui/collection/UINewFishAndNest.h"
#include "ui/collection/UIRareFishBox.h"

namespace {

using testing::ElementsAre;

using BoardPopupsTest = BoardFixture;

// The reel shows five levels, while the candidates stop at the record. The last candidate can win
// only when it stands alone: record 3 has candidates 1, 2 and 3 but pays 1 or 2, and record 1 pays
// 1.
TEST_F(BoardPopupsTest, TheRareBoxPrizeIsAnyCandidateButTheLast) {
    EXPECT_THAT(UIRareFishBox::reelLevels(1), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(UIRareFishBox::candidates(1), ElementsAre(1));
    EXPECT_THAT(UIRareFishBox::candidates(3), ElementsAre(1, 2, 3));
    EXPECT_THAT(UIRareFishBox::reelLevels(15), ElementsAre(6, 7, 8, 9, 10));

    auto& box = *WindowManage::Instance().getWindow<UIRareFishBox>();
    const std::pair<int, std::vector<int>> records[] = {{1, {1}}, {3, {1, 2}}, {15, {6, 7, 8, 9}}};
    for (const auto& [record, winners] : records) {
        user.setCurremtMaxRoleId(record);
        std::map<int, int> wins;
        for (int draw = 0; draw < 400; ++draw) {
            box.Show(4);
            ++wins[box.rewardFishId];
            // Taking the prize closes the window, so each draw begins with a fresh Show.
            box.take(1);
        }
        std::vector<int> seen;
        for (const auto& [level, count] : wins) {
            seen.push_back(level);
            // Each winner needs more than half of an even share, which leaves room for chance.
            // With four winners the even share is 100 of 400 draws and the bar is 50.
            EXPECT_GT(count, 400 / static_cast<int>(winners.size()) / 2) << "record " << record << " fish " << level;
        }
        // The map iterates in level order, so the list is already sorted, and a missing winner
        // fails here just as an unexpected one does.
        EXPECT_EQ(seen, winners) << "record " << record;
    }
}

TEST_F(BoardPopupsTest, AStoppedReelSettlesOnThePrizeAndTakingItFillsTheOpenedNestFirst) {
    DataInitHelper::Deserialize(*Resources::read("Data.bytes"));
    user.setCurremtMaxRoleId(15);
    user.setFishNestGear(3);
    board->initCompose();
    board->OnSpecialBoxReward(1);
    board->sendComposeTimer();
    ASSERT_EQ(slot(0).box(), ComposeItem::BoxKind::Special);

    board->FindClickJudgeBase(at(0));  // A tap on the special box opens it.
    auto& box = *WindowManage::Instance().getWindow<UIRareFishBox>();
    ASSERT_TRUE(box.IsShow());
    // The window remembers the nest by its record id, which counts from 1, so slot 0 is nest 1.
    EXPECT_EQ(box.sendComposeId, 1);
    EXPECT_FALSE(board->isDragging());
    box.stop();
    // The reel needs time to run out after the stop. The buttons and the resting place of the
    // prize, at height 0 in the mask, are valid only once isMoveLogic is false.
    Scene::runFor(3);
    ASSERT_FALSE(box.isMoveLogic);
    EXPECT_TRUE(box.node().child("Window/Btns").activeSelf());
    EXPECT_EQ(box.node().child("Window/Content/Mask").childAt(box.rewardIndex).localPosition().y, 0);
    const int prize = box.rewardFishId;
    shot("rare-box");
    // The video reward is five fish: the opened nest and the three other free ones take four, and
    // one stays counted as an ordinary box.
    box.take(UIRareFishBox::boxesAfterVideo);
    EXPECT_FALSE(box.IsShow());
    EXPECT_THAT(nests(4), ElementsAre(prize, prize, prize, prize));
    EXPECT_EQ(board->ordinaryBoxNumber, 1);  // The fifth waits for a free nest.
}

TEST_F(BoardPopupsTest, SkippingTheCriticalOfferAnswersNoOnceAndCloses) {
    user.setCurremtMaxRoleId(9);
    user.setFishNestGear(3);
    setNests({6, 6, 0, 0});
    board->initCompose();
    // A draw of 0 brings the offer for fish 7. The board's hook is left alone here, so the real
    // window opens and its answer travels back to the board.
    board->drawPercent = [] { return 0; };
    drag(0, at(1));
    auto& offer = *WindowManage::Instance().getWindow<UIComposeDouble>();
    ASSERT_TRUE(offer.IsShow());
    EXPECT_EQ(offer.curFishId, 7);
    DataInitHelper::Deserialize(*Resources::read("Data.bytes"));
    shot("critical-merge");
    offer.answer(false);
    // Refusing must release the reserved nest and leave it empty, with only the merged fish on the
    // board.
    EXPECT_EQ(board->doubleUseIndex, -1);
    EXPECT_THAT(nests(4), ElementsAre(0, 7, 0, 0));

    std::vector<std::tuple<bool, int, int>> answers;
    offer.Show(6, 2, [&](bool accepted, int level, int index) { answers.emplace_back(accepted, level, index); });
    EXPECT_TRUE(offer.IsShow());
    offer.answer(false);
    // This second answer is a yes on purpose: if it got through, the list would hold two entries.
    // The callback may run once per Show.
    offer.answer(true);
    EXPECT_FALSE(offer.IsShow());
    EXPECT_THAT(answers, ElementsAre(std::tuple(false, 6, 2)));
}

TEST_F(BoardPopupsTest, TheRareBoxAndTheCriticalOfferCoverTheLobbyUntilAnswered) {
    std::vector<bool> road;
    GameEvents::OnOpenRoad.subscribe(board, [&](bool open) { road.push_back(open); });
    auto& box = *WindowManage::Instance().getWindow<UIRareFishBox>();
    auto& offer = *WindowManage::Instance().getWindow<UIComposeDouble>();
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> answer;
    };
    const Case cases[] = {
        {"rare box", [&] { box.Show(1); }, [&] { box.take(1); }},
        {"critical offer", [&] { offer.Show(6, 2, {}); }, [&] { offer.answer(false); }},
    };
    for (const Case& one : cases) {
        road.clear();
        one.open();
        EXPECT_THAT(road, ElementsAre(false)) << one.name;
        one.answer();
        // A doubled answer must not raise the event again, or the lobby would be given back twice
        // for one cover.
        one.answer();
        EXPECT_THAT(road, ElementsAre(false, true)) << one.name << ": given back once";
    }
}

TEST_F(BoardPopupsTest, ANewFishHandsOnToWhatFollowsAndGivesTheBarBackWhenNothingDoes) {
    std::vector<bool> road;
    GameEvents::OnOpenRoad.subscribe(board, [&](bool open) { road.push_back(open); });
    std::vector<int> opened;
    // This hook is static and captures a local list by reference, so it has to be cleared before
    // the test returns, as the last line does.
    UINewFishAndNest::openReward = [&](int id) { opened.push_back(id); };
    int talentDraws = 0;
    GameEvents::additionalTalent.subscribe(board, [&] { ++talentDraws; });
    auto& popup = *WindowManage::Instance().getWindow<UINewFishAndNest>();

    DataInitHelper::Deserialize(*Resources::read("Data.bytes"));
    user.setCurremtMaxRoleId(3);
    popup.Show(false);
    popup.goOn();  // Ignored while the fish still merge.
    EXPECT_TRUE(popup.IsShow());
    Scene::runFor(UINewFishAndNest::animationSeconds + 0.5);
    shot("new-fish");
    popup.goOn();
    EXPECT_FALSE(popup.IsShow());
    // No widening and no open talent means nothing follows this notice, so it gives the bar back
    // itself.
    EXPECT_THAT(road, ElementsAre(false, true));
    EXPECT_TRUE(opened.empty());

    // A widening leaves the feature notice and the talent draw to the new-nest notice.
    user.setOpenBuyTalent(1);
    road.clear();
    popup.Show(true);
    Scene::runFor(UINewFishAndNest::animationSeconds + 0.5);
    popup.goOn();
    EXPECT_THAT(opened, ElementsAre(UINewFishAndNest::newNestPopup));
    EXPECT_EQ(talentDraws, 0);
    // No true arrives here: the lobby stays covered because the new-nest notice takes over
    // directly.
    EXPECT_THAT(road, ElementsAre(false));

    // The talent draw is open and no nest was gained, so this time the fish notice starts the draw
    // itself.
    popup.Show(false);
    Scene::runFor(UINewFishAndNest::animationSeconds + 0.5);
    popup.goOn();
    EXPECT_EQ(talentDraws, 1);
    UINewFishAndNest::openReward = {};
}

TEST_F(BoardPopupsTest, EachVideoButtonShowsTheFreeIconOnlyWithTheNoAdvertsPerk) {
    auto& rare = *WindowManage::Instance().getWindow<UIRareFishBox>();
    auto& critical = *WindowManage::Instance().getWindow<UIComposeDouble>();
    auto& newFish = *WindowManage::Instance().getWindow<UINewFishAndNest>();
    // The third pass turns the perk off again, which shows that each Show sets both icons afresh
    // rather than only ever switching to the free one.
    for (const bool noAds : {false, true, false}) {
        SCOPED_TRACE(noAds);
        user.setIsBuySvip(noAds);
        rare.Show(1);
        critical.Show(2, 0, {});
        newFish.Show(false);
        // The first pair spells out its type so that the three window classes share a list of base
        // pointers.
        for (const auto& [window, button] : {std::pair<UIWindow*, const char*>{&rare, "Window/Btns/ContinueBtn"},
                                             {&critical, "Window/Btns/ContinueBtn"},
                                             {&newFish, "Window/NewFish/LookAdBtn"}}) {
            const Node& at = window->node().child(button);
            EXPECT_EQ(at.child("icon_1").activeSelf(), !noAds) << button;
            EXPECT_EQ(at.child("icon_2").activeSelf(), noAds) << button;
        }
    }
}

TEST_F(BoardPopupsTest, TheReelShowsTheCardsOfItsLevelsInTheirSkins) {
    user.setCurremtMaxRoleId(3);
    user.setUseSkinIdToFish(2, 2, true);
    auto& rare = *WindowManage::Instance().getWindow<UIRareFishBox>();
    rare.Show(1);
    // The names under the mask are reel places counted from 0, so place 1 is fish 2 in its chosen
    // skin 2. Place 4 shows fish 5, which is above the record of 3: the reel may show fish that
    // cannot be won yet.
    for (const auto& [picture, look] : {std::pair{"0", "1_1"}, {"1", "2_2"}, {"4", "5_1"}}) {
        EXPECT_EQ(rare.node().child<Image>(std::string("Window/Content/Mask/") + picture).picture(),
                  Res::getFishCardIcon(look));
    }
}

TEST_F(BoardPopupsTest, TheCriticalOfferPlacesItsFishByTheSecondSeatOfTheLevel) {
    DFishSeat seat;
    seat.id = 7;
    seat.position = "90,90,0";
    seat.scale = 2;
    seat.dbPosition = "12,-30,0";
    seat.dbScale = 0.8f;
    // Seven copies of the row mean that a lookup by place and one by id 7 both reach this seat.
    // Its two positions and scales differ, so using the first pair would fail the test.
    DataManage::Instance().cacheTable("DFishSeat", std::vector<DFishSeat>(7, seat));
    auto& critical = *WindowManage::Instance().getWindow<UIComposeDouble>();
    critical.Show(7, 0, {});
    const Node& fish = critical.node().child("Window/Contents/Eff1/1");
    EXPECT_EQ(fish.anchoredPosition(), Vec2(12, -30));
    EXPECT_EQ(fish.localScale(), Vec3(0.8f));
}

TEST_F(BoardPopupsTest, ANewFishPlaysItsMergeAnimationAndParticles) {
    DataInitHelper::Deserialize(*Resources::read("Data.bytes"));
    user.setCurremtMaxRoleId(6);
    auto& popup = *WindowManage::Instance().getWindow<UINewFishAndNest>();
    popup.Show(false);
    const Node& merging = popup.node().child("Window/NewFish/NewFishAni");
    EXPECT_EQ(merging.get<Animation>().current(), UINewFishAndNest::mergeClip);
    EXPECT_TRUE(merging.get<Animation>().isPlaying());
    EXPECT_FALSE(merging.allBelow<ParticleSystem>().empty());
    // The old pair must still be visible at 1.0 seconds and gone at 1.2, which pins the moment of
    // the change to that gap.
    Scene::runFor(1.0);
    EXPECT_TRUE(merging.child("qian").active());  // Still swimming together.
    Scene::runFor(0.2);
    EXPECT_FALSE(merging.child("qian").active());  // Gone into the new fish.
    shot("new-fish-merging");
}

}  // namespace
