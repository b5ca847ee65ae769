/*
 * Checks the fish store from price to board: which currency each row asks for, what a purchase
 * takes and places, the two tabs, the offer strip and the lessons that open the store. Most tests
 * open the store at a chosen record with openAt, press a row with buy, then compare the money, the
 * diamonds and the nests with what they were. The record, meaning the highest fish reached,
 * decides what is on sale, so a test that needs another record sets it before opening the store
 * again. The store and the board have to agree on prices and on free slots.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Toggle.h"
#include "game/tutorial/GuideManage.h"
#include "ui/store/CarouselPanel.h"
#include "ui/store/StoreFixture.h"

namespace {

using testing::ElementsAre;
using Kind = FishShopItem::PriceKind;

using FishStoreTest = StoreFixture;

TEST_F(FishStoreTest, EachRowSellsByItsDistanceBelowTheRecord) {
    struct Case {
        int record;
        std::vector<Kind> kinds;  // rows 1 up to two past the record
    };
    const Kind G = Kind::Gold, V = Kind::VideoOrGems, D = Kind::Gems, N = Kind::NotForSale;
    // At records 7 and 10 the gold rows end four below the record, followed by one video row three
    // below and one gem row two below. Record 10 thus gives gold for 1 to 6, the video for 7, gems
    // for 8 and nothing from 9 on.
    const Case cases[] = {
        {1, {G, N, N}},
        {4, {G, G, N, N, N, N}},
        // Below record 7 the row two below the record is grey, and sells nothing.
        {5, {G, G, N, N, N, N, N}},
        {6, {G, G, G, N, N, N, N, N}},
        {7, {G, G, G, V, D, N, N, N, N}},
        {10, {G, G, G, G, G, G, V, D, N, N, N, N}},
    };
    for (const Case& c : cases) {
        std::vector<Kind> kinds;
        // Rows are numbered from 1, and the length of the expected list sets how many are asked
        // for.
        for (int id = 1; id <= static_cast<int>(c.kinds.size()); ++id)
            kinds.push_back(FishShopItem::priceKind(id, c.record, false));
        EXPECT_EQ(kinds, c.kinds) << "record " << c.record;
    }
    // The buying lesson gives the first fish.
    EXPECT_EQ(FishShopItem::priceKind(1, 3, true), Kind::Free);
    // The lesson flag does not carry over to fish 2.
    EXPECT_EQ(FishShopItem::priceKind(2, 3, true), Kind::NotForSale);
}

TEST_F(FishStoreTest, AtRecordTenTheRowsShowGoldAVideoGemsAndGreyLockedSilhouettes) {
    openAt(10);
    // The loop below reaches row 12, so a shorter list has to end the test here.
    ASSERT_GE(store->fishRows().size(), 12u);
    for (int level = 1; level <= 12; ++level) {
        Node& buy = row(level).node().child("BuyBtn");
        EXPECT_EQ(buy.child("Gold").activeSelf(), level <= 6) << level;
        EXPECT_EQ(buy.child("MoneyFree").activeSelf(), level == 7) << level;
        EXPECT_EQ(buy.child("Gem").activeSelf(), level == 8) << level;
        // Two limits meet here: rows 9 and 10 are grey because they are too close to the record,
        // but their fish are known. The mark and the flat icon start at 11, the first fish past
        // the record.
        EXPECT_EQ(buy.child("Hide").activeSelf(), level >= 9) << level;
        EXPECT_EQ(row(level).node().child("Mark").activeSelf(), level >= 11) << level;
        EXPECT_EQ(row(level).node().child<Image>("Icon").flat(), level >= 11) << level;
    }
    storeShot("record-10");
}

TEST_F(FishStoreTest, GemsBuyAtFourFifthsTheFirstTimeThenInFull) {
    openAt(10);
    const int full = DataManage::row<DFish>(8).diamondConsume;
    ASSERT_GT(full, 0);
    // The multiplication comes first because this is integer arithmetic, where 80 / 100 would be
    // 0. A fraction is dropped, so a full price of 99 would give 79.
    const int first = full * 80 / 100;
    EXPECT_EQ(row(8).shownGems(), first);
    EXPECT_TRUE(row(8).node().child("BuyBtn/Discount").activeSelf());
    user.setDiamonds(1000);

    row(8).buy();
    EXPECT_EQ(user.diamonds(), 1000 - first);
    // The row has to redraw itself after its own sale; the store is not reopened between the two
    // purchases.
    EXPECT_EQ(row(8).shownGems(), full);
    EXPECT_FALSE(row(8).node().child("BuyBtn/Discount").activeSelf());
    row(8).buy();
    EXPECT_EQ(user.diamonds(), 1000 - first - full);
    // Each purchase fills the next empty nest, and 0 stands for an empty one.
    EXPECT_THAT(nests(3), ElementsAre(8, 8, 0));
}

TEST_F(FishStoreTest, GoldBuysAtTheBoardsPriceAndRaisesItForBoth) {
    openAt(10);
    user.setMoney(BigInt(1e15));
    const BigInt price = FishShopItem::goldPrice(3);
    EXPECT_EQ(row(3).shownGold(), price);
    row(3).buy();
    EXPECT_EQ(user.money(), BigInt(1e15) - price);
    EXPECT_GT(row(3).shownGold(), price);
    // After the sale the row must already show the raised price that goldPrice now computes, or
    // the player would be charged more than is shown.
    EXPECT_EQ(row(3).shownGold(), FishShopItem::goldPrice(3));
    EXPECT_EQ(nests(1), std::vector{3});

    // The price talent takes its share off both the row and the board.
    user.getTalentData(3).talentValue = 50;
    // Both sides read the cost after the purchase, so the raise cancels out and only the talent's
    // half remains.
    EXPECT_EQ(FishShopItem::goldPrice(3), user.getFishBuyCost(3) * 50 / 100);
}

TEST_F(FishStoreTest, TheStoreAndTheBoardAskOnePriceWhateverThePriceTalent) {
    // With no gold the board offers fish 1; the talent's share comes off in float and truncated, down to a fifth.
    for (const auto& [talent, percent] : {std::pair(0.0f, 100), {33.0f, 66}, {50.0f, 50}, {85.0f, 20}}) {
        // A talent of 33 leaves 66 percent and not 67, because the float share lands just under
        // and is cut. A talent of 85 would leave 15 and is held at 20.
        user.getTalentData(3).talentValue = talent;
        user.setMoney(BigInt(0.0));
        // Talent and gold are set before the opening, because the board's offer and the row's
        // price are read straight afterwards.
        openAt(4);
        EXPECT_EQ(board->curBuyFishId, 1);
        EXPECT_EQ(board->curBuyCost, user.getFishBuyCost(1) * percent / 100) << "talent " << talent;
        EXPECT_EQ(row(1).shownGold(), board->curBuyCost) << "talent " << talent;
    }
}

TEST_F(FishStoreTest, ShortFundsAFullBoardOrAGreyRowSpendNothingAndPlaceNothing) {
    openAt(10);
    // One coin and one gem are below the prices of rows 2 and 8, so each currency meets its own
    // refusal.
    user.setMoney(BigInt(1.0));
    user.setDiamonds(1);
    row(2).buy();
    row(8).buy();
    row(9).buy();  // grey
    EXPECT_EQ(user.money(), BigInt(1.0));
    EXPECT_EQ(user.diamonds(), 1);
    EXPECT_THAT(nests(3), ElementsAre(0, 0, 0));

    // At record 5 the grey row of fish 3 is a gem row in name only.
    store->close();
    openAt(5);
    // With gems in plenty, a refusal can only come from the kind of the row.
    user.setDiamonds(10000);
    row(3).buy();
    EXPECT_EQ(user.diamonds(), 10000);
    EXPECT_THAT(nests(3), ElementsAre(0, 0, 0));

    user.setMoney(BigInt(1e15));
    setNests({1, 1, 1, 1});
    openAt(10);
    const int slots = static_cast<int>(board->slots().size());
    // Sized from the board's own slots, so that no nest is left free at this record.
    std::vector<int> full(slots, 2);
    setNests(full);
    // The nests were written behind the board's back, so it has to take them up again before the
    // rows are pressed.
    board->initCompose();
    row(1).buy();
    // The gold row and the gem row are both tried with funds in hand: each must find the board
    // full before it takes any payment.
    row(8).buy();
    EXPECT_EQ(user.money(), BigInt(1e15));
    EXPECT_EQ(user.diamonds(), 10000);
    EXPECT_EQ(nests(slots), full);
}

TEST_F(FishStoreTest, TheVideoRowGivesAFishPerVideoThenTurnsToGems) {
    openAt(10);
    int badgeChanges = 0;
    // Counts how often the badge is told to change; two presses and one video must tell it once.
    GameEvents::OnFishStoreAdChange.subscribe(store, [&] { ++badgeChanges; });
    const int before = user.dailyFishStoreAdNumber();
    ASSERT_GT(before, 0);
    row(7).buy();
    row(7).buy();  // A second press while the video plays buys nothing more.
    watchVideo();
    EXPECT_EQ(user.dailyFishStoreAdNumber(), before - 1);
    EXPECT_EQ(badgeChanges, 1);
    EXPECT_EQ(nests(2), (std::vector{7, 0}));
    // One watched video is enough to turn the row to gems, and it does so in the open store.
    EXPECT_EQ(row(7).showCost(), Kind::Gems);
    EXPECT_TRUE(row(7).node().child("BuyBtn/Gem").activeSelf());

    // With none left today the row sells for gems from the start.
    user.setDailyFishStoreAdNumber(0);
    store->close();
    openAt(10);
    EXPECT_TRUE(row(7).node().child("BuyBtn/Gem").activeSelf());
    // Still four fifths of the price: the fish won by video did not use up the discount on the
    // first gem purchase.
    EXPECT_EQ(row(7).shownGems(), DataManage::row<DFish>(7).diamondConsume * 80 / 100);
}

TEST_F(FishStoreTest, TheTalentTabWaitsForRecordFive) {
    openAt(4);
    auto& talents = store->node().child<Toggle>("Window/Bg/Options/RightBtn");
    talents.setOn(true);
    EXPECT_EQ(store->storeType, UIFishStore::FishTab);
    // The toggle was switched on from outside, so a refusal has to put both toggles back as well
    // as keep storeType; otherwise the tabs and the contents would disagree.
    EXPECT_FALSE(talents.isOn());
    EXPECT_TRUE(store->node().child<Toggle>("Window/Bg/Options/LeftBtn").isOn());
    EXPECT_FALSE(part("Window/Bg/Contents/Talents").activeSelf());

    store->close();
    openAt(5);
    // The reference from before the close is used again, which relies on the window keeping its
    // nodes between openings.
    talents.setOn(true);
    EXPECT_EQ(store->storeType, UIFishStore::TalentTab);
    EXPECT_TRUE(part("Window/Bg/Contents/Talents").activeSelf());
    EXPECT_EQ(store->talentRows().size(), 8u);
}

TEST_F(FishStoreTest, TheOfferStripFollowsTheGiftsAndTurnsOnAPageEveryThreeSeconds) {
    struct Case {
        bool novice, limitTaken;
        std::array<int, 5> ids;
    };
    // The strip has five places. Offer 2 drops out once the novice gift is had and offer 3 once
    // the limited gift is taken; the gap is filled by starting again from 0, and offer 4 keeps the
    // last place. With both gone that makes 0, 1, 0, 1, 4.
    const Case cases[] = {{false, false, {0, 1, 2, 3, 4}},
                          {false, true, {0, 1, 2, 0, 4}},
                          {true, false, {0, 1, 3, 0, 4}},
                          {true, true, {0, 1, 0, 1, 4}}};
    user.setCurremtMaxRoleId(3);
    for (const Case& c : cases) {
        user.setHaveNoviceGift(c.novice);
        user.setHaveLimitGift(c.limitTaken);
        EXPECT_EQ(CarouselPanel::offerIds(), c.ids) << c.novice << c.limitTaken;
    }

    user.setHaveNoviceGift(false);
    user.setHaveLimitGift(false);
    std::vector<std::pair<int, bool>> opened;
    UIFishStore::openShop = [&](int offer, bool isPass) { opened.emplace_back(offer, isPass); };
    openAt(3);
    auto& strip = store->node().child<CarouselPanel>("Window/Bottom");
    Scene::runFor(0.5);
    EXPECT_EQ(strip.centreOffer(), 0);
    EXPECT_EQ(strip.litDot(), 0);
    // Three seconds at rest, one second of turning and a small margin, which ends before the next
    // turn is due.
    Scene::runFor(3 + 1 + 0.2);
    EXPECT_EQ(strip.centreOffer(), 1);
    EXPECT_EQ(strip.litDot(), 1);
    // A positive turn goes back: from offer 1 to 0, and with the next one round to 4.
    strip.turn(1);
    Scene::runFor(1.2);
    EXPECT_EQ(strip.centreOffer(), 0);
    strip.turn(1);
    Scene::runFor(1.2);
    EXPECT_EQ(strip.centreOffer(), 4);  // round past the start
    EXPECT_EQ(strip.litDot(), 4);

    // A long slide to the left turns a page on; a short one taps the centred offer open.
    PressHandler& finger = strip;
    const auto slide = [&](float fromX, float toX) {
        PointerEvent down;
        down.position = Vec2(fromX, 500);
        finger.onPointerDown(down);
        PointerEvent up;
        up.position = Vec2(toX, 500);
        finger.onPointerUp(up);
    };
    // 200 to the left turns a page on, from offer 4 round to 0. The slide of 40 that follows still
    // counts as a tap.
    slide(400, 200);
    Scene::runFor(1.2);
    EXPECT_EQ(strip.centreOffer(), 0);
    slide(300, 260);
    EXPECT_THAT(opened, ElementsAre(std::pair(0, false)));
    // While the pass lesson waits at record 12, a tap opens nothing.
    user.setCurremtMaxRoleId(GameConfig::passCheckUnlockLevel);
    slide(300, 300);
    EXPECT_THAT(opened, ElementsAre(std::pair(0, false)));
    // The hook refers to the local list opened, so it must not outlive this test.
    UIFishStore::openShop = {};
}

TEST_F(FishStoreTest, PassOffersTakeTheStripsFrontWhileASeasonRunsWithTracksToBuy) {
    user.setCurremtMaxRoleId(GameConfig::passCheckUnlockLevel);
    user.InitPassCheck();
    ASSERT_TRUE(user.getIsShowPassCheck());
    struct Case {
        std::vector<int> held;  // tracks whose premium content is bought
        std::array<int, 5> ids;
    };
    // Offers 5, 6 and 7 belong to tracks 1, 2 and 3 and leave as those are bought; 8 shows here
    // only while none is held. The remaining places count down to 0, so holding track 2 gives 5, 7
    // and then 2, 1, 0. With all three held the ordinary strip returns.
    const Case cases[] = {
        {{}, {5, 6, 7, 8, 0}}, {{2}, {5, 7, 2, 1, 0}}, {{1, 3}, {6, 3, 2, 1, 0}}, {{1, 2, 3}, {0, 1, 2, 3, 4}}};
    for (const Case& c : cases) {
        // Every track is written in each case, the ones not held as false, so nothing carries over
        // from the case before.
        for (int track = 1; track <= 3; ++track)
            user.setIsUnlcokPayContent(std::ranges::find(c.held, track) != c.held.end(), track);
        EXPECT_EQ(CarouselPanel::offerIds(), c.ids) << c.held.size();
    }
    for (int track = 1; track <= 3; ++track) user.setIsUnlcokPayContent(false, track);
    // A used-up limited gift closes it as taking it does.
    user.setLimitGiftType(2);
    EXPECT_EQ(CarouselPanel::offerIds(), (std::array{5, 6, 7, 8, 0}));
    // One level below the pass the season no longer counts, and the used-up limited gift shows its
    // effect: 3 gives way to 0.
    user.setCurremtMaxRoleId(GameConfig::passCheckUnlockLevel - 1);
    EXPECT_EQ(CarouselPanel::offerIds(), (std::array{0, 1, 2, 0, 4}));
    user.setLimitGiftType(0);
    user.setCurremtMaxRoleId(GameConfig::passCheckUnlockLevel);
    // The time left is added to the present time, and one second more puts the clock just past the
    // season's end.
    WallClock::setUnixSeconds(user.getPassCheckSurplusTime() + WallClock::unixSeconds() + 1);
    EXPECT_EQ(CarouselPanel::offerIds(), (std::array{0, 1, 2, 3, 4}));

    // A tap on a pass offer opens the shop on its pass page; without a shop it opens nothing.
    WallClock::setUnixSeconds(1'800'000'000);
    // With this flag set the pass lesson no longer holds back the tap at this level.
    user.setIsOpenPassCheckGuide(true);
    std::vector<std::pair<int, bool>> opened;
    UIFishStore::openShop = [&](int offer, bool isPass) { opened.emplace_back(offer, isPass); };
    openAt(GameConfig::passCheckUnlockLevel);
    Scene::runFor(0.5);
    PressHandler& finger = store->node().child<CarouselPanel>("Window/Bottom");
    PointerEvent tap;
    tap.position = Vec2(300, 500);
    finger.onPointerDown(tap);
    finger.onPointerUp(tap);
    EXPECT_THAT(opened, ElementsAre(std::pair(5, true)));
    UIFishStore::openShop = {};
    finger.onPointerDown(tap);
    // Calling an empty std::function throws, so the strip has to test the hook before using it.
    EXPECT_NO_THROW(finger.onPointerUp(tap));
    EXPECT_TRUE(store->IsShow());
}

TEST_F(FishStoreTest, TheLessonsOpenTheirTabStillAndWithoutTheStrip) {
    struct Case {
        int lesson;  // 0: none
        UIFishStore::StoreType tab;
        // Stands for two things at once: whether the store's rows move in and whether the strip is
        // shown.
        bool moving;
    };
    const Case cases[] = {{0, UIFishStore::FishTab, true},
                          {UIFishStore::fishListGuide, UIFishStore::FishTab, false},
                          {UIFishStore::talentGuide, UIFishStore::TalentTab, false}};
    // Record 5 is the lowest at which the talent tab opens, and the last case needs that tab.
    user.setCurremtMaxRoleId(5);
    board->initCompose();
    for (const Case& c : cases) {
        if (c.lesson > 0) {
            ASSERT_TRUE(GuideManage::Instance().TryDoGuide(c.lesson));
        }
        store->Show();
        EXPECT_EQ(store->storeType, c.tab) << c.lesson;
        EXPECT_EQ(store->isAction, c.moving) << c.lesson;
        EXPECT_EQ(part("Window/Bottom").activeSelf(), c.moving) << c.lesson;
        store->close();
        // Ending one lesson may start the next, so the loop goes on until none is running. The
        // list of finished lessons is then cleared, so that the next case begins as if none had
        // been done.
        for (GuideManage& guide = GuideManage::Instance(); guide.Guide();) guide.TryOverGuide();
        user.OverGuide().clear();
    }
}

TEST_F(FishStoreTest, TheBuyingLessonGivesTheFirstFishAndClosesTheStore) {
    user.setCurremtMaxRoleId(3);
    board->initCompose();
    const BigInt money = user.money();
    // The lesson before it opens the store; its rows already draw the first fish as free.
    ASSERT_TRUE(GuideManage::Instance().TryDoGuide(UIFishStore::fishListGuide));
    store->Show();
    EXPECT_EQ(row(1).showCost(), Kind::Free);
    EXPECT_TRUE(row(1).node().child("BuyBtn/Free").activeSelf());
    EXPECT_FALSE(row(1).node().child("BuyBtn/Gold").activeSelf());
    // Ending this lesson leads straight into the buying one, as the next line asserts; the
    // purchase has to take place during that step.
    GuideManage::Instance().TryOverGuide(UIFishStore::fishListGuide);
    ASSERT_TRUE(GuideManage::Instance().isAtStep(UIFishStore::fishBuyGuide));
    row(1).buy();
    // The fish is placed in a nest, yet the gold is untouched, so the free kind must skip payment
    // altogether.
    EXPECT_EQ(user.money(), money);
    EXPECT_THAT(nests(2), ElementsAre(1, 0));
    EXPECT_FALSE(store->IsShow());
}

TEST_F(FishStoreTest, EveryBuyTellsHowItWentAndOnlyASaleSoundsTheTill) {
    openAt(10);
    user.setMoney(BigInt(1.0));
    user.setDiamonds(1);
    row(2).buy();
    EXPECT_EQ(toast(), "ui_moeny_no");
    row(8).buy();
    EXPECT_EQ(toast(), "ui_dim_no");
    // Both refusals so far must have been silent.
    EXPECT_FALSE(playing("Buy"));
    user.setMoney(BigInt(1e15));
    row(2).buy();
    EXPECT_EQ(toast(), "ui_Prompt_9");
    EXPECT_TRUE(playing("Buy"));
    // Gives the sound of the sale time to run out; otherwise the last check for it would still
    // hear it.
    runSeconds(2);
    setNests(std::vector<int>(board->slots().size(), 2));
    board->initCompose();
    row(2).buy();
    EXPECT_EQ(toast(), "ui_Prompt_5");
    EXPECT_FALSE(playing("Buy"));
    store->close();
    openAt(4);
    store->selectTab(UIFishStore::TalentTab);
    EXPECT_EQ(toast(), "ui_Prompt_4");
}

TEST_F(FishStoreTest, AStoreFromThePopUpQueueLetsTheQueueGoOnWhenClosed) {
    int runs = 0;
    GameEvents::OnPushRun.subscribe(store, [&] { ++runs; });
    openAt(6);
    store->onCloseButton();
    // This store was opened directly, so closing it must not push on a queue that is not running.
    EXPECT_EQ(runs, 0);

    GameConfig::pushServiceing = true;
    store->Show(0, 0, true);
    EXPECT_EQ(store->storeType, UIFishStore::TalentTab);
    store->onCloseButton();
    EXPECT_FALSE(store->IsShow());
    EXPECT_EQ(runs, 1);

    // Also when closing starts a lesson: the queue goes on after it is asked for.
    user.setCurremtMaxRoleId(GameConfig::passCheckUnlockLevel);
    user.InitPassCheck();
    std::vector<std::string> askedBeforeRun;
    // The lessons are copied inside the handler, so the entry proves that the lesson was asked for
    // before the event was raised and not after it.
    GameEvents::OnPushRun.subscribe(store, [&] { askedBeforeRun = lessons(); });
    // Called only to discard the lessons noted so far, which leaves the one asked for by the
    // close.
    lessons();
    store->Show();
    store->onCloseButton();
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(askedBeforeRun, ElementsAre("guide 22 false"));
}

}  // namespace
