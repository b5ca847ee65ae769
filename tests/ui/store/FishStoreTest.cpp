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
        for (int id = 1; id <= static_cast<int>(c.kinds.size()); ++id)
            kinds.push_back(FishShopItem::priceKind(id, c.record, false));
        EXPECT_EQ(kinds, c.kinds) << "record " << c.record;
    }
    // The buying lesson gives the first fish.
    EXPECT_EQ(FishShopItem::priceKind(1, 3, true), Kind::Free);
    EXPECT_EQ(FishShopItem::priceKind(2, 3, true), Kind::NotForSale);
}

TEST_F(FishStoreTest, AtRecordTenTheRowsShowGoldAVideoGemsAndGreyLockedSilhouettes) {
    openAt(10);
    ASSERT_GE(store->fishRows().size(), 12u);
    for (int level = 1; level <= 12; ++level) {
        Node& buy = row(level).node().child("BuyBtn");
        EXPECT_EQ(buy.child("Gold").activeSelf(), level <= 6) << level;
        EXPECT_EQ(buy.child("MoneyFree").activeSelf(), level == 7) << level;
        EXPECT_EQ(buy.child("Gem").activeSelf(), level == 8) << level;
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
    const int first = full * 80 / 100;
    EXPECT_EQ(row(8).shownGems(), first);
    EXPECT_TRUE(row(8).node().child("BuyBtn/Discount").activeSelf());
    user.setDiamonds(1000);

    row(8).buy();
    EXPECT_EQ(user.diamonds(), 1000 - first);
    EXPECT_EQ(row(8).shownGems(), full);
    EXPECT_FALSE(row(8).node().child("BuyBtn/Discount").activeSelf());
    row(8).buy();
    EXPECT_EQ(user.diamonds(), 1000 - first - full);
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
    EXPECT_EQ(row(3).shownGold(), FishShopItem::goldPrice(3));
    EXPECT_EQ(nests(1), std::vector{3});

    // The price talent takes its share off both the row and the board.
    user.getTalentData(3).talentValue = 50;
    EXPECT_EQ(FishShopItem::goldPrice(3), user.getFishBuyCost(3) * 50 / 100);
}

TEST_F(FishStoreTest, TheStoreAndTheBoardAskOnePriceWhateverThePriceTalent) {
    // With no gold the board offers fish 1; the talent's share comes off in float and truncated, down to a fifth.
    for (const auto& [talent, percent] : {std::pair(0.0f, 100), {33.0f, 66}, {50.0f, 50}, {85.0f, 20}}) {
        user.getTalentData(3).talentValue = talent;
        user.setMoney(BigInt(0.0));
        openAt(4);
        EXPECT_EQ(board->curBuyFishId, 1);
        EXPECT_EQ(board->curBuyCost, user.getFishBuyCost(1) * percent / 100) << "talent " << talent;
        EXPECT_EQ(row(1).shownGold(), board->curBuyCost) << "talent " << talent;
    }
}

TEST_F(FishStoreTest, ShortFundsAFullBoardOrAGreyRowSpendNothingAndPlaceNothing) {
    openAt(10);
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
    user.setDiamonds(10000);
    row(3).buy();
    EXPECT_EQ(user.diamonds(), 10000);
    EXPECT_THAT(nests(3), ElementsAre(0, 0, 0));

    user.setMoney(BigInt(1e15));
    setNests({1, 1, 1, 1});
    openAt(10);
    const int slots = static_cast<int>(board->slots().size());
    std::vector<int> full(slots, 2);
    setNests(full);
    board->initCompose();
    row(1).buy();
    row(8).buy();
    EXPECT_EQ(user.money(), BigInt(1e15));
    EXPECT_EQ(user.diamonds(), 10000);
    EXPECT_EQ(nests(slots), full);
}

TEST_F(FishStoreTest, TheVideoRowGivesAFishPerVideoThenTurnsToGems) {
    openAt(10);
    int badgeChanges = 0;
    GameEvents::OnFishStoreAdChange.subscribe(store, [&] { ++badgeChanges; });
    const int before = user.dailyFishStoreAdNumber();
    ASSERT_GT(before, 0);
    row(7).buy();
    row(7).buy();  // A second press while the video plays buys nothing more.
    watchVideo();
    EXPECT_EQ(user.dailyFishStoreAdNumber(), before - 1);
    EXPECT_EQ(badgeChanges, 1);
    EXPECT_EQ(nests(2), (std::vector{7, 0}));
    EXPECT_EQ(row(7).showCost(), Kind::Gems);
    EXPECT_TRUE(row(7).node().child("BuyBtn/Gem").activeSelf());

    // With none left today the row sells for gems from the start.
    user.setDailyFishStoreAdNumber(0);
    store->close();
    openAt(10);
    EXPECT_TRUE(row(7).node().child("BuyBtn/Gem").activeSelf());
    EXPECT_EQ(row(7).shownGems(), DataManage::row<DFish>(7).diamondConsume * 80 / 100);
}

TEST_F(FishStoreTest, TheTalentTabWaitsForRecordFive) {
    openAt(4);
    auto& talents = store->node().child<Toggle>("Window/Bg/Options/RightBtn");
    talents.setOn(true);
    EXPECT_EQ(store->storeType, UIFishStore::FishTab);
    EXPECT_FALSE(talents.isOn());
    EXPECT_TRUE(store->node().child<Toggle>("Window/Bg/Options/LeftBtn").isOn());
    EXPECT_FALSE(part("Window/Bg/Contents/Talents").activeSelf());

    store->close();
    openAt(5);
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
    std::vector<int> opened;
    UIFishStore::openShop = [&](int offer) { opened.push_back(offer); };
    openAt(3);
    auto& strip = store->node().child<CarouselPanel>("Window/Bottom");
    Scene::runFor(0.5);
    EXPECT_EQ(strip.centreOffer(), 0);
    EXPECT_EQ(strip.litDot(), 0);
    Scene::runFor(3 + 1 + 0.2);
    EXPECT_EQ(strip.centreOffer(), 1);
    EXPECT_EQ(strip.litDot(), 1);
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
    slide(400, 200);
    Scene::runFor(1.2);
    EXPECT_EQ(strip.centreOffer(), 0);
    slide(300, 260);
    EXPECT_THAT(opened, ElementsAre(0));
    // While the pass lesson waits at record 12, a tap opens nothing.
    user.setCurremtMaxRoleId(GameConfig::passCheckUnlockLevel);
    slide(300, 300);
    EXPECT_THAT(opened, ElementsAre(0));
    UIFishStore::openShop = {};
}

TEST_F(FishStoreTest, AStoreFromThePopUpQueueLetsTheQueueGoOnWhenClosed) {
    int runs = 0;
    GameEvents::OnPushRun.subscribe(store, [&] { ++runs; });
    openAt(6);
    store->onCloseButton();
    EXPECT_EQ(runs, 0);

    GameConfig::pushServiceing = true;
    store->Show(0, 0, true);
    EXPECT_EQ(store->storeType, UIFishStore::TalentTab);
    store->onCloseButton();
    EXPECT_FALSE(store->IsShow());
    EXPECT_EQ(runs, 1);
}

}  // namespace
