/*
 * Checks the rules of the merge board: merging, moving, swapping, recycling, buying, income and
 * the boxes that drop in. Each test writes nest records and user values first and then calls
 * initCompose, which builds the slots and the buy offer from them. After that, drag and buyFish
 * act for the player, sendComposeTimer advances the board by one tick, and Scene::runFor lets
 * animations pass. Results are read twice, from the slots and from the stored nests, because the
 * two have to agree for a rebuild to lose nothing. Random draws and pop-ups are replaced through
 * the board's hooks.
 */
#include "framework/events/GameEvents.h"
#include "ui/collection/BoardFixture.h"

namespace {

using testing::ElementsAre;

using MergeBoardTest = BoardFixture;

TEST_F(MergeBoardTest, TwoFishOfALevelMergeIntoTheNextAndANewRecordWidensTheBoard) {
    setNests({1, 1});
    board->initCompose();
    bool nestGained = false;
    // The hook stands in for the new fish window and keeps its argument, which says whether the
    // record also brought a nest.
    board->openNewFish = [&](bool gained) { nestGained = gained; };
    drag(0, at(1));
    EXPECT_FALSE(slot(0).isUseing);
    EXPECT_EQ(slot(1).fishId(), 2);
    EXPECT_THAT(nests(2), ElementsAre(0, 2));
    EXPECT_EQ(user.curremtMaxRoleId(), 2);
    EXPECT_EQ(user.currentRoleId(), 2);
    EXPECT_EQ(user.fishNestGear(), 2);
    EXPECT_TRUE(nestGained);
    EXPECT_TRUE(board->newFishTips);
    EXPECT_THAT(screens.take(), testing::Contains("showcase 2"));
}

TEST_F(MergeBoardTest, CardsMoveToEmptyNestsSwapWithOtherLevelsAndTopLevelsDoNotMerge) {
    user.setCurremtMaxRoleId(fishRows);
    user.setFishNestGear(3);
    setNests({fishRows, fishRows, 3, 0});
    board->initCompose();
    // fishRows is the highest level, so there is no next fish to make. Equal cards at the top must
    // neither merge nor vanish.
    drag(0, at(1));  // Two top-level fish stay as they are.
    EXPECT_THAT(nests(4), ElementsAre(fishRows, fishRows, 3, 0));
    EXPECT_TRUE(slot(0).showsFish());
    drag(2, at(3));
    EXPECT_THAT(nests(4), ElementsAre(fishRows, fishRows, 0, 3));
    // Different levels trade places: the 3 goes from nest 3 to nest 0 and the top fish from nest 0
    // to nest 3, in the records and in the slots.
    drag(3, at(0));
    EXPECT_THAT(nests(4), ElementsAre(3, fishRows, 0, fishRows));
    EXPECT_EQ(slot(3).fishId(), fishRows);
    EXPECT_EQ(slot(0).fishId(), 3);
}

TEST_F(MergeBoardTest, ABadDropPutsTheCardBackWithNoFishLostOrDoubled) {
    user.setCurremtMaxRoleId(7);
    user.setFishNestGear(3);
    setNests({2, 2, 0, 0});
    board->initCompose();
    board->OnRareBoxReward(0, 1, 2);  // A box of fish 2 lands in nest 3.
    ASSERT_TRUE(slot(2).isOnBox());
    const Vec2 outside = at(0) + Vec2(-5000, 5000);
    // A drop outside the board and a drop on a closed box have to end alike. The box's fish 2 is
    // already in the record of the third nest, so the list reads 2, 2, 2, 0 throughout.
    for (const Vec2 drop : {outside, at(2)}) {
        drag(0, drop);
        EXPECT_THAT(nests(4), ElementsAre(2, 2, 2, 0));
        // The refused card glides home for a tenth of a second before it is parked.
        EXPECT_FALSE(slot(0).showsFish());
        EXPECT_TRUE(board->dragSlot().node().activeSelf());
        // The two waits look at the glide halfway, at 0.05 seconds, and after its end, at 0.15.
        Scene::runFor(0.05);
        EXPECT_TRUE(board->dragSlot().node().activeSelf());
        Scene::runFor(0.1);
        EXPECT_TRUE(slot(0).showsFish());
        EXPECT_FALSE(board->isDragging());
        EXPECT_FALSE(board->dragSlot().node().activeSelf());
    }
    // A pop-up that opens during the drag sends the card home too.
    board->FindClickJudgeBase(at(0));
    GameEvents::OnOpenRoad.raise(false);
    // This nest holds the same level, so the drop would merge if the pop-up had not called the
    // drag off.
    board->DoPointerUp(at(1));
    GameEvents::OnOpenRoad.raise(true);
    EXPECT_THAT(nests(4), ElementsAre(2, 2, 2, 0));
    EXPECT_TRUE(slot(0).showsFish());
    EXPECT_EQ(slot(1).fishId(), 2);
}

TEST_F(MergeBoardTest, RecyclingPaysAHundredthOfOnePaymentAndEmptiesTheNest) {
    setNests({2, 0});
    board->initCompose();
    user.setMoney(BigInt(0));
    drag(0, recycle());
    // Fish 2 pays 600 at a time, and a hundredth of that is 6.
    EXPECT_EQ(user.money(), BigInt(6));
    EXPECT_THAT(nests(2), ElementsAre(0, 0));
    EXPECT_FALSE(slot(0).isUseing);
}

TEST_F(MergeBoardTest, BuyingSpendsThePriceOnceAndAFullBoardOrShortGoldSpendsNothing) {
    user.setMoney(BigInt(5000));
    board->initCompose();
    EXPECT_EQ(board->curBuyFishId, 1);
    board->buyFish();
    EXPECT_EQ(user.money(), BigInt(4000));
    EXPECT_THAT(nests(2), ElementsAre(1, 0));
    // The first fish cost 1000 of the 5000. The second costs 2000 and leaves 2000, which the
    // refused third purchase must not touch.
    EXPECT_EQ(board->curBuyCost, BigInt(2000));  // The price doubled.
    board->buyFish();
    EXPECT_EQ(user.money(), BigInt(2000));
    board->buyFish();  // Both nests are taken.
    EXPECT_EQ(user.money(), BigInt(2000));
    EXPECT_THAT(nests(2), ElementsAre(1, 1));

    // Freeing a nest makes gold the only obstacle. The money is set after the recycling because
    // recycling pays as well.
    drag(0, recycle());
    user.setMoney(BigInt(100));
    int fastGold = 0;
    board->openFastGold = [&] { ++fastGold; };
    board->buyFish();
    EXPECT_EQ(user.money(), BigInt(100));
    EXPECT_EQ(fastGold, 1);
    // The missing price is left in GameConfig, so it must be the current, already doubled one.
    EXPECT_EQ(GameConfig::dailyFastBuyCost, board->curBuyCost);
    EXPECT_THAT(nests(2), ElementsAre(0, 1));
}

TEST_F(MergeBoardTest, TheBuyOfferStepsDownToWhatGoldAffordsAndTalentThreeDiscountsAtMostEightyPercent) {
    // With plenty of gold these offers come to half the record, rounded down and at least 1:
    // record 7 gives 3, and record 1 gives 1.
    const std::pair<int, int> offers[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}};
    user.setMoney(BigInt(1e9));
    for (const auto& [record, level] : offers) {
        user.setCurremtMaxRoleId(record);
        board->initCompose();
        EXPECT_EQ(board->curBuyFishId, level) << "record " << record;
    }
    user.setCurremtMaxRoleId(7);
    user.setMoney(BigInt(0));
    board->initCompose();
    // With no gold at all the offer stops at fish 1 instead of going below it, so the button still
    // has a fish and a price.
    EXPECT_EQ(board->curBuyFishId, 1);
    EXPECT_EQ(board->curBuyCost, BigInt(1000));
    // The talent is a percentage off the 1000: 30 leaves 700, while 85 is held at 80 and leaves
    // 200. The price is worked out in initCompose, hence the rebuild after each change.
    for (const auto& [talent, price] : {std::pair(85.0f, 200), {0.0f, 1000}, {30.0f, 700}}) {
        user.getTalentData(3).talentValue = talent;
        board->initCompose();
        EXPECT_EQ(board->curBuyCost, BigInt(price)) << "talent " << talent;
    }
}

TEST_F(MergeBoardTest, EachFishPaysEveryThirdTickWithEveryBonusInTurn) {
    setNests({2, 0});
    board->initCompose();
    user.setMoney(BigInt(0));
    board->sendComposeTimer();
    board->sendComposeTimer();
    EXPECT_EQ(user.money(), BigInt(0));
    board->sendComposeTimer();
    EXPECT_EQ(user.money(), BigInt(600));
    EXPECT_EQ(user.getFishNestUseFish(1).countTime, 0);

    GameConfig::mainIncomeSpeedUpOn = true;
    user.setShopOutPutAddition(true);
    user.setShopSVipOutPutAddition(true);
    user.getTalentData(8).talentValue = 20;
    for (int tick = 0; tick < 3; ++tick) board->sendComposeTimer();
    // The first payment of 600 is still there. The second is 600 times 3, times 1.5, times 2,
    // times 1.2 for the talent of 20, which makes 6480, so the total is 7080.
    EXPECT_EQ(user.money(), BigInt(600 + 600 * 3 * 3 / 2.0 * 2 * 12 / 10));
    // One payment covers three ticks, so the income per second is 6480 / 3 = 2160.
    EXPECT_EQ(board->getAllPerSecondIncome(), BigInt(6480.0 / 3));
}

TEST_F(MergeBoardTest, AMergedFishKeepsTheTargetsCountAndARebuildRestoresTheStoredOne) {
    user.setCurremtMaxRoleId(5);
    user.setFishNestGear(3);
    setNests({1, 1, 0, 0});
    // The target nest, record 2 and slot 1, starts with two ticks counted and the dragged card
    // with none, so the count after the merge shows whose was kept.
    user.setFishNestUseFish(2, 1, 2);
    board->initCompose();
    EXPECT_EQ(slot(1).incomeTimer, 2);
    drag(0, at(1));
    EXPECT_EQ(slot(1).incomeTimer, 2);
    user.setMoney(BigInt(0));
    board->sendComposeTimer();  // Nothing counts while the two cards merge.
    EXPECT_EQ(slot(1).incomeTimer, 2);
    // Once the merge animation is over the next tick is the third, and the nest pays at the new
    // level: 600 for fish 2.
    Scene::runFor(ComposeItem::mergeSeconds + 0.1);
    board->sendComposeTimer();
    EXPECT_EQ(user.money(), BigInt(600));
}

TEST_F(MergeBoardTest, OrdinaryBoxesDropEveryThirtySecondsFromFishSevenAndOpenByThemselves) {
    user.setCurremtMaxRoleId(7);
    user.setFishNestGear(3);
    board->initCompose();
    // The box is due on the thirtieth tick, so 29 ticks must leave the board empty.
    for (int tick = 0; tick < 29; ++tick) board->sendComposeTimer();
    EXPECT_FALSE(slot(0).isUseing);
    board->sendComposeTimer();
    EXPECT_TRUE(slot(0).isOnBox());
    EXPECT_THAT(nests(4), ElementsAre(1, 0, 0, 0));  // Written at once, so a rebuild keeps the fish.
    // The box stays closed for boxOpenSeconds and then bursts for boxOpeningSeconds. The extra 0.1
    // lands just inside the second stage, and the next wait lands just past its end.
    Scene::runFor(ComposeItem::boxOpenSeconds + 0.1);
    EXPECT_TRUE(slot(0).isBoxOpening());  // Bursting open: the fish is not out yet.
    EXPECT_FALSE(slot(0).showsFish());
    Scene::runFor(ComposeItem::boxOpeningSeconds);
    EXPECT_TRUE(slot(0).showsFish());

    user.setCurremtMaxRoleId(fishRows);
    // The count starts over after a drop, so another thirty ticks bring the next box to the next
    // free nest. At the top record it holds fish 2 instead of fish 1.
    for (int tick = 0; tick < 30; ++tick) board->sendComposeTimer();
    EXPECT_EQ(slot(1).fishId(), 2);
}

TEST_F(MergeBoardTest, CarnivalBoxesFillEveryFreeNestReservedOnesTooAndOpenAsSoonAsARainsBoxes) {
    user.setCurremtMaxRoleId(12);
    user.setFishNestGear(3);
    setNests({3, 0, 0, 3});
    board->initCompose();
    board->doubleUseIndex = 1;  // held for a second card, which an ordinary box would leave alone
    GameConfig::carnivalAwardNumber = 3;
    board->sendComposeTimer();
    // Three boxes meet two free nests, 1 and 2, so one stays counted for a later tick.
    EXPECT_EQ(GameConfig::carnivalAwardNumber, 1) << "one waits for a nest";
    EXPECT_TRUE(slot(1).isOnBox());
    EXPECT_TRUE(slot(2).isOnBox());
    EXPECT_THAT(nests(4), ElementsAre(3, 2, 2, 3)) << "the default level, written at once";
    Scene::runFor(ComposeItem::rainBoxOpenSeconds + ComposeItem::boxOpeningSeconds + 0.1);
    EXPECT_TRUE(slot(1).showsFish());
    EXPECT_TRUE(slot(2).showsFish());
    // The count is static, so the box left over would otherwise reach the next test's board.
    GameConfig::carnivalAwardNumber = 0;
}

TEST_F(MergeBoardTest, ABoxDueOnAFullBoardIsDroppedAndSkipsThatTicksIncome) {
    user.setCurremtMaxRoleId(7);
    user.setFishNestGear(1);
    setNests({1, 1});
    board->initCompose();
    // One tick short of thirty, so the next tick is the one on which a box falls due.
    GameConfig::ordinaryBoxTime = 29;
    user.setMoney(BigInt(0));
    // Both fish would pay on the coming tick as well. That tick goes to the box, and the payment
    // arrives one tick later: 300 from each fish 1, 600 together.
    slot(0).incomeTimer = slot(1).incomeTimer = 2;
    board->sendComposeTimer();
    EXPECT_EQ(user.money(), BigInt(0));
    EXPECT_EQ(board->ordinaryBoxNumber, 0);
    board->sendComposeTimer();
    EXPECT_EQ(user.money(), BigInt(600));
}

// The hint needs a full board without a pair. It comes on the first tick, then at most once in ten
// seconds, and stops as soon as a nest is free.
TEST_F(MergeBoardTest, AStuckFullBoardPointsToTheRecycleButtonEveryTenSeconds) {
    setNests({1, 2});
    board->initCompose();
    int hints = 0;
    GameEvents::OnMainToRubbish.subscribe(board, [&](const std::vector<Vec3>& points) {
        ++hints;
        EXPECT_EQ(points.at(0), slot(0).node().position());
    });
    board->sendComposeTimer();
    board->sendComposeTimer();
    EXPECT_EQ(hints, 1);
    // The pause between hints runs on scene time, not on ticks, so time has to pass before the
    // next tick can show another.
    Scene::runFor(10.5);
    board->sendComposeTimer();
    EXPECT_EQ(hints, 2);
    drag(0, recycle());
    Scene::runFor(10.5);
    board->sendComposeTimer();
    EXPECT_EQ(hints, 2);
}

TEST_F(MergeBoardTest, OnlyTheLastMatchsOwnTimeTurnsIntoBoxes) {
    user.setCurremtMaxRoleId(7);
    user.setFishNestGear(3);
    struct Case {
        int type;
        float live;
        int battle;
        int boxes;
    };
    // Each full thirty of the match's own time gives a box: 61 gives 2 and 90 gives 3. In the
    // first case 29.9 gives none, although the leftover battle time of 90 would be worth three.
    for (const Case c : {Case{MatchType::Survival, 29.9f, 90, 0}, Case{MatchType::Survival, 61, 0, 2},
                         Case{MatchType::Battle, 0, 90, 3}}) {
        // Boxes write their fish into the records at once, so the nests are emptied before each
        // case.
        setNests({0, 0, 0, 0});
        GameConfig::gameType = c.type;
        GameConfig::liveThisGameTime = c.live;
        GameConfig::battleThisGameTime = c.battle;
        board->initCompose();
        int boxes = 0;
        for (ComposeItem* s : board->slots()) boxes += s->isOnBox();
        EXPECT_EQ(boxes, c.boxes) << "type " << c.type << " live " << c.live;
    }
}

TEST_F(MergeBoardTest, ARebuildAfterAnUnansweredWideningKeepsEveryFishInItsNest) {
    setNests({1, 1});
    board->initCompose();
    drag(0, at(1));  // Fish 2 widens the board; the notice is never answered.
    ASSERT_EQ(user.fishNestGear(), 2);
    board->initCompose();
    EXPECT_THAT(nests(3), ElementsAre(0, 2, 0));
    // A gear of 2 means three nests. The added one is empty, and the fish already placed keep
    // their index.
    EXPECT_EQ(board->slots().size(), 3u);
    EXPECT_EQ(slot(1).fishId(), 2);
    EXPECT_FALSE(slot(2).isUseing);
}

TEST_F(MergeBoardTest, TheTutorialsMergeEmptiesTheRecordsOfWhatItClears) {
    setNests({1, 1});
    board->initCompose();
    // The second argument marks the tutorial's release, which needs no card lifted beforehand. The
    // result goes to nest 0 even though the pointer is over nest 1.
    board->DoPointerUp(at(1), true);
    EXPECT_THAT(nests(2), ElementsAre(2, 0));
    EXPECT_THAT(screens.take(), testing::Contains("showcase 2"));
    // The rebuild reads only the records, so a fish 1 left in the record of the cleared nest would
    // come back here.
    board->initCompose();
    EXPECT_EQ(slot(0).fishId(), 2);
    EXPECT_FALSE(slot(1).isUseing);
}

TEST_F(MergeBoardTest, ALuckyMergeStoresTheLevelItShowsAndASkippedCriticalOfferFreesTheNest) {
    user.setCurremtMaxRoleId(9);
    user.setFishNestGear(3);
    setNests({3, 3, 5, 5});
    board->initCompose();
    board->drawPercent = [] { return 5; };
    drag(0, at(1));  // 4 < 9 - 1: lucky, shows 5.
    EXPECT_THAT(nests(4), ElementsAre(0, 5, 5, 5));
    EXPECT_EQ(user.dailyLuckyComposeOrder(), 4);

    int offered = 0;
    // Level and nest are packed into one number, so 62 means fish 6 offered for nest 2.
    board->openCriticalOffer = [&](int level, int index) { offered = level * 10 + index; };
    drag(2, at(3));  // 6 = 9 - 3: the five per cent critical offer.
    EXPECT_EQ(offered, 62);
    EXPECT_EQ(board->doubleUseIndex, 2);
    EXPECT_EQ(user.dailyComposeFive(), 3);
    EXPECT_THAT(nests(4), ElementsAre(0, 5, 0, 6));
    // As long as doubleUseIndex points at the nest, ordinary and reward boxes leave it alone, so a
    // refusal has to reset it to -1.
    board->DoubleComposeCallBack(false, 6, 2);
    EXPECT_EQ(board->doubleUseIndex, -1);
    board->OnRareBoxReward(0, 2, 1);  // Boxes may use the freed nest at once.
    EXPECT_TRUE(slot(0).isOnBox());
    EXPECT_TRUE(slot(2).isOnBox());
}

TEST_F(MergeBoardTest, AnAcceptedCriticalOfferPutsASecondCardInTheReservedNest) {
    user.setCurremtMaxRoleId(9);
    user.setFishNestGear(3);
    setNests({6, 6, 0, 0});
    board->initCompose();
    board->drawPercent = [] { return 20; };
    board->openCriticalOffer = [](int, int) {};
    drag(0, at(1));  // 7 = 9 - 2: the quarter offer.
    ASSERT_EQ(board->doubleUseIndex, 0);
    board->DoubleComposeCallBack(true, 7, 0);
    // The merged fish 7 stays where it was dropped, and its double fills nest 0, which the dragged
    // card had left and the offer had reserved.
    EXPECT_THAT(nests(4), ElementsAre(7, 7, 0, 0));
}

TEST_F(MergeBoardTest, ASpecialBoxLeftAtAMatchStartLeavesItsNestEmpty) {
    user.setCurremtMaxRoleId(7);
    user.setFishNestGear(3);
    setNests({0, 0, 0, 0});
    board->initCompose();
    board->OnRareBoxReward(0, 1, 3);
    board->OnSpecialBoxReward(1);
    board->sendComposeTimer();
    ASSERT_EQ(slot(1).box(), ComposeItem::BoxKind::Special);
    // Leaving for a match settles the boxes at once: the reward box gives out its fish 3, while
    // the special box has no level yet and is taken away with nothing recorded.
    board->checkGotoGameHaveBox();
    EXPECT_FALSE(slot(1).isUseing);
    EXPECT_TRUE(slot(0).showsFish());
    EXPECT_THAT(nests(4), ElementsAre(3, 0, 0, 0));
}

TEST_F(MergeBoardTest, Screenshot) {
    DataInitHelper::Deserialize(*Resources::read("Data.bytes"));
    LocalizationHelper::setCurrentLanguage(Language::English);
    user.setCurremtMaxRoleId(9);
    user.setFishNestGear(6);
    setNests({7, 6, 6, 4, 0, 3, 0, 5});
    user.setMoney(BigInt(1250));
    board->initCompose();
    board->OnRareBoxReward(0, 1, 2);
    board->FindClickJudgeBase(at(1));  // Fish 6 lifted: both other sixes light up.
    EXPECT_TRUE(slot(2).node().child("FishBase/Card/Relevant").activeSelf());
    EXPECT_FALSE(slot(3).node().child("FishBase/Card/Relevant").activeSelf());
    // The picture is taken while the card is still held, so it shows the highlight; the drop comes
    // only afterwards.
    shot("fish");
    EXPECT_TRUE(slot(4).isOnBox());
    board->DoPointerUp(at(2));
    EXPECT_EQ(slot(2).fishId(), 7);
}

}  // namespace
